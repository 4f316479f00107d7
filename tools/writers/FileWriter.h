#pragma once
// Puts a written data file on disk, replacing any file of that name.

#include <cstdint>
#include <string>
#include <vector>

namespace writers {

// Throws std::runtime_error naming `path` when the file cannot be written.
void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace writers
