/*
 * Writes the page count and then the narration's paragraphs as tab-separated lines, in the order
 * given.
 */
#include "SpokenText.h"

#include <QString>

#include <string>

namespace bookc {

std::vector<std::uint8_t> spokenText(const std::vector<SpokenParagraph>& spoken, int pages)
{
    std::string text = "pages\t" + std::to_string(pages) + "\n";
    for (const SpokenParagraph& p : spoken) {
        std::u32string words = p.text;
        // A tab or line break inside the words would split the record, so each becomes one space.
        for (char32_t& c : words)
            if (c == U'\t' || c == U'\n' || c == U'\r')
                c = U' ';
        text += std::to_string(p.page) + "\t" + std::to_string(static_cast<int>(p.kind)) + "\t" + QString::fromUcs4(words.data(), static_cast<qsizetype>(words.size())).toStdString() + "\n";
    }
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

} // namespace bookc
