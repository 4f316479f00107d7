/*
 * Lists the scroll arrows' image names, each base name with U and D, built on first use.
 */
#include "SkinNames.h"

namespace skins {

const QStringList& scrollArrowNames()
{
    static const QStringList names = {
        "CUSTOMSCROLLUPU", "CUSTOMSCROLLUPD", "CUSTOMSCROLLDOWNU", "CUSTOMSCROLLDOWND",
        "SCROLLUPU",       "SCROLLUPD",       "SCROLLDOWNU",       "SCROLLDOWND",
    };
    return names;
}

} // namespace skins
