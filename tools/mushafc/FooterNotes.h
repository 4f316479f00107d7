#pragma once
// The footers' short texts: a name over what it says, their words shaped one
// by one so that what it says wraps. Every footer is one box of the same
// size, so that four of them fill a row of the page view; a page with two
// notes says both in one box.

#include "MushafText.h"

#include "writers/TreeWriter.h"

#include <vector>

namespace mushafc {

struct Note {
    std::vector<MushafWord> name; // in reading order
    std::vector<MushafWord> says;
};

// Throws SourceError on a character that the mushaf font has no glyph for.
Note shapeNote(const std::u32string& name, const std::u32string& says, const Shaper& shaper);

// The words that join notes: "،" after a note and "و" before the next,
// each set against its neighbour without a space.
struct NoteJoints {
    MushafWord comma;
    MushafWord conjunction;
};
NoteJoints shapeNoteJoints(const Shaper& shaper);

// One note saying all of `notes`: their names and what they say, in turn.
Note joinNotes(const std::vector<const Note*>& notes, const NoteJoints& joints);

// The box of one note, glyph units: wide enough that four of them sit in a
// row of the page view at the footers' height. Its lines stay in the top
// kNoteInkBottom units, since the view's rows are a little lower than its
// footers.
inline constexpr std::int32_t kNoteWidth = 4480;
inline constexpr std::int32_t kNoteHeight = 3200;
inline constexpr std::int32_t kNoteInkBottom = 2960;
inline constexpr int kNoteNameEm = 780;
inline constexpr int kNoteSaysEm = 480;
inline constexpr int kNoteSaysLines = 3;

// A footer block (sub-kind 19) of one box: the note's name in `nameFormat`
// over what it says in `saysFormat`, both centred. Throws SourceError when
// the name is wider than the box or what it says takes more than its lines.
writers::BlockOut noteBlock(const Note& note, std::uint8_t nameFormat, std::uint8_t saysFormat, std::int32_t spaceWidth,
                            int unitsPerEm);

} // namespace mushafc
