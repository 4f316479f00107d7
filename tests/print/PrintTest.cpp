// Printing: where a picture lands on the paper, the printer that cannot
// start a document, PRINT in each layout of the main frame on a real CUPS
// queue (a private cupsd with the cups-pdf backend) or, where the machine
// cannot run one, on Qt's PDF output, and a text document.

#include "PrivateCups.h"

#include "shell/CompiledFontsTest.h"
#include "support/PdfRaster.h"
#include "support/WindowDrag.h"

#include "navigation/GotoPageDlg.h"
#include "print/DefaultPrinter.h"
#include "print/PrintConfirmDialog.h"
#include "print/PrintFit.h"
#include "shell/MainFrame.h"
#include "skins/SkinLibrary.h"
#include "tafseer/TafseerDlg.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <iostream>

namespace {

TEST(PrintConfirmation, IsDraggedByItsTopStripOnly)
{
    print::PrintConfirmDialog dialog(nullptr);
    dialog.move(200, 200);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(support::dragWindow(dialog, {150, 10}, {30, -20}), QPoint(30, -20));
    EXPECT_EQ(support::dragWindow(dialog, {150, 60}, {30, -20}), QPoint());
}

TEST(PrintFit, ThePictureTakesTheLargestSizeThatFitsFromTheTopLeft)
{
    const struct {
        QSize picture;
        QRect printable;
        QRect fitted;
    } cases[] = {
        {{370, 580}, {0, 0, 4760, 6779}, {0, 0, 4324, 6779}},   // as tall as the area
        {{724, 580}, {0, 0, 4760, 6779}, {0, 0, 4760, 3813}},   // as wide as it
        {{100, 100}, {50, 60, 300, 200}, {50, 60, 200, 200}},   // from the area's corner
        {{740, 580}, {0, 0, 740, 580}, {0, 0, 740, 580}},       // the same size
        {{0, 580}, {0, 0, 100, 100}, {}},
        {{100, 100}, {0, 0, 0, 100}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(print::fittedRect(c.picture, c.printable), c.fitted) << c.picture.width() << "x" << c.picture.height();
}

// Closes the next message box that opens while it lives, keeping its
// caption and text.
class MessageWatch {
public:
    MessageWatch() { QTimer::singleShot(0, &m_context, [this] { poll(); }); }
    QString caption;
    QString text;

private:
    void poll()
    {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            caption = box->windowTitle();
            text = box->text();
            box->close();
            return;
        }
        QTimer::singleShot(20, &m_context, [this] { poll(); });
    }
    QObject m_context; // ends the polling with the watch
};

// The frame on the compiled data, printing to the private queue when it
// runs, else to Qt's PDF output. The queue serves the whole suite: the
// CUPS client library keeps the first server it talked to for the process.
class PrintFrame : public CompiledFontsTest {
protected:
    static void SetUpTestSuite()
    {
        CompiledFontsTest::SetUpTestSuite();
        queue() = std::make_unique<PrivateCups>();
        if (!queue()->running())
            std::cout << "[ NOTE     ] no CUPS queue here (" << queue()->why().toStdString()
                      << "): printing to Qt's PDF output instead\n";
    }
    static void TearDownTestSuite()
    {
        queue().reset();
        CompiledFontsTest::TearDownTestSuite();
    }
    static std::unique_ptr<PrivateCups>& queue()
    {
        static std::unique_ptr<PrivateCups> running;
        return running;
    }

    void SetUp() override
    {
        frame = std::make_unique<MainFrame>(shell::defaultSettings(), QStringLiteral(QINDAR_DATA_DIR), skins, 0);
        frame->resize(1280, 800);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        waitForPages();
    }

    // Lets the renderer draw all it was asked for, and paints the view now.
    void waitForPages()
    {
        QApplication::processEvents();
        frame->renderer().waitUntilStopped();
        QApplication::processEvents();
        frame->pageView().repaint();
    }

    // Prints what the frame shows, through PRINT and its confirmation on
    // the queue, or straight to a PDF file; the printed file.
    QString printShown()
    {
        if (!cups.running()) {
            const QString pdf = folder.filePath(QStringLiteral("printed%1.pdf").arg(++m_printed));
            return frame->printShownPages({pdf}) ? pdf : QString();
        }
        const MessageWatch failure;
        confirmNextPrint(true);
        frame->command(cmd::Print);
        EXPECT_EQ(failure.text, QString()) << "the queue's printer starts the document";
        return failure.text.isEmpty() ? cups.waitForPrintedFile() : QString();
    }

    void confirmNextPrint(bool ok)
    {
        QTimer::singleShot(0, frame.get(), [this, ok] { answer(ok); });
    }

    void answer(bool ok)
    {
        if (auto* dialog = qobject_cast<print::PrintConfirmDialog*>(QApplication::activeModalWidget())) {
            dialog->grab().save(QStringLiteral(QINDAR_SCREENS_DIR "/print-confirm.png"));
            QTest::mouseClick(ok ? dialog->okButton() : dialog->cancelButton(), Qt::LeftButton);
            return;
        }
        QTimer::singleShot(20, frame.get(), [this, ok] { answer(ok); });
    }

    // Each printed page shows its picture, scaled to fit from the top left
    // of the printable area: the picture's cream ground marks where it lies.
    void expectPagesShow(const QString& pdf, const std::vector<QImage>& pictures, const char* screenshot)
    {
        ASSERT_FALSE(pdf.isEmpty()) << "nothing was printed";
        const PdfFacts facts = pdfFacts(pdf);
        ASSERT_EQ(facts.pages, static_cast<int>(pictures.size()));
        const std::vector<QImage> pages = pdfPageImages(pdf, 60);
        ASSERT_EQ(pages.size(), pictures.size());
        pages.front().save(QStringLiteral(QINDAR_SCREENS_DIR "/") + QString::fromLatin1(screenshot));
        for (std::size_t i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(i);
            // Anything not white: the cream page and its ink.
            const QRect box = inkBox(pages[i], 253);
            ASSERT_FALSE(box.isEmpty());
            const QSize paper = pages[i].size();
            EXPECT_LT(box.left(), paper.width() / 10) << "from the left of the printable area";
            EXPECT_LT(box.top(), paper.height() / 10) << "from its top";
            const double aspect = double(box.width()) / box.height();
            const double wanted = double(pictures[i].width()) / pictures[i].height();
            EXPECT_NEAR(aspect, wanted, 0.04 * wanted) << "scaled by one factor";
            EXPECT_TRUE(box.width() > paper.width() * 0.8 || box.height() > paper.height() * 0.8) << "as large as fits";
            EXPECT_GT(darkShare(pages[i].copy(box), 100), 0.01) << "the text is printed";
            // Page for picture: closer to its own picture than to the other's.
            const QImage printed = pages[i].copy(box);
            auto against = [&](const QImage& picture) {
                return meanDifference(printed, picture.convertToFormat(QImage::Format_Grayscale8)
                                                   .scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            };
            if (pictures.size() == 2) {
                EXPECT_LT(against(pictures[i]), against(pictures[1 - i]));
            }
            EXPECT_LT(against(pictures[i]), 20.0);
        }
    }

    PrivateCups& cups = *queue();
    QTemporaryDir folder;
    SkinLibrary skins;
    std::unique_ptr<MainFrame> frame;
    int m_printed = 0;
};

TEST_F(PrintFrame, FacingPagesPrintTheRightHandPageThenTheLeftHandOne)
{
    QDir().mkpath(QStringLiteral(QINDAR_SCREENS_DIR));
    frame->pageView().Move(NavigationTarget{positionOfPage(frame->tables(), 4), std::nullopt});
    waitForPages();
    ASSERT_EQ(frame->pageView().layout(), PageView::Full);
    const std::vector<QImage> pictures = frame->pageView().printedPictures();
    ASSERT_EQ(pictures.size(), 2u);
    frame->grab().save(QStringLiteral(QINDAR_SCREENS_DIR "/print-facing-view.png"));
    expectPagesShow(printShown(), pictures, "print-printed-page.png");
}

TEST_F(PrintFrame, TheWidePagePrintsOnePage)
{
    QDir().mkpath(QStringLiteral(QINDAR_SCREENS_DIR));
    frame->command(cmd::WidePage);
    waitForPages();
    const std::vector<QImage> pictures = frame->pageView().printedPictures();
    ASSERT_EQ(pictures.size(), 1u);
    expectPagesShow(printShown(), pictures, "print-printed-wide.png");
}

TEST_F(PrintFrame, TheOneAyaLayoutPrintsNothing)
{
    frame->command(cmd::OneAya);
    waitForPages();
    EXPECT_TRUE(frame->pageView().printedPictures().empty());
    EXPECT_TRUE(frame->printShownPages({folder.filePath(QStringLiteral("none.pdf"))})) << "nothing to print is no failure";
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("none.pdf"))));
}

