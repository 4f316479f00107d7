#include "DefaultPrinter.h"

#include "PrintFit.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QAbstractTextDocumentLayout>
#include <QScreen>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QWidget>

#include <memory>

namespace print {

namespace {

// The default printer, or the PDF file asked for, set up as the program
// prints: copies and collation as the printer keeps them.
std::unique_ptr<QPrinter> openPrinter(const PrintTarget& target, const QString& documentName = {})
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!target.pdfFile.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(target.pdfFile);
    } else {
        printer->setPrinterName(QPrinterInfo::defaultPrinter().printerName());
    }
    printer->setDocName(documentName.isEmpty() ? QString::fromUtf8(kDocumentName) : documentName);
    printer->setFullPage(false);
    return printer;
}

void tellFailure(QWidget* parent)
{
    const QString caption = parent ? parent->window()->windowTitle() : QString();
    QMessageBox::warning(parent, caption, QString::fromLatin1(kPrinterFailure));
}

// Starts the document; a printer that does not start it is told about.
bool begin(QPainter& painter, QPrinter& printer, QWidget* parent)
{
    // A printer without a name is no printer at all: Qt would fall back to
    // a file nobody asked for.
    if ((printer.outputFormat() == QPrinter::NativeFormat && printer.printerName().isEmpty())
        || !printer.isValid() || !painter.begin(&printer)) {
        tellFailure(parent);
        return false;
    }
    return true;
}

} // namespace

bool printPictures(const std::vector<QImage>& pictures, QWidget* parent, const PrintTarget& target)
{
    if (pictures.empty())
        return true;
    const std::unique_ptr<QPrinter> printer = openPrinter(target);
    QPainter painter;
    if (!begin(painter, *printer, parent))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The painter's origin is the printable area's top left.
    const QRect printable(QPoint(0, 0), printer->pageRect(QPrinter::DevicePixel).size().toSize());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (i > 0 && !printer->newPage()) {
            printer->abort();
            return false;
        }
        painter.drawImage(fittedRect(pictures[i].size(), printable), pictures[i]);
    }
    return painter.end();
}

bool printDocument(const QTextDocument& document, QWidget* parent, const PrintTarget& target, const QImage& picture,
                   const QString& documentName)
{
    const std::unique_ptr<QPrinter> printer = openPrinter(target, documentName);
    QPainter painter;
    if (!begin(painter, *printer, parent))
        return false;
    // A copy laid out on the printer's pages, page by page.
    const std::unique_ptr<QTextDocument> laidOut(document.clone());
    laidOut->documentLayout()->setPaintDevice(printer.get());
    const QSizeF page = printer->pageRect(QPrinter::DevicePixel).size();
    laidOut->setPageSize(page);
    // The picture is painted over the first page's top, which the text
    // leaves free: the root frame's top margin is the first page's only.
    // The layout takes lengths at the screen's resolution and scales them
    // to the printer's.
    const QRect fitted = picture.isNull() ? QRect() : fittedRect(picture.size(), QRect(QPoint(0, 0), page.toSize()));
    if (!fitted.isEmpty()) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal toLayout = (screen ? screen->logicalDotsPerInchY() : 96.0) / printer->logicalDpiY();
        QTextFrameFormat root = laidOut->rootFrame()->frameFormat();
        root.setTopMargin(root.topMargin() + fitted.height() * toLayout);
        laidOut->rootFrame()->setFrameFormat(root);
    }
    for (int i = 0; i < laidOut->pageCount(); ++i) {
        if (i > 0 && !printer->newPage()) {
            printer->abort();
            return false;
        }
        if (i == 0 && !fitted.isEmpty())
            painter.drawImage(fitted, picture);
        painter.save();
        painter.translate(0, -i * page.height());
        laidOut->drawContents(&painter, QRectF(QPointF(0, i * page.height()), page));
        painter.restore();
    }
    return painter.end();
}

} // namespace print
