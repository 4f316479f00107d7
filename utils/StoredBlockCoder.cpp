/*
 * Codes bytes as paths through adaptive splay trees, after a header of kind, prefix length and
 * state count. The symbol just coded picks the tree for the next one, and the tree used is splayed
 * after each symbol. Coder and decoder stay in step only because both make the same changes in the
 * same order. The random prefix goes through the trees too, so it also shapes the bits of the
 * payload behind it.
 */
#include "StoredBlockCoder.h"

#include "SplayTrees.h"

#include <algorithm>
#include <random>

namespace pixkit::detail {

namespace {

constexpr std::size_t kHeaderSize = 3;
constexpr std::size_t kCoderStartCapacity = 10000;
constexpr std::size_t kDecoderStartCapacity = 100000;

// Packs bits into bytes, the first bit at the top, which is the order the decoder takes them in.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : m_out(out) {}

    void put(int bit)
    {
        m_acc = static_cast<std::uint8_t>((m_acc << 1) | bit);
        if (++m_count == 8) {
            m_out.push_back(m_acc);
            m_acc = 0;
            m_count = 0;
        }
    }

    // Fills the last byte with zero bits; the decoder stops at the end symbol and never reads them
    // as a symbol.
    void flush()
    {
        while (m_count != 0)
            put(0);
    }

private:
    std::vector<std::uint8_t>& m_out;
    std::uint8_t m_acc = 0;
    int m_count = 0;
};

// Writes the symbol's path as bits, then splays. In a fresh tree symbol 0 is leaf 257 under node
// 128, so its bits are 00000001.
void encodeSymbol(SplayTree t, int symbol, SplayTrees::Path& path, BitWriter& out)
{
    // Walk up from the leaf to find the depth, then fill the path root first.
    int depth = 0;
    for (int a = symbol + kFirstLeaf; a != kRoot; a = t.up[a])
        ++depth;
    path.depth = depth;
    path.node[0] = kRoot;
    for (int a = symbol + kFirstLeaf, k = depth; k > 0; --k) {
        const int c = t.up[a];
        path.node[k] = static_cast<std::int16_t>(a);
        path.bit[k - 1] = t.child[c][1] == a ? 1 : 0;
        a = c;
    }
    for (int k = 0; k < depth; ++k)
        out.put(path.bit[k]);
    SplayTrees::splay<true>(t, path);
}

} // namespace

std::vector<std::uint8_t> encodeBlock(std::span<const std::uint8_t> payload, std::uint8_t kind,
                                      std::uint8_t prefixLength, int states, std::uint32_t seed)
{
    std::vector<std::uint8_t> out;
    out.reserve(std::max(kCoderStartCapacity, payload.size() + kHeaderSize));
    out.push_back(kind);
    out.push_back(prefixLength);
    out.push_back(static_cast<std::uint8_t>(states & 0xFF)); // 256 is written as 0

    SplayTrees trees(states);
    SplayTrees::Path path;
    BitWriter bits(out);
    int state = 0;
    // The state must change after the symbol is coded: with 32 states, byte 65 is coded in the
    // current tree and the next symbol in tree 1.
    auto code = [&](int symbol) {
        encodeSymbol(trees.tree(state), symbol, path, bits);
        state = trees.nextState(symbol);
    };

    std::mt19937 random(seed);
    for (int i = 0; i < prefixLength; ++i)
        code(static_cast<int>(random() & 0xFF));
    for (std::uint8_t byte : payload)
        code(byte);
    code(kEndSymbol);
    bits.flush();
    out.shrink_to_fit();
    return out;
}

// `payload` is written only on success; bytes after the end symbol are ignored.
bool decodeBlock(std::span<const std::uint8_t> block, std::uint8_t kind, std::uint8_t prefixLength,
                 std::vector<std::uint8_t>& payload)
{
    const std::uint8_t* in = block.data();
    const std::size_t size = block.size();
    if (size < kHeaderSize || in[0] != kind || in[1] != prefixLength)
        return false;
    // Undoes the coder's writing of 256 as 0.
    SplayTrees trees(in[2] == 0 ? 256 : in[2]);
    std::vector<std::uint8_t> out(kDecoderStartCapacity);

    SplayTrees::Path path;
    path.node[0] = kRoot;
    // Bits wait in a 64-bit buffer, the next one at its top. It is topped up
    // once per symbol, so the per-bit test for an empty buffer is almost
    // never taken and costs no mispredictions.
    std::size_t pos = kHeaderSize;
    std::uint64_t buffer = 0;
    int buffered = 0;
    auto topUp = [&] {
        while (buffered <= 56 && pos < size) {
            // The new byte goes right below the waiting bits: with 10 buffered it is shifted by
            // 46, into bits 53 to 46.
            buffer |= static_cast<std::uint64_t>(in[pos++]) << (56 - buffered);
            buffered += 8;
        }
    };
    int state = 0;
    // The prefix symbols are decoded like the payload and then dropped.
    const std::size_t dropped = prefixLength;
    std::size_t produced = 0;
    for (;;) {
        const SplayTree t = trees.tree(state);
        if (buffered < 32)
            topUp();
        int a = kRoot;
        int depth = 0;
        do {
            // A long path can use up the buffer within one symbol, so running dry here is the end
            // of the stream only if a top-up brings nothing.
            if (buffered == 0) {
                topUp();
                if (buffered == 0)
                    return false; // the stream ran out before its end symbol
            }
            const int bit = static_cast<int>(buffer >> 63);
            buffer <<= 1;
            --buffered;
            path.bit[depth] = static_cast<std::uint8_t>(bit);
            a = t.child[a][bit];
            path.node[++depth] = static_cast<std::int16_t>(a);
        } while (a < kFirstLeaf);
        path.depth = depth;
        // The splay comes before the end symbol is tested, but the next symbol must find this tree
        // already changed.
        SplayTrees::splay<false>(t, path);
        const int symbol = a - kFirstLeaf;
        state = trees.nextState(symbol);
        if (symbol == kEndSymbol)
            break;
        // Doubles the buffer when it is full, so 100000 bytes become 200000; `produced` counts the
        // bytes really in it.
        if (produced == out.size())
            out.resize(out.size() + std::max<std::size_t>(out.size(), kDecoderStartCapacity));
        out[produced++] = static_cast<std::uint8_t>(symbol);
    }
    if (produced < dropped)
        return false; // the block ended inside its own random prefix
    out.resize(produced);
    out.erase(out.begin(), out.begin() + static_cast<long>(dropped));
    out.shrink_to_fit();
    payload = std::move(out);
    return true;
}

} // namespace pixkit::detail