TEST_F(PrintFrame, CancellingTheConfirmationPrintsNothing)
{
    const int before = cups.running() ? cups.jobsEverGiven() : 0;
    confirmNextPrint(false);
    frame->command(cmd::Print);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    if (cups.running()) {
        EXPECT_EQ(cups.jobsEverGiven(), before);
    }
}

TEST_F(PrintFrame, ATextDocumentPrintsOnThePrintersPages)
{
    QTextDocument document;
    QString html;
    for (int i = 0; i < 120; ++i)
        html += QStringLiteral("<p style='font-size:20pt'>Line %1 of the printed text</p>").arg(i + 1);
    document.setHtml(html);
    QString pdf;
    if (cups.running()) {
        ASSERT_TRUE(print::printDocument(document, frame.get()));
        pdf = cups.waitForPrintedFile();
    } else {
        pdf = folder.filePath(QStringLiteral("text.pdf"));
        ASSERT_TRUE(print::printDocument(document, frame.get(), {pdf}));
    }
    ASSERT_FALSE(pdf.isEmpty());
    const PdfFacts facts = pdfFacts(pdf);
    EXPECT_GT(facts.pages, 2) << "the lines run over several pages";
    for (const QImage& page : pdfPageImages(pdf, 40))
        EXPECT_GT(darkShare(page, 128), 0.002);
}

