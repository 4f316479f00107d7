/*
 * Checks that compressed blocks decode back to their payload and that damaged ones are refused
 * unchanged. The tests build payloads from seeded generators, then either go through
 * CompressHandle and DecompressHandle, which rewrite a ByteBlock in place, or call encodeBlock
 * directly where they must choose the state count or doctor the header. Three header bytes are
 * relied on throughout: the kind, the prefix length and the state count. DecompressHandle returns
 * 0 for success and 1 for a refusal.
 */
#include "pixkit/StoredBlock.h"

#include "StoredBlockCoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>

using pixkit::detail::encodeBlock;

namespace {

// The same arguments give the same bytes, so a failure can be repeated. Text mode appends whole
// words and may overshoot, hence the final resize: for size 8, two words give at least 12 bytes,
// which are cut to 8. Size 0 skips the loop and returns an empty vector.
std::vector<std::uint8_t> sampleBytes(std::size_t size, unsigned seed, bool text)
{
    static const std::string words[] = {"bismi ", "allahi ", "alrrahmani ", "alrraheemi\n", "alhamdu ", "lillahi "};
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes;
    while (bytes.size() < size) {
        if (text) {
            const std::string& w = words[random() % std::size(words)];
            bytes.insert(bytes.end(), w.begin(), w.end());
        } else {
            // The cast keeps the low eight bits of each 32-bit draw.
            bytes.push_back(static_cast<std::uint8_t>(random()));
        }
    }
    bytes.resize(size);
    return bytes;
}

struct RoundTripCase {
    std::size_t size;
    std::uint8_t kind;
    std::uint8_t prefix;
    bool text;
};

class StoredBlockRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(StoredBlockRoundTrip, DecodesToTheSameBytes)
{
    const RoundTripCase c = GetParam();
    const std::vector<std::uint8_t> payload = sampleBytes(c.size, static_cast<unsigned>(c.size), c.text);
    ByteBlock block(payload);
    CompressHandle(block, c.kind, c.prefix);
    // Holds even for the empty payload, and must be fatal because the next lines index the first
    // three bytes.
    ASSERT_GE(block.size(), 4u);
    EXPECT_EQ(block.data()[0], c.kind);
    EXPECT_EQ(block.data()[1], c.prefix);
    EXPECT_EQ(block.data()[2], 32);
    // Only repetitive text can be expected to shrink; random bytes cannot. For 4096 bytes the
    // limit is 3072. Tiny inputs are left out because the header and prefix would outweigh any
    // gain.
    if (c.text && c.size > 1000) {
        EXPECT_LT(block.size(), c.size * 3 / 4) << "text should compress";
    }

    ASSERT_EQ(DecompressHandle(block, c.kind, c.prefix), 0);
    EXPECT_EQ(std::vector<std::uint8_t>(block.bytes().begin(), block.bytes().end()), payload);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredBlockRoundTrip,
                         ::testing::Values(RoundTripCase{0, 108, 106, false}, RoundTripCase{0, 70, 0, false},
                                           RoundTripCase{1, 104, 75, false}, RoundTripCase{255, 1, 255, false},
                                           RoundTripCase{4096, 70, 0, true}, RoundTripCase{100000, 108, 106, false},
                                           RoundTripCase{250000, 104, 75, true}),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info) {
                             // Test names must be unique and hold only letters, digits and
                             // underscores. Size alone would not do, since two cases have size 0;
                             // the first becomes 0_bytes_kind_108_prefix_106_random.
                             const RoundTripCase& c = info.param;
                             return std::to_string(c.size) + "_bytes_kind_" + std::to_string(c.kind) + "_prefix_"
                                 + std::to_string(c.prefix) + (c.text ? "_text" : "_random");
                         });

TEST(StoredBlock, EveryStateCountDecodes)
{
    const std::vector<std::uint8_t> payload = sampleBytes(3000, 7, true);
    for (int states = 1; states <= 256; ++states) {
        SCOPED_TRACE(states);
        ByteBlock block(encodeBlock(payload, 104, 75, states, static_cast<std::uint32_t>(states)));
        // The count is stored in one byte, so 256 appears as 0 and the decoder has to read that as
        // 256. The loop ends there to cover this wrap.
        EXPECT_EQ(block.data()[2], states & 0xFF);
        ASSERT_EQ(DecompressHandle(block, 104, 75), 0);
        EXPECT_EQ(std::vector<std::uint8_t>(block.bytes().begin(), block.bytes().end()), payload);
    }
}

