#pragma once
// Narrowing of counts, sizes and positions into the fixed-width fields of the
// Qur'an data files. A value that does not fit is input that no file can
// hold, so each check throws std::invalid_argument saying where it happened.

#include <cstddef>
#include <cstdint>
#include <string>

namespace writers {

// `count` items of kind `what` (plural, e.g. "glyphs") at `where`, into an
// int16 count field.
std::int16_t count16(std::size_t count, const std::string& where, const char* what);
// The same for the few int32 count fields.
std::int32_t count32(std::size_t count, const std::string& where, const char* what);
// An absolute position in a file; the readers take offsets as int32.
std::int32_t offset32(std::size_t at, const std::string& where);
// A byte size in an int32 size field.
std::int32_t size32(std::size_t size, const std::string& where);
// The fixed tables have one record per page, aya, section and so on.
void requireCount(std::size_t count, std::size_t expected, const char* file, const char* what);

} // namespace writers
