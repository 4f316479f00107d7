/*
 * Sets up the work area that coder and decoder must start from alike: heap-ordered trees and the
 * table of next states.
 */
#include "SplayTrees.h"

namespace pixkit::detail {

SplayTrees::SplayTrees(int states)
    : m_states(states)
    , m_child(static_cast<std::size_t>(states) * kChildEntries)
    , m_up(static_cast<std::size_t>(states) * kUpEntries)
{
    for (int state = 0; state < states; ++state) {
        const SplayTree t = tree(state);
        t.child[0][0] = t.child[0][1] = 0;
        t.up[0] = t.up[1] = 0;
        for (int i = 2; i <= kLastNode; ++i)
            t.up[i] = static_cast<std::int16_t>(i / 2);
        // Node 128 gets children 256 and 257, the latter symbol 0's leaf; symbols 255 and 256
        // start at depth 9, the others at 8.
        for (int j = 1; j <= 256; ++j) {
            t.child[j][0] = static_cast<std::int16_t>(2 * j);
            t.child[j][1] = static_cast<std::int16_t>(2 * j + 1);
        }
    }
    for (int symbol = 0; symbol <= kEndSymbol; ++symbol)
        m_next[symbol] = static_cast<std::int16_t>(symbol % states);
}

} // namespace pixkit::detail
