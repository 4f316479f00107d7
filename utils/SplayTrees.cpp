#include "SplayTrees.h"

namespace pixkit::detail {

SplayTrees::SplayTrees(int states) : m_states(states), m_trees(static_cast<std::size_t>(states))
{
    SplayTree fresh;
    fresh.child[0][0] = fresh.child[0][1] = 0;
    fresh.up[0] = fresh.up[1] = 0;
    for (int i = 2; i <= kLastNode; ++i)
        fresh.up[i] = static_cast<std::int16_t>(i / 2);
    for (int j = 1; j <= 256; ++j) {
        fresh.child[j][0] = static_cast<std::int16_t>(2 * j);
        fresh.child[j][1] = static_cast<std::int16_t>(2 * j + 1);
    }
    for (SplayTree& t : m_trees)
        t = fresh;
    for (int symbol = 0; symbol <= kEndSymbol; ++symbol)
        m_next[symbol] = static_cast<std::int16_t>(symbol % states);
}

} // namespace pixkit::detail
