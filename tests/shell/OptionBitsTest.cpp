// The fields of the two option bytes and the page text colours they name.

#include "shell/SettingsTable.h"

#include <gtest/gtest.h>

namespace {

using shell::Settings;

// The record's fields that option byte `key` holds when it stores `bits`.
Settings loaded(const char* key, std::uint8_t bits)
{
    // Starts from a default record, so fields that the chosen byte does not hold keep their
    // defaults.
    Settings s;
    shell::loadPreference(shell::preference(key), bits, s);
    return s;
}

TEST(OptionBits, ViewOptionsFields)
{
    // Bit 0 is the legend, bits 1 and 2 the marks bar mode, bits 3 and 4 the colour, bit 5 dimming
    // and bit 6 several windows. So 0x75, binary 0111 0101, gives the legend, mode 2, colour 2,
    // dimming and several windows. A colour field of 3, as in 0x18, falls back to black.
    const struct {
        std::uint8_t bits;
        bool legend;
        int marksBar;
        std::uint32_t colour;
        bool dim;
        bool severalTafseer;
    } cases[] = {
        {0x03, true, 1, 0x000000, false, false},
        {0x00, false, 0, 0x000000, false, false},
        {0x04, false, 2, 0x000000, false, false},
        {0x06, false, 3, 0x000000, false, false},
        {0x08, false, 0, 0x000080, false, false},
        {0x10, false, 0, 0x802020, false, false},
        {0x18, false, 0, 0x000000, false, false},
        {0x20, false, 0, 0x000000, true, false},
        {0x40, false, 0, 0x000000, false, true},
        {0xFF, true, 3, 0x000000, true, true},
        {0x75, true, 2, 0x802020, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.bits});
        const Settings s = loaded("ViewOptions", c.bits);
        EXPECT_EQ(s.tajweedLegend, c.legend);
        EXPECT_EQ(s.marksBarMode, c.marksBar);
        EXPECT_EQ(s.textColour, c.colour);
        EXPECT_EQ(s.dimWhileReciting, c.dim);
        EXPECT_EQ(s.severalTafseerWindows, c.severalTafseer);
    }
    // The fallback is the first row: legend on and marks bar mode 1.
    EXPECT_EQ(shell::preference("ViewOptions").fallback, 0x03);
}

TEST(OptionBits, ReaderOptionsFields)
{
    // Bit 0 picks reader 501 or 502, and bits 1 to 4 are the four switches in the order of the
    // fields. The upper three bits are ignored: 0xE1 loads the same as 0x01.
    const struct {
        std::uint8_t bits;
        int reader;
        bool basmala;
        bool stop;
        bool hide;
        bool replay;
    } cases[] = {
        {0x1A, 501, true, false, true, true},
        {0x00, 501, false, false, false, false},
        {0x01, 502, false, false, false, false},
        {0x04, 501, false, true, false, false},
        {0x08, 501, false, false, true, false},
        {0x10, 501, false, false, false, true},
        {0xE1, 502, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.bits});
        const Settings s = loaded("ReaderOptions", c.bits);
        EXPECT_EQ(s.readerId, c.reader);
        EXPECT_EQ(s.basmala, c.basmala);
        EXPECT_EQ(s.stopAtAyaEnd, c.stop);
        EXPECT_EQ(s.hideTextInUsersTurn, c.hide);
        EXPECT_EQ(s.replayMutedAsUsersTurn, c.replay);
    }
    // In binary 0001 1010: reader 501 with basmala, hiding and replay on.
    EXPECT_EQ(shell::preference("ReaderOptions").fallback, 0x1A);
}

// The colours are 0x00BBGGRR: the same dark red and dark blue with their
// bytes in 0x00RRGGBB order are other colours.
TEST(OptionBits, TextColourIndexes)
{
    // The whole value must match: 0xFF000000 is not taken for black, because its top byte counts
    // too. A colour outside the three gives no index.
    const struct {
        std::uint32_t colour;
        std::optional<int> index;
    } cases[] = {
        {0x000000, 0}, {0x000080, 1}, {0x802020, 2}, {0x800000, std::nullopt},
        {0x202080, std::nullopt}, {0xFFFFFF, std::nullopt}, {0xFF000000, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::textColourIndex(c.colour), c.index) << std::hex << c.colour;
}

} // namespace
