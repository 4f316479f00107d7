/*
 * Keeps a constant table of rule places and lends it out whole or by mark class. Pointers into it
 * stay valid for the whole run; class 43 gives page 17, position 271584.
 */
#include "TajweedPages.h"

namespace books {

namespace {

constexpr RulePlace kPlaces[] = {
    {41, 16, 218402}, {42, 17, 66000},  {43, 17, 271584}, {44, 18, 66000},  {45, 18, 393924},
    {46, 9, 382584},  {47, 13, 377514}, {48, 9, 66000},   {49, 11, 66000},  {50, 15, 66000},
    {51, 15, 299334}, {52, 19, 303519}, {53, 10, 232277}, {54, 20, 363422},
};

} // namespace

std::span<const RulePlace> tajweedRulePlaces()
{
    return kPlaces;
}

const RulePlace* tajweedRulePlace(int markClass)
{
    for (const RulePlace& p : kPlaces)
        if (p.markClass == markClass)
            return &p;
    return nullptr;
}

} // namespace books
