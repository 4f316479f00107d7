// The marks windows' tables: the mask bit of every toggle, the marks bar's
// marks and pages, the description pages' buttons and the choice of an
// example's sound.

#include "marks/ExampleChoice.h"
#include "marks/MarkPages.h"
#include "marks/MarkTables.h"

#include <gtest/gtest.h>

#include <set>

using marks::Mask;

namespace {

// Walks the page's rows in order and returns the first whose speakId is `id`. The page must be one
// that findPage knows, because its result is dereferenced at once; for an unknown page such as 637
// findPage gives null.
const marks::PageRow& rowOfSpeak(int page, int id)
{
    for (const marks::PageRow& row : marks::findPage(page)->rows)
        if (row.speakId == id)
            return row;
    // ADD_FAILURE marks the test as failed but lets it run on, so a row must still be returned.
    ADD_FAILURE() << "no Speak button " << id << " on page " << page;
    // Static, because the returned reference has to outlive the call.
    static const marks::PageRow none;
    return none;
}

} // namespace

// The table lists the toggles in the order of markOptions(), so one index walks both. The bits
// start again at 0x001 with id 2010, where the mask changes from Show to Colour.
TEST(MarkOptions, EveryToggleHoldsItsBitOfItsMask)
{
    const struct {
        int id;
        Mask mask;
        std::uint16_t bit;
        const char* name;
    } table[] = {
        {2000, Mask::Show, 0x001, "MO_MADARED"},     {2001, Mask::Show, 0x002, "MO_MADMUTASIL"},
        {2002, Mask::Show, 0x004, "MO_MADLAZIM"},    {2003, Mask::Show, 0x008, "MO_IDGHAM"},
        {2004, Mask::Show, 0x010, "MO_GUNA"},        {2005, Mask::Show, 0x020, "MO_IDGHAMGHUNA"},
        {2006, Mask::Show, 0x040, "MO_IKHFA"},       {2007, Mask::Show, 0x080, "MO_KALKALAH"},
        {2008, Mask::Show, 0x100, "MO_KALKALAL"},    {2009, Mask::Show, 0x200, "MO_TARKEEK"},
        {2010, Mask::Colour, 0x001, "MO_NEGLECTED"}, {2011, Mask::Colour, 0x002, "MO_SKOON"},
        {2012, Mask::Colour, 0x004, "MO_TANWEEN"},   {2013, Mask::Colour, 0x008, "MO_MEEMIKLAB"},
        {2014, Mask::Colour, 0x010, "MO_ROUNDRECT"}, {2015, Mask::Colour, 0x020, "MO_MEEM"},
        {2016, Mask::Colour, 0x040, "MO_LA"},        {2017, Mask::Colour, 0x080, "MO_SALA"},
        {2018, Mask::Colour, 0x100, "MO_KALA"},      {2019, Mask::Colour, 0x200, "MO_JEEM"},
        {2020, Mask::Colour, 0x400, "MO_THREEDOTS"},
    };
    const auto options = marks::markOptions();
    // An assertion that stops the test, since a longer list of options would index past the end of
    // the table below.
    ASSERT_EQ(options.size(), std::size(table));
    for (std::size_t i = 0; i < options.size(); ++i) {
        const auto& want = table[i];
        const marks::MarkOption& option = options[i];
        SCOPED_TRACE(want.id);
        EXPECT_EQ(option.id, want.id);
        EXPECT_STREQ(option.name, want.name);
        // Only this toggle on gives exactly its bit in its mask, nothing in the other.
        const marks::MarkMasks only = marks::withOption({0, 0}, option, true);
        // The expected mask picks the field that must hold the bit. For 2011, turned on from {0,
        // 0}, colour must be 0x002 and show 0.
        EXPECT_EQ(want.mask == Mask::Show ? only.show : only.colour, want.bit);
        EXPECT_EQ(want.mask == Mask::Show ? only.colour : only.show, 0);
        EXPECT_TRUE(marks::isOn(only, option));
        // Off from all on clears that bit alone.
        const marks::MarkMasks cleared = marks::withOption({}, option, false);
        // The default masks have all sixteen bits set. `~` widens the bit to int, so the result is
        // cut back to 16 bits: for 2002, ~0x004 & 0xFFFF is 0xFFFB.
        EXPECT_EQ(want.mask == Mask::Show ? cleared.show : cleared.colour, 0xFFFF & ~want.bit);
        EXPECT_FALSE(marks::isOn(cleared, option));
        // Covers the toggles of the other mask as well, which the comparison above does not look
        // at.
        for (const marks::MarkOption& other : options) {
            if (other.id != option.id) {
                EXPECT_TRUE(marks::isOn(cleared, other)) << other.id;
            }
        }
    }
}

TEST(MarkOptions, TheTogglesCoverTenShowBitsAndElevenColourBits)
{
    marks::MarkMasks on{0, 0};
    marks::MarkMasks off;
    for (const marks::MarkOption& option : marks::markOptions()) {
        on = marks::withOption(on, option, true);
        off = marks::withOption(off, option, false);
    }
    // Ten separate bits from 0x001 to 0x200 add up to 0x3FF, and eleven up to 0x400 to 0x7FF. Two
    // toggles sharing a bit would leave a hole in the sum.
    EXPECT_EQ(on, (marks::MarkMasks{0x3FF, 0x7FF}));
    // Bits that belong to no toggle stay set: 0xFFFF without 0x3FF is 0xFC00, and without 0x7FF it
    // is 0xF800.
    EXPECT_EQ(off, (marks::MarkMasks{0xFC00, 0xF800}));
}

