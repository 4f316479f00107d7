#pragma once
// The string table of the audio libraries: the texts that SoundException
// builds its messages from, by number.

#include <string_view>

namespace sound {

// The text of number `number`, empty when the table has none.
std::string_view soundText(int number);

} // namespace sound
