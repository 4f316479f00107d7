/*
 * Counts the base letters in each section's words and writes the counts to a file. The counts keep
 * the order of the sections, so a count is matched to its section by position alone.
 */
#include "SectionLetters.h"

#include "writers/FileWriter.h"
#include "writers/SectionLettersWriter.h"

#include "qindar/StructureRecords.h"

#include <algorithm>

namespace mushafc {

bool isBaseLetter(char32_t c)
{
    // The gaps leave out the tatweel (0640), the vowel signs and digits (064B to 0669), the dagger
    // alef (0670) and the full stop (06D4). A beh with kasra followed by a seen with sukun counts
    // 2.
    return (c >= 0x0621 && c <= 0x063A) || (c >= 0x0641 && c <= 0x064A) || (c >= 0x0671 && c <= 0x06D3) ||
           c == 0x06D5 || c == 0x06EE || c == 0x06EF || (c >= 0x06FA && c <= 0x06FC) || c == 0x06FF;
}

std::vector<std::uint16_t> countSectionLetters(const std::vector<MushafAya>& ayas, const std::vector<Section>& sections)
{
    std::vector<std::uint16_t> letters;
    letters.reserve(sections.size());
    for (const Section& s : sections) {
        // The sections must come from these same ayas, as their indexes are used unchecked.
        const auto& words = ayas[static_cast<std::size_t>(s.flatAya)].words;
        std::size_t count = 0;
        for (int w = s.firstWord; w <= s.lastWord; ++w)
            count += static_cast<std::size_t>(std::ranges::count_if(words[static_cast<std::size_t>(w)].text, isBaseLetter));
        // Held at 65535, since a plain cast would wrap 65536 to 0.
        letters.push_back(static_cast<std::uint16_t>(std::min<std::size_t>(count, 0xFFFF)));
    }
    return letters;
}

void writeSectionLetters(const std::vector<std::uint16_t>& letters, const std::string& dir)
{
    writers::writeFile(dir + "/" + kSectionLettersFile, writers::writeSectionLetters(letters));
}

} // namespace mushafc