TEST(StoredBlock, PrefixIsRandomAndDropped)
{
    const std::vector<std::uint8_t> payload = sampleBytes(500, 3, true);
    ByteBlock first(payload);
    ByteBlock second(payload);
    CompressHandle(first, 108, 106);
    CompressHandle(second, 108, 106);
    // Payload, kind and prefix length are equal, so only the random prefix can make the two blocks
    // differ.
    EXPECT_NE(std::vector<std::uint8_t>(first.bytes().begin(), first.bytes().end()),
              std::vector<std::uint8_t>(second.bytes().begin(), second.bytes().end()));
    ASSERT_EQ(DecompressHandle(first, 108, 106), 0);
    ASSERT_EQ(DecompressHandle(second, 108, 106), 0);
    // The four-iterator form also compares lengths, so leftover prefix bytes would fail it.
    EXPECT_TRUE(std::equal(first.bytes().begin(), first.bytes().end(), payload.begin(), payload.end()));
    EXPECT_TRUE(std::equal(second.bytes().begin(), second.bytes().end(), payload.begin(), payload.end()));
}

TEST(StoredBlock, RefusedBlocksStayAsTheyWere)
{
    ByteBlock good(sampleBytes(2000, 11, true));
    CompressHandle(good, 104, 75);
    const std::vector<std::uint8_t> stored(good.bytes().begin(), good.bytes().end());

    struct Refusal {
        const char* what;
        // Counted from the front, so a shortened case loses its tail and not its header, until
        // keep falls below 3.
        std::size_t keep; // bytes of the stored block kept
        std::uint8_t kind;
        std::uint8_t prefix;
    };
    const Refusal cases[] = {
        {"wrong kind", stored.size(), 108, 75},
        {"wrong prefix length", stored.size(), 104, 74},
        {"cut by one byte", stored.size() - 1, 104, 75},
        {"cut by five bytes", stored.size() - 5, 104, 75},
        {"cut in half", stored.size() / 2, 104, 75},
        {"header only", 3, 104, 75},
        {"shorter than a header", 2, 104, 75},
        {"empty", 0, 104, 75},
    };
    for (const Refusal& r : cases) {
        SCOPED_TRACE(r.what);
        const std::vector<std::uint8_t> input(stored.begin(), stored.begin() + static_cast<long>(r.keep));
        // Each case starts from a fresh block, so no refusal can affect the next, and input
        // remains as the reference for the unchanged check.
        ByteBlock block(input);
        EXPECT_EQ(DecompressHandle(block, r.kind, r.prefix), 1);
        EXPECT_TRUE(std::equal(block.bytes().begin(), block.bytes().end(), input.begin(), input.end()));
    }
}

TEST(StoredBlock, EndInsideThePrefixIsRefused)
{
    // Five symbols were coded, but the header promises a prefix of ten.
    const std::uint8_t five[5] = {1, 2, 3, 4, 5};
    std::vector<std::uint8_t> stored = encodeBlock(five, 70, 0, 32, 1);
    // The call below also passes 10, so the header agrees with the caller and the refusal has to
    // come from the decoding itself, not from the prefix length check.
    stored[1] = 10;
    ByteBlock block(stored);
    EXPECT_EQ(DecompressHandle(block, 70, 10), 1);
    EXPECT_EQ(block.size(), stored.size());
}

TEST(StoredBlock, OverlappingCallsDoNotDisturbOneAnother)
{
    std::vector<std::thread> threads;
    // One int for each thread: no two threads write the same element, so no lock is needed, and
    // the counts are read only after the joins.
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &failures] {
            for (int round = 0; round < 20; ++round) {
                // Size and seed differ between threads, so state shared between calls would show
                // up as wrong bytes. Thread 3 in round 5 uses 22996 bytes with seed 305; odd
                // threads use text, even ones random bytes.
                const auto payload = sampleBytes(20000 + t * 997 + round, static_cast<unsigned>(t * 100 + round), t % 2);
                ByteBlock block(payload);
                CompressHandle(block, 108, 106);
                if (DecompressHandle(block, 108, 106) != 0
                    || !std::equal(block.bytes().begin(), block.bytes().end(), payload.begin(), payload.end()))
                    ++failures[t];
            }
        });
    }
    for (std::thread& th : threads)
        th.join();
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(failures[t], 0) << "thread " << t;
}

} // namespace
