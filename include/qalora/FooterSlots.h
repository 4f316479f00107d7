#pragma once
// Which footer blocks a page shows, by its page kind: footer slots 1-5 are
// always blocks 0-4, and the kind chooses slots 6, 7 and 8. The page engine
// draws by this table and the mushaf compiler chooses kinds by it.

namespace qdf {

inline constexpr int kFooterBlockCount = 14;
inline constexpr int kFooterSlots = 8;
inline constexpr int kFixedFooterSlots = 5;
// A slot that shows the page's own footer block (sub-kind 19).
inline constexpr int kOwnFooter = -1;

struct KindSlots {
    int slot6, slot7, slot8;
};

constexpr KindSlots footerSlotsOf(int kind)
{
    switch (kind) {
    case 1: return {5, 6, 10};
    case 2: return {5, 6, 11};
    case 3: return {5, 6, 12};
    case 4: return {5, 6, 13};
    case 5: return {8, 6, 7};
    case 6: case 12: case 13: return {5, 7, kOwnFooter};
    case 7: return {5, 10, kOwnFooter};
    case 8: return {5, 11, kOwnFooter};
    case 9: return {5, 12, kOwnFooter};
    case 14: return {9, 7, kOwnFooter};
    default: return {5, 6, 7};
    }
}

} // namespace qdf
