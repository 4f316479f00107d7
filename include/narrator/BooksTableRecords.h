#pragma once
// The narration timing table's layout, shared by its one reader
// (BooksTableReader) and its one writer (tools/writers/BooksTableWriter):
// a head, one entry a narrated book, then one 20-byte row a paragraph of
// every page of every book, in row-id order, little-endian.

#include <cstdint>

namespace narration {

inline constexpr char kTableMagic[4] = {'N', 'T', 'B', '1'};
// The first book's number; the others follow in the table's order.
inline constexpr int kFirstBookNumber = 500;
// The reserved bytes of rows and entries.
inline constexpr std::uint8_t kFill = 0xCD;
// The folder of the books' wave files under the data folder.
inline constexpr char kSoundFolder[] = "Sound/Books/";

#pragma pack(push, 1)
struct TableHead {
    char magic[4];
    std::uint16_t books;
    std::uint16_t reserved;
};

struct BookEntry {
    std::int32_t number;
    std::int32_t firstRow;
    std::int32_t lastRow;
    char folder[52]; // the book's name, UTF-8, zero-filled: "Sound/Books/NAME/" holds its wave files
};
#pragma pack(pop)

static_assert(sizeof(TableHead) == 8);
static_assert(sizeof(BookEntry) == 64);

} // namespace narration

#pragma pack(push, 1)
// One paragraph of a narrated page.
struct BookRow {
    std::int16_t rowId;          // equals the row's index
    std::uint8_t page;           // within the book, from 1
    std::uint8_t paragraph;      // within the page, from 1; 0 on a page without paragraphs
    std::uint8_t kind;           // the paragraph's classification (0-8)
    std::uint8_t reserved[3];
    std::uint32_t pageLength;    // samples of the page's wave file; 0 when the page has no audio
    std::uint32_t startSample;   // where this paragraph starts in the page's wave file
    std::uint8_t continues;      // 0: the reader pauses after this row; 1: the reading runs on
    std::uint8_t hasAudio;       // 1: the row has audio
    std::uint8_t reserved2[2];
};
#pragma pack(pop)

static_assert(sizeof(BookRow) == 20);
