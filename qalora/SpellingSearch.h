#pragma once
// Whether typed words in ordinary spelling occur in an aya's compiled words
// ("Spelling.srh"): the rule of search as people type it, asked when the
// written form has no match, under the options of the written-form search
// (0x04 whole words: the first may carry a proclitic letter and the article).

#include "TextSearch.h"

#include <string>
#include <string_view>
#include <vector>

namespace qalora {

// `words` are folded typed words (spelling::foldQuery) and `letters` their
// required letters (spelling::requiredLetters); `ayaWords` is one line of
// the table. The match's word index counts the aya's words before it, as
// the written-form search does.
TextMatch findSpelled(std::string_view ayaWords, const std::vector<std::string>& words, std::string_view letters,
                      unsigned options);

} // namespace qalora