// The floating tafseer window prints the explained ayas as the engine draws
// them at the top left of the first page, as wide as the printable area,
// and the shown text below them.
TEST_F(PrintFrame, TheTafseerWindowPrintsTheExplainedAyasAboveItsText)
{
    if (!cups.running())
        GTEST_SKIP() << "the tafseer window prints on the default printer, and there is no queue here";
    CTafseerDlg window(*frame, CTafseerDlg::Floating, 2, 255, frame.get());
    window.show();
    waitForPages();
    ASSERT_FALSE(window.shownText().isEmpty());
    const MessageWatch failure;
    ASSERT_TRUE(window.printText());
    EXPECT_EQ(failure.text, QString());
    const QString pdf = cups.waitForPrintedFile();
    ASSERT_FALSE(pdf.isEmpty());
    const std::vector<QImage> pages = pdfPageImages(pdf, 60);
    ASSERT_FALSE(pages.empty());
    const QImage& page = pages.front();
    QDir().mkpath(QStringLiteral(QINDAR_SCREENS_DIR));
    page.save(QStringLiteral(QINDAR_SCREENS_DIR "/print-tafseer.png"));
    // The picture's cream ground is the first thing that is not white.
    const QRect box = inkBox(page, 253);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_LT(box.left(), page.width() / 10);
    EXPECT_LT(box.top(), page.height() / 10);
    const int pictureHeight = box.width() * 760 / 1000;
    const QRect ayas(box.left(), box.top(), box.width(), pictureHeight);
    const QRect text(box.left(), ayas.bottom() + 1, box.width(), box.bottom() - ayas.bottom());
    ASSERT_GT(text.height(), 0) << "text below the ayas";
    EXPECT_GT(darkShare(page.copy(ayas), 100), 0.01) << "the ayas are drawn";
    EXPECT_GT(darkShare(page.copy(text), 100), 0.002) << "the text is printed below them";
}