TEST(MarksBar, TwentyThreeMarksInIdOrderWithTheirPages)
{
    const auto bar = marks::barMarks();
    ASSERT_EQ(bar.size(), 23u);
    for (std::size_t i = 0; i < bar.size(); ++i) {
        // The ids run without a gap from 1972 to 1994, so position i holds id 1972 + i.
        EXPECT_EQ(bar[i].id, 1972 + static_cast<int>(i));
        EXPECT_NE(marks::findPage(bar[i].page), nullptr) << bar[i].id;
        EXPECT_STRNE(bar[i].tooltip, "");
    }
    EXPECT_STREQ(marks::findBarMark(1993)->tooltip,
                 "حركات: المد المتصل ويصبح 4-6 وقفا. والمد المنفصل يصبح 2 حركتين وقفا");
    for (int id : {1972, 1973, 1974})
        EXPECT_EQ(marks::findBarMark(id)->page, 643);
    EXPECT_EQ(marks::findBarMark(1994)->page, 644);
    EXPECT_EQ(marks::findBarMark(1990)->page, 642);
    // One below the first id: a lookup that finds nothing gives null.
    EXPECT_EQ(marks::findBarMark(1971), nullptr);
}

TEST(MarkPages, ButtonsAndFilesAsTheBookAndTheSoundsExpect)
{
    ASSERT_EQ(marks::markPages().size(), 8u);
    // Keyed by page and id together, so an id may return on another page but not twice on the same
    // one; insert() reports a repeat through `second`.
    std::set<std::pair<int, int>> speaks;
    for (const marks::MarkPage& page : marks::markPages())
        for (const marks::PageRow& row : page.rows) {
            // A speakId of 0 means that the row has no Speak button, and such a row needs no file.
            if (row.speakId) {
                EXPECT_TRUE(speaks.insert({page.id, row.speakId}).second) << row.speakId;
                EXPECT_NE(row.file, nullptr) << row.speakId;
            }
        }
    EXPECT_EQ(speaks.size(), 23u);
    // Page 642 has no example buttons; page 643's three first pauses share one file.
    for (const marks::PageRow& row : marks::findPage(642)->rows) {
        EXPECT_EQ(row.speakId, 0);
        EXPECT_EQ(row.moreId, 0);
    }
    for (int id : {1974, 1973, 1972})
        EXPECT_STREQ(rowOfSpeak(643, id).file, "WakofGaiz.wav");
    EXPECT_STREQ(rowOfSpeak(644, 1124).file, "MaadAredh.wav");
    EXPECT_EQ(marks::findPage(637), nullptr);
}

// chooseExample gets the row, whether its sound file is there, and a callable that tells whether
// the reciter has a given sura and aya. The two lambdas answer the same for each aya, so a case
// depends only on the flag and the row.
TEST(ExampleChoice, FileFirstThenTheReciterElseDisabledWithTheReason)
{
    const marks::PageRow& idgham = rowOfSpeak(638, 1988);
    const marks::PageRow& la = rowOfSpeak(643, 1975);
    const auto has = [](int, int) { return true; };
    const auto lacks = [](int, int) { return false; };
    EXPECT_EQ(marks::chooseExample(idgham, true, lacks).source, marks::ExampleSource::File);
    EXPECT_EQ(marks::chooseExample(idgham, false, has).source, marks::ExampleSource::Recitation);
    const marks::ExampleChoice none = marks::chooseExample(idgham, false, lacks);
    EXPECT_EQ(none.source, marks::ExampleSource::None);
    // With both sources gone the reason has to name both: the file and the aya, here 2:2.
    EXPECT_TRUE(none.why.contains(QStringLiteral("Idgham.wav")));
    EXPECT_TRUE(none.why.contains(QStringLiteral("الآية 2 من سورة 2")));
    // The reciter is asked about the row's own aya.
    int askedSura = 0;
    int askedAya = 0;
    // The choice itself is dropped; only the arguments matter. The file is reported absent so that
    // the reciter gets asked, and the zeros set before would show that the callable never ran.
    marks::chooseExample(idgham, false, [&](int sura, int aya) {
        askedSura = sura;
        askedAya = aya;
        return true;
    });
    EXPECT_EQ(std::pair(askedSura, askedAya), std::pair(2, 2));
    // The text has no la sign: only its file can play.
    EXPECT_EQ(marks::chooseExample(la, true, lacks).source, marks::ExampleSource::File);
    // `has` says yes to whatever it is asked, so None here comes from the row and not from the
    // reciter.
    const marks::ExampleChoice noLa = marks::chooseExample(la, false, has);
    EXPECT_EQ(noLa.source, marks::ExampleSource::None);
    EXPECT_TRUE(noLa.why.contains(QStringLiteral("La.wav")));
}
