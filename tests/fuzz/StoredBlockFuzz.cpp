// Stored blocks: decoding any block under the kind and prefix length it
// names, and coding the payload of one that decodes back to the same bytes.

#include "FuzzSupport.h"

#include "pixkit/StoredBlock.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::uint8_t kind = data[0];
    const std::uint8_t prefix = data[1];
    ByteBlock block(std::vector<std::uint8_t>(data, data + size));
    if (DecompressHandle(block, kind, prefix) != 0) {
        fuzz::require(std::ranges::equal(block.bytes(), fuzz::Input(data, size)),
                      "a block that does not decode is left as it was");
        return 0;
    }
    const std::vector<std::uint8_t> payload(block.bytes().begin(), block.bytes().end());
    CompressHandle(block, kind, prefix);
    fuzz::require(DecompressHandle(block, kind, prefix) == 0 && std::ranges::equal(block.bytes(), payload),
                  "a decoded payload codes and decodes back to itself");
    return 0;
}
