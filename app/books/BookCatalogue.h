#pragma once
// The books the reader opens: the three fixed books of the tool column (the
// memorisation, tajweed and curriculum books), the manual, and the
// catalogue of the data folder's books, read from the catalogue file that
// lists each book's title, file, narration, contents page, printed-page
// offset and category. Only the books whose files are present are listed,
// so a book compiled later appears once its line is in the file.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace books {

// The main frame's modes that concern books.
enum Mode : int {
    MemorisationMode = 0,
    TajweedMode = 1,
    CurriculumMode = 2,
    QuranMode = 3,
    ChooserMode = 5,
    CatalogueMode = 6,
};

// Whether `mode` shows a book page (fixed or catalogue).
inline bool showsBookPage(int mode)
{
    return mode == MemorisationMode || mode == TajweedMode || mode == CurriculumMode || mode == CatalogueMode;
}

struct FixedBook {
    int mode = 0;
    const char* file = "";
    int indexPage = 0;     // the contents page; 0: the index command does nothing
    const char* narration; // the name of its narration in the timing table
};

// The fixed book of `mode` (0, 1 or 2), or null.
const FixedBook* fixedBook(int mode);

// The manual that the help window shows.
inline constexpr char kManualFile[] = "Manual.sdf";
// The folder of the data folder that holds the books, and its catalogue.
inline constexpr char kBooksFolder[] = "books";
inline constexpr char kCatalogueFile[] = "catalogue.txt";
// The numbers the narration's timing table gives its books, in its order.
inline constexpr int kFirstNarration = 500;
inline constexpr int kLastNarration = 599;

struct CatalogueBook {
    QString file;       // in the books folder
    QString title;
    int narration = 0;  // the narrator book (from kFirstNarration), 0 for none
    int indexPage = 0;  // printed page of the contents
    int pageOffset = 1; // the printed number of file page 1
    int category = 1;   // 1 tajweed, 2 rules, 3 tafseer, 4 curriculum
};

class BookCatalogue {
public:
    // Reads `catalogueFile` (UTF-8, one book a line: file, title, narration,
    // index page, page offset and category separated by tabs; `#` starts a
    // comment) and keeps the books present in `booksFolder`. A missing file
    // is an empty catalogue; a damaged line is left out and told in
    // problems().
    static BookCatalogue read(const QString& catalogueFile, const QString& booksFolder);

    const std::vector<CatalogueBook>& books() const { return m_books; }
    const CatalogueBook* book(int index) const;
    const QStringList& problems() const { return m_problems; }

private:
    std::vector<CatalogueBook> m_books;
    QStringList m_problems;
};

} // namespace books
