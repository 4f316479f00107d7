/*
 * Replaces a byte block with its coded form or back, through encodeBlock and decodeBlock.
 */
#include "pixkit/StoredBlock.h"

#include "StoredBlockCoder.h"

#include <chrono>
#include <random>

namespace {

// The coder always writes this many states; the decoder reads any count.
constexpr int kWrittenStates = 32;

// The seed only varies the random prefix; it is not stored, as the decoder drops that prefix.
std::uint32_t timeSeed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks) ^ std::random_device{}();
}

} // namespace

void CompressHandle(ByteBlock& block, std::uint8_t kind, std::uint8_t prefixLength)
{
    block = ByteBlock(pixkit::detail::encodeBlock(block.bytes(), kind, prefixLength, kWrittenStates, timeSeed()));
}

// Returns 0 on success, or 1 with the block left as it was.
std::int16_t DecompressHandle(ByteBlock& block, std::uint8_t kind, std::uint8_t prefixLength)
{
    std::vector<std::uint8_t> payload;
    if (!pixkit::detail::decodeBlock(block.bytes(), kind, prefixLength, payload))
        return 1;
    block = ByteBlock(std::move(payload));
    return 0;
}
