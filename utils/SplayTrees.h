#pragma once
// The code trees of the stored-block coder: S independent splay trees of
// 513 nodes each (internal nodes 1..256 with node 1 the root, leaf 257 + s
// for symbol s, symbol 256 ending a block). One SplayTrees value is the work
// area of one coding or decoding call.

#include <array>
#include <cstdint>
#include <vector>

namespace pixkit::detail {

inline constexpr int kEndSymbol = 256;
inline constexpr int kRoot = 1;
inline constexpr int kFirstLeaf = 257;
inline constexpr int kLastNode = 513;

// One tree of the work area. Children and parents lie in separate arrays:
// the decoder walks only the children, and all of them for 32 states fit
// in a first-level cache.
struct SplayTree {
    std::array<std::int16_t, 2>* child; // child[node][0] = left, [1] = right, nodes 1..256
    std::int16_t* up;         // up[node]: the parent of nodes 2..513
};

class SplayTrees {
public:
    // `states` is 1..256; every tree starts in heap order.
    explicit SplayTrees(int states);

    int states() const { return m_states; }
    SplayTree tree(int state)
    {
        const auto s = static_cast<std::size_t>(state);
        return {m_child.data() + s * kChildEntries, m_up.data() + s * kUpEntries};
    }

    // The state that follows a coded symbol: symbol mod states, from a
    // table, since a division per symbol would sit on the decoder's
    // critical path.
    int nextState(int symbol) const { return m_next[static_cast<std::size_t>(symbol)]; }

    // Jones's semi-splay of the leaf at the end of `path` towards the root,
    // the same in coder and decoder. The path holds the nodes from the root
    // (path.node[0] = 1) to the leaf (path.node[depth]) and the side taken
    // at each (0 left, 1 right): both walks know it already, so the splay
    // needs no parent look-ups.
    struct Path {
        std::int16_t node[kLastNode - kRoot + 1];
        std::uint8_t bit[kLastNode - kRoot + 1];
        int depth = 0;
    };
    // The decoder walks only downwards and never reads the parent links, so
    // it splays without keeping them (KeepParents false); the coder walks
    // up from the leaves and keeps them.
    template <bool KeepParents>
    static void splay(SplayTree t, const Path& path)
    {
        // A semi-splay step takes the leaf a, its parent c and grandparent
        // d: a takes the place of d's other child b, b goes where a was
        // under c, and the walk goes on from d. Nodes above d keep their
        // places, so the path stays true. The steps have no data-dependent
        // branches: which side a node hangs on is as good as random.
        for (int k = path.depth; k >= 2; k -= 2) {
            const int a = path.node[k];
            const int c = path.node[k - 1];
            const int d = path.node[k - 2];
            const int side = 1 - path.bit[k - 2]; // the side of d that c is not on
            const int b = t.child[d][side];
            t.child[d][side] = static_cast<std::int16_t>(a);
            t.child[c][path.bit[k - 1]] = static_cast<std::int16_t>(b);
            if constexpr (KeepParents) {
                t.up[a] = static_cast<std::int16_t>(d);
                t.up[b] = static_cast<std::int16_t>(c);
            }
        }
    }

private:
    static constexpr std::size_t kChildEntries = 257;
    static constexpr std::size_t kUpEntries = kLastNode + 1;
    int m_states;
    std::vector<std::array<std::int16_t, 2>> m_child;
    std::vector<std::int16_t> m_up;
    std::int16_t m_next[kEndSymbol + 1];
};

} // namespace pixkit::detail
