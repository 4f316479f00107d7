#pragma once
// The text rules of book search: the tokens of a search text (each run of
// word characters one token, every other character a token of its own, at
// most 512), the normalisation of tokens and text words under the search
// options, and the comparisons that a match is made of. Text is code page
// 1256.

#include <string>
#include <string_view>
#include <vector>

namespace folio {

inline constexpr std::size_t kMaxTokens = 512;

bool isWordCharacter(std::string_view text, std::size_t i);
std::vector<std::string> tokenise(std::string_view text);
// Applies the options' folding in order: case, diacritics, alef maqsura as
// ya, alef forms as bare alef.
std::string filterWord(std::string_view word, unsigned short options);

} // namespace folio
