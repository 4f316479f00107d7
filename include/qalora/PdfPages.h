#pragma once
// PdfPages: pages of the mushaf drawn again by the engine at print
// resolution, 300 dots an inch at the page's printed size, and written to a
// PDF file, one PDF page a mushaf page. The pages are pictures only: the
// file has no text layer, since the drawn glyphs carry no aya text that a
// reader could search or copy.

#include "qalora/Export.h"
#include "qalora/Qalora.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>

class QPainter;
class QPdfWriter;
class QSaveFile;

class QALORA_API PdfPages {
public:
    static constexpr int kDpi = 300;
    // The printed page, A5 (148 × 210 mm), and its text block's width.
    static constexpr double kPageWidthMm = 148;
    static constexpr double kPageHeightMm = 210;
    static constexpr double kTextWidthMm = 112;

    // How the pages are drawn: the tajweed level (0 plain, 1 colours and
    // marks, 2 and 3 also the tajweed bar), the masks and the ink
    // (0x00BBGGRR).
    struct Style {
        char level = 1;
        short markFilter = -1;
        short colourFilter = -1;
        std::uint32_t ink = 0;
    };

    // Opens `path` for writing; ok() tells whether it could be opened. The
    // file takes the place of what was at the path only when finish()
    // succeeds; dropped unfinished, it leaves that as it was.
    explicit PdfPages(const QString& path, const QString& title = QString());
    ~PdfPages();
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    bool ok() const { return m_open; }
    // Draws `page` (1-604) with `engine` on a new PDF page; false, with
    // nothing added, when the engine has no such page. May throw the
    // engine's FileException on damaged data.
    bool add(Qalora& engine, short page, const Style& style);
    int pageCount() const { return m_pages; }
    // Ends the file; false when it could not be written whole. A file to
    // which no page was added holds one blank page.
    bool finish();

    // The pixel width the engine draws a page's text at, and where a drawn
    // text block of `size` goes on the page, in dots.
    static int textWidthPixels();
    static QRect textRect(QSize size);

private:
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    bool m_open = false;
    int m_pages = 0;
};
