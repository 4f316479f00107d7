#pragma once
// The mushaf text in code page 1256, as the search glossary and the word
// texts of the page file hold it: letters and the common diacritics by
// their code page values, and ASCII letters for the Qur'anic forms that the
// code page lacks (the table is in the compiler's README).

#include <string>

namespace mushafc {

// Characters with no place in the glossary (a dot below) are dropped.
std::string toCodePage1256(const std::u32string& source);

} // namespace mushafc
