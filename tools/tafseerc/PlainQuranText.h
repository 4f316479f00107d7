#pragma once
// The plain Qur'an text of "Quran output.bin": the Uthmani text of the
// sources in code page 1256, its letters and the vowel signs the code page
// holds. The Uthmani forms the code page lacks are mapped or dropped, as
// the compiler's README lists:
//   alef wasla -> alef; Uthmani sukun -> sukun; open tanween -> tanween;
//   alef + madda above -> alef with madda; alef + hamza above or below ->
//   alef with hamza; waw or yeh (or alef maqsura) + hamza above -> the
//   letter with hamza; no-break space -> space;
//   dropped: dagger alef, small waw and yeh, small high and low meem and
//   noon, the rounded and upright zeros, pause and section signs, and any
//   other character without a byte in the code page.

#include <string>
#include <string_view>

namespace tafseerc {

std::string plainQuranText(std::u32string_view uthmani);

} // namespace tafseerc
