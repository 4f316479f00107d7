#pragma once
// Reads the pictures of the resource file: complete Windows bitmap files
// (8-bit with a 256-colour palette, or 24-bit), rows stored bottom-up and
// padded to 4 bytes, into a Dib. A picture that is not such a file raises
// FileException(kCorruptFile) naming the file that holds it.

#include "DataFile.h"

#include "pixkit/Dib.h"

namespace qalora {

DibHandle readBitmapFile(const DataFile& file, std::int64_t offset, std::int64_t size);

} // namespace qalora
