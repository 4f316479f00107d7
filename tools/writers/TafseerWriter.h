#pragma once
// The writer of the tafseer files: an introduction and, for each of the 114
// suras, a header and one text an aya or aya group, every block stored on
// its own (kind 70, no prefix). The layout, little-endian:
//   i16 N (115), N × i32 absolute offsets: the introduction's start, then
//   the start of each sura's section (entry 1 is also the introduction's end);
//   optionally the four bytes "UTF8" between that table and the
//   introduction: the texts are UTF-8 instead of code page 1256;
//   a sura's section: i16 M (ayas + 2), M × i32 offsets from the section's
//   start: the header's start, each aya's block start (ayas of one group
//   share theirs; entry 1 is also the header's end), the end of the last block.
// The texts are written as given, in the file's encoding, with CR LF line
// breaks; a text with a line feed among its last nine bytes gets a CR LF
// after it, since the reader cuts a block at such a final line feed.

#include <cstdint>
#include <string>
#include <vector>

namespace writers {

// Ayas first-last (1-based) of a sura share one text.
struct TafseerGroup {
    int first = 1;
    int last = 1;
    std::string text;
};

struct TafseerSuraOut {
    std::string header;
    int ayaCount = 0;
    std::vector<TafseerGroup> groups; // in order, covering ayas 1 to ayaCount
};

struct TafseerOut {
    std::string introduction;
    std::vector<TafseerSuraOut> suras; // 114
    bool utf8 = false;
};

// The encoding mark of a UTF-8 file.
inline constexpr char kTafseerUtf8Mark[4] = {'U', 'T', 'F', '8'};

// Throws std::invalid_argument when there are not 114 suras or a sura's
// groups do not cover its ayas in order.
std::vector<std::uint8_t> tafseerFile(const TafseerOut& tafseer);

} // namespace writers
