#pragma once
// The paragraphs that the narration speaks, as the text that `bookc
// --paragraphs` writes: a line "pages N", then one line
// "PAGE<TAB>KIND<TAB>TEXT" a paragraph in page order (KIND the item kind's
// number, TEXT in UTF-8 on one line).

#include "BookLayout.h"

#include <cstdint>
#include <vector>

namespace bookc {

std::vector<std::uint8_t> spokenText(const std::vector<SpokenParagraph>& spoken, int pages);

} // namespace bookc
