#pragma once
// Arabic text in code page 1256, as every data file holds it, and Unicode,
// both ways over one table of the code page's Arabic letters.

#include "qalora/Export.h"

#include <optional>
#include <string>
#include <string_view>

// The text of the program's own tables: ASCII, the Arabic letters and the
// tatweel. None when a byte is none of those.
QALORA_API std::optional<std::u16string> fromCodePage1256(std::string_view text);

// The mushaf text as the search glossary and the word texts of the page file
// hold it: letters and the common diacritics by their code page values, and
// ASCII letters for the Qur'anic forms that the code page lacks (the table is
// in the compiler's README). Characters with no place in the glossary (a dot
// below) are dropped.
QALORA_API std::string toCodePage1256(std::u32string_view source);

// Any text of the code page, every byte by the whole code page: controls
// and ASCII as they are, the upper half as its Arabic, Persian, Urdu,
// punctuation and Latin characters.
QALORA_API std::u16string decodeCodePage1256(std::string_view text);

// A Unicode text in the code page, character for character; none when a
// character has no byte in it.
QALORA_API std::optional<std::string> encodeCodePage1256(std::u32string_view text);
