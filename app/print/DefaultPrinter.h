#pragma once
// The program's one way to the printer: pictures or a text document printed
// on the default printer without a print dialog, one document named
// kDocumentName. A printer that cannot start the document gets the message
// "Printer wouldn't initalize" over `parent`, captioned with its window's
// title. The page view's PRINT and the tafseer window's print both come
// here.

#include <QImage>
#include <QString>

#include <vector>

class QTextDocument;
class QWidget;

namespace print {

inline constexpr const char* kPrinterFailure = "Printer wouldn't initalize";

// Where a document goes: the default printer, or Qt's own PDF output to
// `pdfFile` when one is named (printing to a file).
struct PrintTarget {
    QString pdfFile;
};

// Prints each picture on a page of its own, scaled to the printable area
// (see fittedRect). No pictures print nothing and succeed. False when the
// printer could not start the document (after the message) or a page
// could not be started (the document is then aborted).
bool printPictures(const std::vector<QImage>& pictures, QWidget* parent, const PrintTarget& target = {});

// Prints a text document laid out on the printer's pages; a `picture`
// that is not null comes first, at the top left of the first page, scaled
// as fittedRect scales it, and the text starts below it. The print queue
// shows `documentName`, kDocumentName when it is empty.
bool printDocument(const QTextDocument& document, QWidget* parent, const PrintTarget& target = {},
                   const QImage& picture = {}, const QString& documentName = {});

} // namespace print
