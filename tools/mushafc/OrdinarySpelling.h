#pragma once
// The ordinary modern spelling of the mushaf's words, for the search as
// people type it: each word of an aya in folded letters, with the letters a
// writer of today may leave out marked (the rules are in README.md, "The
// ordinary spelling").

#include "QuranSource.h"

#include <string>
#include <string_view>
#include <vector>

namespace mushafc {

// One aya's words in the glossary's code page 1256 form, as one line of
// "Spelling.srh": as many words as the aya has, separated by single spaces.
std::string ordinarySpelling(std::string_view glossaryAya);

// The lines of every aya of the source, the basmala that heads a sura left
// out as the glossary's aya view leaves it out.
std::vector<std::vector<std::string>> ordinarySpellings(const std::vector<SourceSura>& source);

} // namespace mushafc
