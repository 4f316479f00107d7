// The base letters of each section: what is counted, and the table the
// build wrote into the data folder.

#include "mushafc/SectionLetters.h"

#include "qindar/StructureRecords.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// An inAya of 0 goes with the aya's end marker; words of the text count from 1.
mushafc::MushafWord word(std::u32string text, int inAya)
{
    mushafc::MushafWord w;
    w.text = std::move(text);
    w.wordInAya = inAya;
    return w;
}

TEST(SectionLetters, CountsLettersAndNotMarksSignsOrDigits)
{
    // The neighbours U+0670 and U+0671 differ: the dagger alef is a mark, the alef wasla a letter.
    // The tatweel U+0640 joins letters but is none.
    const struct {
        char32_t c;
        bool letter;
    } cases[] = {
        {U'\u0621', true},  {U'\u0627', true},  {U'\u0628', true},  {U'\u064A', true},  {U'\u0671', true},
        {U'\u06CC', true},  {U'\u064E', false}, {U'\u0651', false}, {U'\u0652', false}, {U'\u0670', false},
        {U'\u06D6', false}, {U'\u06E1', false}, {U'\u0640', false}, {U'\u0661', false}, {U'\u06DD', false},
        {U' ', false},      {U'a', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mushafc::isBaseLetter(c.c), c.letter) << std::hex << static_cast<unsigned>(c.c);

    // Two ayas; the first in two sections, the end marker with the last.
    std::vector<mushafc::MushafAya> ayas(2);
    ayas[0].words = {word(U"\u0628\u0650\u0633\u0652\u0645\u0650", 1), word(U"\u0671\u0644\u0644\u0651\u064E\u0647\u0650\u06D6", 2),
                     word(U"\u0671\u0644\u0631\u0651\u064E\u062D\u0652\u0645\u064E\u0640\u0670\u0646\u0650", 3),
                     word(U"\u06DD\u0661", 0)};
    ayas[1].words = {word(U"\u0645\u064E\u0627", 1), word(U"\u06DD\u0662", 0)};
    // Each section is an aya index, then its first and last word, zero-based and inclusive.
    const std::vector<mushafc::Section> sections = {{0, 0, 1}, {0, 2, 3}, {1, 0, 1}};
    // 7 is 3 + 4 letters; 6 leaves out the third word's marks and tatweel, and the end marker adds
    // nothing.
    EXPECT_EQ(mushafc::countSectionLetters(ayas, sections), (std::vector<std::uint16_t>{7, 6, 2}));
}

TEST(SectionLetters, TheCompiledFolderHoldsACountForEverySection)
{
    std::ifstream in(std::string(QINDAR_DATA_DIR) + "/" + kSectionLettersFile, std::ios::binary);
    ASSERT_TRUE(in) << kSectionLettersFile;
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Two bytes a section and no header; the exact size also keeps the indexing below in bounds.
    ASSERT_EQ(bytes.size(), 10595u * 2);
    // Low byte first: bytes 19, 0 give 19. Unsigned bytes keep values from 128 up from turning
    // negative.
    auto count = [&](std::size_t section) { return bytes[2 * section] | bytes[2 * section + 1] << 8; };
    for (std::size_t s = 0; s < 10595; ++s)
        ASSERT_GT(count(s), 0) << "section " << s + 1;
    // 3 + 4 + 6 + 6 letters.
    EXPECT_EQ(count(0), 19) << "the opening basmala: bsm allh alrhmn alrhym";
}

} // namespace
