#include "PageNumbers.h"

#include "BookCatalogue.h"

#include <iterator>

namespace books {

namespace {

// The tajweed book's front pages, in the order of the abjad letters.
const char* const kFrontLetters[] = {"أ", "ب", "ج", "د", "هـ", "و."};
constexpr int kTajweedFrontPages = 6;

} // namespace

Numbering Numbering::ofMode(int mode)
{
    return mode == TajweedMode ? Numbering{kTajweedFrontPages, 1} : Numbering{};
}

QString Numbering::label(int page) const
{
    if (page >= 1 && page <= frontPages && page <= static_cast<int>(std::size(kFrontLetters)))
        return QString::fromUtf8(kFrontLetters[page - 1]);
    return QString::number(page - frontPages + offset - 1);
}

} // namespace books