TEST_F(PrintFrame, SaveAsPdfWritesTheChosenPagesAsTheViewColoursThem)
{
    const QString pdf = folder.filePath(QStringLiteral("pages.pdf"));
    QString error;
    ASSERT_TRUE(frame->exportPdf(3, 5, pdf, &error)) << error.toStdString();
    EXPECT_EQ(pdfFacts(pdf).pages, 3);
    EXPECT_EQ(pdfText(pdf), QString());
    const std::vector<QImage> pages = pdfPageImages(pdf, 40);
    ASSERT_EQ(pages.size(), 3u);
    for (const QImage& page : pages)
        EXPECT_GT(darkShare(page, 128), 0.01);
    // The tajweed colours follow the view: without its marks the words are
    // drawn in ink alone.
    const QString plain = folder.filePath(QStringLiteral("plain.pdf"));
    frame->command(cmd::TajweedMarks);
    ASSERT_FALSE(frame->pageView().tajweedMarks());
    ASSERT_TRUE(frame->exportPdf(3, 3, plain, &error)) << error.toStdString();
    // The coloured pixels of a file's first page, drawn in colour.
    auto colouredPixels = [](const QString& file) {
        const QTemporaryDir d;
        QProcess p;
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"), QStringLiteral("1"),
                                             QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), file,
                                             d.filePath(QStringLiteral("c"))});
        p.waitForFinished(60000);
        const QImage colour(d.filePath(QStringLiteral("c-1.png")));
        int coloured = 0;
        for (int y = 0; y < colour.height(); ++y)
            for (int x = 0; x < colour.width(); ++x) {
                const QColor c = colour.pixelColor(x, y);
                coloured += c.saturation() > 120 && c.value() < 230;
            }
        return coloured;
    };
    // Only the aya markers keep their colour in plain text.
    EXPECT_GT(colouredPixels(pdf), 2 * colouredPixels(plain)) << "tajweed colours";
    EXPECT_FALSE(frame->exportPdf(1, 1, QStringLiteral("/no/such/folder/x.pdf"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(DefaultPrinter, APrinterThatCannotStartTellsTheReader)
{
    // No CUPS server answers here, nor the suite's stopped one: there is no
    // default printer.
    const QTemporaryDir nowhere;
    qputenv("CUPS_SERVER", nowhere.filePath(QStringLiteral("no.sock")).toLocal8Bit());
    QWidget frame;
    frame.setWindowTitle(QStringLiteral("مصحف قندار"));
    QImage picture(40, 60, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const struct {
        const char* name;
        print::PrintTarget target;
    } cases[] = {
        {"no default printer", {}},
        {"a file that cannot be written", {QStringLiteral("/no/such/folder/out.pdf")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const MessageWatch watch;
            EXPECT_FALSE(print::printPictures({picture}, &frame, c.target));
            EXPECT_EQ(watch.text, QStringLiteral("Printer wouldn't initalize"));
            EXPECT_EQ(watch.caption, frame.windowTitle());
        }
        const MessageWatch watch;
        QTextDocument document(QStringLiteral("نص"));
        EXPECT_FALSE(print::printDocument(document, &frame, c.target));
        EXPECT_EQ(watch.text, QStringLiteral("Printer wouldn't initalize"));
    }
    qunsetenv("CUPS_SERVER");
}

} // namespace
