// Opening a book and the tables that the book windows ask for.

#include "folio/Folio.h"

#include "Book.h"

#include "pixkit/StoredBlock.h"

Folio::Folio() = default;
Folio::~Folio() = default;

namespace {

// A font that fails to decompress raises the corruption error, which abandons the whole opening
// rather than leaving one font out.
void installFonts(folio::Book& book, CPixkit& installed)
{
    for (std::size_t i = 0; i < book.fontFiles.size(); ++i) {
        const folio::PictureItem& stored = book.fontFiles[i];
        if (stored.size == 0)
            continue;
        ByteBlock font(book.file->read(stored.offset, stored.size));
        if (DecompressHandle(font, storedkind::kFontKind, storedkind::kFontPrefix) != 0)
            book.file->corrupt("the stored block of font " + std::to_string(i) + " is damaged");
        installed.installFont(font);
    }
}

} // namespace

// Returns 0 or an error code. The previous book is closed before the new file is tried, so after a
// failure no book is open and the getters give zero, null or empty results.
long Folio::setFile(const char* fileName, bool withFonts)
{
    // The drawing fonts go before the installed fonts they were loaded from.
    m_fonts.clear();
    m_book.reset();
    m_installed.reset();
    m_pageScale = 0;
    long error = 0;
    std::unique_ptr<folio::BookFile> file = folio::BookFile::open(fileName, &error);
    if (!file)
        return error;
    try {
        std::unique_ptr<folio::Book> book = folio::readBook(std::move(file));
        if (withFonts) {
            // The fonts are collected in a local object, so an exception halfway through releases
            // them and leaves the members empty.
            auto installed = std::make_unique<CPixkit>();
            installFonts(*book, *installed);
            m_installed = std::move(installed);
        }
        // The book becomes current only once its tables and any requested fonts have loaded.
        m_book = std::move(book);
    } catch (const FileException& e) {
        // A read that runs out of data is reported as a corrupt file, so callers need not handle
        // the two apart.
        return e.code() == FileException::kEndOfFile ? FileException::kCorruptFile : e.code();
    }
    return 0;
}

short Folio::getNoOfPages() const
{
    return m_book ? static_cast<short>(m_book->pageCount()) : 0;
}

std::string Folio::getComment() const
{
    return m_book ? m_book->comment : std::string();
}

// Pages count from 1, so page 1 is entry 0. The pointer leads into the open book's own table and
// is dead once setFile runs again.
const LinkPage* Folio::getpageLinks(short page) const
{
    if (!m_book || !m_book->hasLinks || page < 1 || page > m_book->pageCount())
        return nullptr;
    return &m_book->links[static_cast<std::size_t>(page - 1)];
}

std::int32_t Folio::pageWidth() const
{
    return m_book ? m_book->pageWidth : 0;
}

std::int32_t Folio::pageHeight() const
{
    return m_book ? m_book->pageHeight : 0;
}

std::vector<std::string> Folio::fontNames() const
{
    return m_book ? m_book->fontNames : std::vector<std::string>();
}

std::vector<std::int32_t> Folio::pictureSizes() const
{
    // Empty pictures keep their 0 in the list, so that an index here is still the picture number
    // that blocks use.
    std::vector<std::int32_t> sizes;
    if (m_book)
        for (const folio::PictureItem& p : m_book->pictures)
            sizes.push_back(p.size);
    return sizes;
}
