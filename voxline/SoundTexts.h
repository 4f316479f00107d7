#pragma once
// The recitation library's string table: the texts that SoundException
// builds its messages from, by number.

#include <string_view>

namespace voxline {

// The text of number `number`, empty when the table has none.
std::string_view soundText(int number);

} // namespace voxline
