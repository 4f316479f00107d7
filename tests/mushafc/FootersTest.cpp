// The footers' legend and notes: which entries a page kind shows, and the
// boxes the notes are set in.

#include "mushafc/FooterLegend.h"
#include "mushafc/FooterNotes.h"
#include "mushafc/LaidMushaf.h"
#include "mushafc/PageNotes.h"

#include "qalora/FooterSlots.h"

#include <gtest/gtest.h>

#include <memory>

using namespace mushafc;

namespace {

// The layout is made at the first call and kept until the program ends, so the tests of this file
// share one mushaf. It comes back const because a change made by one test would reach the next.
const LaidMushaf& mushaf()
{
    static const std::unique_ptr<LaidMushaf> m = layOutMushaf(QINDAR_SOURCES_DIR, QINDAR_MUSHAF_FONT);
    return *m;
}

LegendSet entries(std::initializer_list<int> blocks)
{
    LegendSet set;
    for (int b : blocks)
        set.set(static_cast<std::size_t>(b));
    return set;
}

TEST(PageKind, ShowsMostOfThePagesEntriesBeyondTheFixedFive)
{
    struct Case {
        // The list only points at its numbers. The braces of `cases` keep them alive as long as
        // that array, so a Case copied out of this test would be left pointing at nothing.
        std::initializer_list<int> present;
        bool own;
        int kind;
    };
    // The same entries can ask for different kinds, depending on whether the page has a footer of
    // its own: the empty set gives kind 10 without one and kind 6 with one.
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, false, 10}, // the usual three win a tie
        {{}, false, 10},
        {{5, 6, 10}, false, 1},
        {{5, 6, 13}, false, 4},
        {{8, 6, 7}, false, 5},
        {{0, 1, 2, 3, 4}, false, 10}, // the fixed five count for no kind
        {{5, 7}, true, 6},
        {{}, true, 6},
        {{5, 10}, true, 7},
        {{5, 12}, true, 9},
        {{9, 7}, true, 14},
        {{5, 6, 7}, true, 6}, // block 6 has no kind with a page footer
    };
    for (const Case& c : cases) {
        const int kind = pageKind(entries(c.present), c.own);
        // The kind number alone must tell whether the page's own footer is shown, so slot 8 of the
        // kind is checked against the flag that went into the choice.
        const qdf::KindSlots slots = qdf::footerSlotsOf(kind);
        EXPECT_EQ(kind, c.kind) << "entries " << entries(c.present).to_string() << (c.own ? " with a page footer" : "");
        EXPECT_EQ(slots.slot8 == qdf::kOwnFooter, c.own) << kind;
    }
}

TEST(PageNotes, FoundByTheSignsOnTheirWords)
{
    // The fifteen places of prostration and the eleven words read in a way
    // of their own, each once.
    std::vector<int> found(kPageNoteRules.size());
    // notesOnPage answers with indices into kPageNoteRules, so `found` tallies each rule over the
    // whole mushaf. Rule 0 is the prostration and is expected fifteen times; the rules after it
    // stand for one aya each.
    for (const LaidPage& page : mushaf().pages)
        for (std::size_t rule : notesOnPage(page))
            ++found[rule];
    EXPECT_EQ(found[0], 15) << "pages with a place of prostration, one each";
    for (std::size_t r = 1; r < found.size(); ++r)
        EXPECT_EQ(found[r], 1) << kPageNoteRules[r].sura << ":" << kPageNoteRules[r].aya;
}

TEST(NoteBlock, SetsTheNameOverWhatItSaysAndRefusesWhatDoesNotFit)
{
    const LaidMushaf& m = mushaf();
    const Shaper& shaper = *m.shaper;
    const Note note = shapeNote(U"سكت", U"سكتة لطيفة على ﴿عوجا﴾ بلا تنفس", shaper);
    const writers::BlockOut block = noteBlock(note, 3, 4, m.layout.spaceWidth, shaper.unitsPerEm());
    ASSERT_GE(block.lines.size(), 2u);
    // The box is measured in units fifteen times finer than kNoteWidth and kNoteHeight, while the
    // words inside it are placed in the units of kNoteWidth itself. That is why the factor is
    // missing from the checks on `x` below.
    EXPECT_EQ(block.width, kNoteWidth * 15);
    EXPECT_EQ(block.height, kNoteHeight * 15);
    EXPECT_EQ(block.lines[0].words.size(), 1u);
    EXPECT_EQ(block.lines[0].words[0].glyphs.front().format, 3);
    std::size_t words = 0;
    for (std::size_t l = 1; l < block.lines.size(); ++l) {
        const writers::LineOut& line = block.lines[l];
        EXPECT_GT(line.baseline, block.lines[l - 1].baseline);
        EXPECT_LE(line.extent2, kNoteInkBottom);
        for (std::size_t w = 0; w < line.words.size(); ++w) {
            EXPECT_EQ(line.words[w].glyphs.front().format, 4);
            EXPECT_GE(line.words[w].x, 0);
            EXPECT_LE(line.words[w].x + line.words[w].width, kNoteWidth);
            // Words are stored in reading order, so each one must end to the left of where the one
            // before it begins. The comparison is strict, which demands a gap and not just a
            // touch.
            if (w > 0) {
                EXPECT_LT(line.words[w].x + line.words[w].width, line.words[w - 1].x) << "right to left, spaced";
            }
        }
        words += line.words.size();
    }
    EXPECT_EQ(words, note.says.size());

    // Two notes in one box: the conjunction stays on the line of the word it joins.
    const Note sajda = shapeNote(U"سجدة", U"موضع سجود التلاوة", shaper);
    const Note joined = joinNotes({&sajda, &note}, m.furniture.joints);
    // Each of the two names is one word, so the third entry is the joint between them.
    EXPECT_EQ(joined.name.size(), 3u) << "سجدة، سكت";
    const writers::BlockOut both = noteBlock(joined, 3, 4, m.layout.spaceWidth, shaper.unitsPerEm());
    const std::uint16_t waw = static_cast<std::uint16_t>(m.furniture.joints.conjunction.glyphs.at(0).id);
    int wawSeen = 0;
    for (std::size_t l = 1; l < both.lines.size(); ++l) {
        const auto& words = both.lines[l].words;
        for (std::size_t w = 0; w < words.size(); ++w)
            if (words[w].glyphs.size() == 1 && words[w].glyphs[0].index == waw) {
                ++wawSeen;
                EXPECT_LT(w + 1, words.size()) << "a line does not end in the conjunction";
            }
    }
    EXPECT_EQ(wawSeen, 1);

    const Note tooLong = shapeNote(U"سكت", U"سكتة لطيفة على ﴿عوجا﴾ بلا تنفس ثم يصل القارئ ما بعدها من غير أن يقطع نفسه ولا صوته", shaper);
    // Text that needs more room than the box has must stop the build with an error; it may not be
    // cut off or run past the edge.
    EXPECT_THROW(noteBlock(tooLong, 3, 4, m.layout.spaceWidth, shaper.unitsPerEm()), SourceError);
    EXPECT_THROW(shapeNote(U"سكت", U"مثال: هذا", shaper), SourceError) << "the font has no colon";
}

} // namespace
