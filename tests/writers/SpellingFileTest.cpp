// "Spelling.srh" through its one writer and its one reader: what the reader
// gives back, and the files it refuses.

#include "writers/SpellingWriter.h"

#include "qalora/OrdinarySpelling.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

std::vector<std::vector<std::string>> suras()
{
    std::vector<std::vector<std::string>> s(114, std::vector<std::string>{"a"});
    s[1] = {"b1 b2", "", "~x h"};
    s[113] = {"last"};
    return s;
}

TEST(SpellingFile, ReadsBackEveryAyaLine)
{
    const auto table = QuranSpelling::fromBytes(writers::writeSpelling(suras()));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->ayaWords(1, 1), "a");
    EXPECT_EQ(table->ayaWords(2, 1), "b1 b2");
    EXPECT_EQ(table->ayaWords(2, 2), "");
    EXPECT_EQ(table->ayaWords(2, 3), "~x h");
    EXPECT_EQ(table->ayaWords(114, 1), "last");
    EXPECT_EQ(table->ayaWords(2, 4), "");
    EXPECT_EQ(table->ayaWords(0, 1), "");
    EXPECT_EQ(table->ayaWords(115, 1), "");
}

TEST(SpellingFile, RefusesAFileWhoseLinesDisagreeWithItsCounts)
{
    const std::vector<std::uint8_t> good = writers::writeSpelling(suras());
    auto changed = [&](auto change) {
        std::vector<std::uint8_t> b = good;
        change(b);
        return QuranSpelling::fromBytes(b) == nullptr;
    };
    EXPECT_TRUE(changed([](auto& b) { b[0] = 'X'; }));
    EXPECT_TRUE(changed([](auto& b) { b.resize(100); }));
    EXPECT_TRUE(changed([](auto& b) { b.pop_back(); }));      // the last line has no end
    EXPECT_TRUE(changed([](auto& b) { b.push_back('\n'); })); // a line too many
    EXPECT_TRUE(changed([](auto& b) { b[4] = 2; }));          // sura 1 would have two ayas
    EXPECT_FALSE(changed([](auto&) {}));
}

TEST(SpellingFile, WriterRefusesWhatTheFileCannotHold)
{
    auto s = suras();
    s.pop_back();
    EXPECT_THROW(writers::writeSpelling(s), std::invalid_argument);
    s = suras();
    s[5][0] = "two\nlines";
    EXPECT_THROW(writers::writeSpelling(s), std::invalid_argument);
}

} // namespace
