#pragma once
// Arabic text as the words of a book hold it, and as a search of the book
// is typed: code page 1256, with the Arabic digits as ASCII digits and the
// Qur'anic signs that the code page lacks left out (alef wasla as alef).
// The book compiler writes words with it; the reader turns a typed search
// into it.

#include <string>

namespace folio {

std::string toBookText(const std::u32string& text);

} // namespace folio
