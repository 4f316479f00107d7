/*
 * Turns a footer's name and text into one block of fixed size. A note is first shaped word by
 * word, several notes may then be joined into one, and noteBlock sets the name on one line and
 * wraps the rest below it. Measuring, wrapping and placing take their spaces from gapBefore, so a
 * line measured to fit is placed at exactly that width. Lines hold pointers into the Note's
 * vectors, which therefore must not change while a block is being built.
 */
#include "FooterNotes.h"

#include "LayoutGeometry.h"
#include "SetWords.h"

#include "qalora/QdfRecords.h"


namespace mushafc {

namespace {

constexpr std::int32_t kNoteMargin = 250;
constexpr std::int32_t kRoom = kNoteWidth - 2 * kNoteMargin;
constexpr std::int32_t kNameBaseline = 830;
constexpr std::int32_t kFirstSaysBaseline = 1520;
constexpr std::int32_t kSaysPitch = 580;

using Words = std::vector<const MushafWord*>;

// The space before `word` after `previous`: none before a comma or after
// the conjunction, which are set against their neighbours.
std::int32_t gapBefore(const MushafWord* previous, const MushafWord& word, std::int32_t space)
{
    // The whole word must be the comma or the conjunction: a word that merely starts with a waw
    // gets the normal space.
    if (!previous || word.text == U"\u060C" || previous->text == U"\u0648")
        return 0;
    return space;
}

struct LineStyle {
    int em;
    std::uint8_t format;
    std::int32_t space; // glyph units at this em
    int unitsPerEm;
};

std::int32_t lineWidth(const Words& words, const LineStyle& style)
{
    std::int32_t used = 0;
    const MushafWord* previous = nullptr;
    for (const MushafWord* w : words) {
        used += gapBefore(previous, *w, style.space) + atEm(w->width, style.em, style.unitsPerEm);
        previous = w;
    }
    return used;
}

// Words set right to left, centred in the box.
writers::LineOut centredLine(const Words& words, std::int32_t baseline, const LineStyle& style)
{
    writers::LineOut line = lineAt(baseline, style.em);
    std::int32_t right = kNoteMargin + kRoom - (kRoom - lineWidth(words, style)) / 2;
    const MushafWord* previous = nullptr;
    for (const MushafWord* w : words) {
        right -= gapBefore(previous, *w, style.space);
        const std::int32_t width = atEm(w->width, style.em, style.unitsPerEm);
        line.words.push_back(wordAt(*w, right - width, style.em, style.format, style.unitsPerEm));
        right -= width;
        previous = w;
    }
    return line;
}

// Greedy wrapping at the box's width, never between words set against
// each other.
std::vector<Words> wrapped(const std::vector<MushafWord>& words, const LineStyle& style)
{
    std::vector<Words> groups;
    const MushafWord* previous = nullptr;
    for (const MushafWord& w : words) {
        // A zero gap keeps a word in the group of the one before it, so a comma never starts a
        // line and a conjunction never ends one unless it is the last word. The first word has a
        // zero gap too, hence the test for no groups.
        if (groups.empty() || gapBefore(previous, w, style.space) != 0)
            groups.emplace_back();
        groups.back().push_back(&w);
        previous = &w;
    }
    std::vector<Words> lines(1);
    for (const Words& group : groups) {
        Words longer = lines.back();
        longer.insert(longer.end(), group.begin(), group.end());
        // An empty line takes its group even when that is too wide, so no blank line is left
        // before it; the check below then throws.
        if (lineWidth(longer, style) <= kRoom || lines.back().empty())
            lines.back() = std::move(longer);
        else
            lines.push_back(group);
        if (lineWidth(lines.back(), style) > kRoom)
            throw SourceError("a footer's word is wider than its box: " + toUtf8(group.front()->text));
    }
    return lines;
}

std::string nameOf(const Note& note)
{
    std::string name;
    for (const MushafWord& w : note.name)
        name += toUtf8(w.text) + " ";
    return name;
}

} // namespace

Note shapeNote(const std::u32string& name, const std::u32string& says, const Shaper& shaper)
{
    auto words = [&shaper](const std::u32string& text) {
        std::vector<MushafWord> out;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find(U' ', start);
            if (end == std::u32string::npos)
                end = text.size();
            // Repeated, leading and trailing spaces give empty stretches, which are skipped.
            if (end > start) {
                out.push_back(shapeWord(text.substr(start, end - start), shaper, false));
                for (const WordGlyph& g : out.back().glyphs)
                    if (g.id == 0)
                        throw SourceError("the mushaf font has no glyph for a character of the footer text " + toUtf8(text));
            }
            start = end + 1;
        }
        return out;
    };
    return {words(name), words(says)};
}

NoteJoints shapeNoteJoints(const Shaper& shaper)
{
    return {shapeWord(U"\u060C", shaper, false), shapeWord(U"\u0648", shaper, false)};
}

Note joinNotes(const std::vector<const Note*>& notes, const NoteJoints& joints)
{
    Note joined;
    for (const Note* note : notes) {
        // Notes A and B become the name "A، B" and the text "a، وb". The text can still wrap
        // between the comma and the conjunction, since only their outer sides are set tight.
        if (!joined.name.empty()) {
            joined.name.push_back(joints.comma);
            joined.says.push_back(joints.comma);
            joined.says.push_back(joints.conjunction);
        }
        joined.name.insert(joined.name.end(), note->name.begin(), note->name.end());
        joined.says.insert(joined.says.end(), note->says.begin(), note->says.end());
    }
    return joined;
}

writers::BlockOut noteBlock(const Note& note, std::uint8_t nameFormat, std::uint8_t saysFormat, std::int32_t spaceWidth,
                            int unitsPerEm)
{
    writers::BlockOut block;
    block.subKind = qdf::kPageFooter;
    block.width = kNoteWidth * geometry::kBlockUnitsPerGlyphUnit;
    block.height = kNoteHeight * geometry::kBlockUnitsPerGlyphUnit;

    const LineStyle nameStyle{kNoteNameEm, nameFormat, atEm(spaceWidth, kNoteNameEm, unitsPerEm), unitsPerEm};
    Words name;
    for (const MushafWord& w : note.name)
        name.push_back(&w);
    if (lineWidth(name, nameStyle) > kRoom)
        throw SourceError("a footer's name is wider than its box: " + nameOf(note));
    block.lines.push_back(centredLine(name, kNameBaseline, nameStyle));

    const LineStyle saysStyle{kNoteSaysEm, saysFormat, atEm(spaceWidth, kNoteSaysEm, unitsPerEm), unitsPerEm};
    const std::vector<Words> says = wrapped(note.says, saysStyle);
    // An empty text still counts as one line, since wrapping starts from one empty line.
    if (static_cast<int>(says.size()) > kNoteSaysLines)
        throw SourceError("what a footer says takes more than " + std::to_string(kNoteSaysLines) + " lines: " + nameOf(note));
    // The third line's baseline is 1520 + 2 * 580 = 2680, which leaves 280 for descenders above
    // kNoteInkBottom; a fourth at 3260 would fall outside the box.
    for (std::size_t l = 0; l < says.size(); ++l)
        block.lines.push_back(centredLine(says[l], kFirstSaysBaseline + kSaysPitch * static_cast<std::int32_t>(l), saysStyle));
    return block;
}

} // namespace mushafc
