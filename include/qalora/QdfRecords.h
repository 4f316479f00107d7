#pragma once
// The records of the Qur'an data files, as the engine keeps them, and the
// fixed dimensions and record widths of the files. The files are
// little-endian and their offsets are absolute byte offsets; each record is
// read field by field, so these structures carry no packing of their own.

#include <cstdint>
#include <vector>

namespace qdf {

inline constexpr int kPages = 604;
inline constexpr int kLinesPerPage = 15;
inline constexpr int kPageLines = kPages * kLinesPerPage; // 9060
inline constexpr int kSuras = 114;
inline constexpr int kAyas = 6236;
inline constexpr int kSections = 10595;

// Record widths in the files.
inline constexpr int kContainerHeaderSize = 10;
inline constexpr int kDirectoryEntrySize = 8;
inline constexpr int kFontRecordSize = 42;
inline constexpr int kFontNameSize = 34;
inline constexpr int kFontNameMax = 31;
inline constexpr int kImageRecordSize = 8;
inline constexpr int kColourSize = 4;
inline constexpr int kFormatSize = 6;
inline constexpr int kBlockSize = 30;
inline constexpr int kPageRecordSize = 10;
inline constexpr int kLineSize = 18;
inline constexpr int kWordSize = 18;
inline constexpr int kGlyphSize = 8;
inline constexpr int kSectionSize = 24;
inline constexpr int kMainTableSkip = 4;
inline constexpr int kHitLineSize = 6;
inline constexpr int kHitRecordSize = 12;
inline constexpr int kTmbPageSize = 6;
inline constexpr int kMarkRecordSize = 6;
inline constexpr int kWordMarkSize = 5;
inline constexpr int kGlossarySuraSize = 10;
inline constexpr int kGlossaryHeaderSize = 16;

// Block kinds and the sub-kinds of text blocks.
inline constexpr std::uint8_t kTextBlock = 1;
inline constexpr std::uint8_t kImageBlock = 2;
inline constexpr std::uint8_t kMainText = 0;
inline constexpr std::uint8_t kTajweedBar = 2;
inline constexpr std::uint8_t kSideBar = 3;
inline constexpr std::uint8_t kExtraSideBar = 4;
inline constexpr std::uint8_t kPageFooter = 19;

// Word kind of the word that ends a section.
inline constexpr std::int16_t kSectionEndWord = 2;

// Style bits of a format.
inline constexpr std::uint8_t kBold = 0x01;
inline constexpr std::uint8_t kItalic = 0x02;
inline constexpr std::uint8_t kUnderline = 0x04;

} // namespace qdf

// A face name in its 32-byte slot, NUL-terminated.
struct FontList_ {
    char name[32] = {};
};

struct ImageRes_ {
    std::int32_t size = 0;
    std::int32_t offset = 0;
};

struct QDFFormat_ {
    std::int16_t font = 0;
    std::int16_t size = 0; // tenths of a point at scale 1
    std::uint8_t style = 0;
    std::uint8_t colour = 0;
};

struct QDFPage_ {
    std::int16_t kind = 0; // 1-14: chooses the page's footers
    std::int32_t blockCount = 0;
    std::int32_t blockOffset = 0;
};

struct QDFBlock_ {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint8_t kind = 0;
    std::uint8_t subKind = 0;
    std::int16_t lineCountOrImage = 0; // lines of a text block, image number of an image block
    std::int32_t lineOffset = 0;
};

struct QDFLine_ {
    std::int32_t baseline = 0;
    std::int32_t extent1 = 0;
    std::int32_t extent2 = 0;
    std::int16_t wordCount = 0;
    std::int32_t wordOffset = 0;
};

struct QDFWord_ {
    std::int16_t textLength = 0;
    std::int32_t textOffset = 0;
    std::int16_t glyphCount = 0;
    std::int32_t glyphOffset = 0;
    std::int16_t x = 0;
    std::int16_t width = 0;
    std::int16_t kind = 0;
};

struct QDFGlyph_ {
    std::uint16_t index = 0;
    std::int16_t dx = 0;
    std::int16_t dy = 0;
    std::uint8_t format = 0;
    std::uint8_t cls = 0;
};

struct WaqfRecord_ {
    std::int16_t page = 0; // 0-based
    std::uint8_t firstLine = 0;
    std::uint8_t firstWord = 0;
    std::uint8_t lastLine = 0;
    std::uint8_t lastWord = 0;
    std::uint8_t ayaStart = 0;
    std::int32_t startX = 0;
    std::int32_t y = 0;
    std::int32_t endX = 0;
};

struct HitRecord_ {
    std::int16_t flag = 0;
    std::int16_t section = 0;
    std::int32_t right = 0;
    std::int32_t left = 0;
};

struct SensitiveLine_ {
    std::vector<HitRecord_> hits;
};

// A mark of the page's tajweed bar: the bar line that describes it and the
// last and first glyph of the description.
struct MarkRecord_ {
    std::int16_t line = 0;
    std::int16_t lastGlyph = 0;
    std::int16_t firstGlyph = 0;
};

// A page description tree as read from a file: a block with its lines, their
// words, each word's text and glyphs.
struct QDFWordTree {
    QDFWord_ word;
    std::vector<std::uint8_t> text;
    std::vector<QDFGlyph_> glyphs;
};

struct QDFLineTree {
    QDFLine_ line;
    std::vector<QDFWordTree> words;
};

struct QDFBlockTree {
    QDFBlock_ block;
    std::vector<QDFLineTree> lines;
};

struct QDFPageTree {
    QDFPage_ page;
    std::vector<QDFBlockTree> blocks;
    // The first text block of sub-kind 0.
    const QDFBlockTree& mainText() const { return blocks[mainIndex]; }
    std::size_t mainIndex = 0;
};
