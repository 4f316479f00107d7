#pragma once
// Folio: the book page engine. It opens one "sdf1" book at a time
// (setFile), keeps the book's tables and its file open, and reads the
// blocks, lines, words and glyphs of a page from the file each time the page
// is drawn (GetPage), searched (find) or highlighted (highLightText).
// Calls on one object must not overlap. Drawing and searching throw
// FileException naming the book when a page's contents lie outside the
// file; every bitmap returned belongs to the caller.

#include "folio/Export.h"
#include "folio/SdfRecords.h"

#include "pixkit/Canvas.h"
#include "pixkit/Dib.h"
#include "pixkit/GlyphFontCache.h"
#include "pixkit/Pixkit.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace folio {
struct Book;
}

class FOLIO_API Folio {
public:
    // The search options of find().
    static constexpr unsigned short kFoldCase = 0x01;
    static constexpr unsigned short kWholeWords = 0x02;
    static constexpr unsigned short kIgnoreDiacritics = 0x04;
    static constexpr unsigned short kMaqsuraAsYa = 0x08;
    static constexpr unsigned short kAlefForms = 0x10;
    static constexpr unsigned short kBackwards = 0x20;
    // A start position of find() meaning the first (or, backwards, the last) item.
    static constexpr short kFromEnd = -9;

    // What a book window is told when a picture block names a picture that
    // the book does not hold.
    using Message = std::function<void(const std::string&)>;
    static constexpr const char* kPictureNotFound = "A Picture not found";

    Folio();
    ~Folio();
    Folio(const Folio&) = delete;
    Folio& operator=(const Folio&) = delete;

    // Closes any open book (removing the fonts it installed) and opens
    // `fileName`. 0 when the book is open; otherwise the error code, 2 when
    // the file cannot be opened and 1392 when it is damaged (a wrong magic
    // or checksum, a missing chunk, a table outside the file), and no book
    // is open. `installFonts` installs the book's embedded fonts for as long
    // as the book stays open (needs a QGuiApplication).
    long setFile(const char* fileName, bool installFonts);
    // The book's pages; 0 with no book open.
    short getNoOfPages() const;
    // The book's comment; empty with no book open.
    std::string getComment() const;
    // The links of page `page` (1-based), or null when the book has no link
    // table or the page is not in the book. Owned by the engine until the
    // next setFile.
    const LinkPage* getpageLinks(short page) const;

    // Draws page `page` `size` pixels wide (`fitWidth`) or high on
    // `background`, into `first`; with `second` given, the spread that holds
    // the page: its even page into `first`, its odd page into `second`.
    // `antiAlias` draws three times larger and shrinks, polling `cancel`
    // (which may be null). A page outside the book, or a cancelled shrink,
    // leaves its slot null.
    void GetPage(short page, int size, Colour background, bool antiAlias, const CancelFlag* cancel, DibHandle* first,
                 DibHandle* second, bool fitWidth);
    // Pixels per page unit of the last page drawn.
    double getScale() const { return m_pageScale / sdf::kPageUnitsPerScaleUnit; }

    // Finds `text` (code page 1256) with `options` from the position given
    // (1-based; block, line or word kFromEnd for the first or last). On a
    // match the positions become its page, block and first line and word,
    // and `endLine`, `endWord` its last; otherwise nothing changes.
    bool find(const char* text, unsigned short options, short* page, short* block, short* line, short* word,
              short* endLine, short* endWord);
    // One rectangle a line, in pixels of the last page drawn (without the
    // anti-alias factor), over the words first…last of a text block.
    // `rectangles` has room for lastLine - firstLine + 1 of them.
    bool highLightText(short page, short block, short firstLine, short firstWord, short lastLine, short lastWord,
                       PixRect* rectangles);
    // The text of each text block of page `page` (1-based), in the page's
    // order, code page 1256, its lines joined by spaces; none for a page
    // outside the book. Throws FileException when the page is damaged.
    std::vector<std::string> pageText(short page);

    // Told the message of a missing picture; by default nobody is.
    void setMessage(Message message) { m_message = std::move(message); }

    // What the open book holds, for tools and the book windows.
    std::int32_t pageWidth() const;
    std::int32_t pageHeight() const;
    std::vector<std::string> fontNames() const;
    // The size in bytes of each picture of the picture table (0: missing).
    std::vector<std::int32_t> pictureSizes() const;

private:
    DibHandle drawPage(short page, int size, Colour background, bool antiAlias, const CancelFlag* cancel,
                       bool fitWidth);

    std::unique_ptr<folio::Book> m_book;
    std::unique_ptr<CPixkit> m_installed;
    GlyphFontCache m_fonts;
    double m_pageScale = 0;
    Message m_message;
};
