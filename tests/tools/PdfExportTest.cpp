// qalora-render's PDF export: a juz drawn again at print resolution, one
// PDF page a mushaf page, each showing its own page as the engine draws it,
// with no text layer; bad requests and unwritable files are refused.

#include "support/PdfRaster.h"

#include "qalora/PdfPages.h"
#include "qalora/Qalora.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int kJuz30 = 582; // its first page; it ends the mushaf at 604
constexpr int kDpi = 100;

struct ToolRun {
    int exitCode;
    QString err;
};

// Puts the data folder in front of the caller's arguments, so the tests list only what they vary.
// The wait is two minutes because an export may draw many pages.
ToolRun render(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(QALORA_RENDER_PATH), QStringList{QStringLiteral("--data"), QStringLiteral(QINDAR_DATA_DIR)} + arguments);
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

// The engine's own drawing of `page` as the export asks for it, brought to
// the raster's resolution.
QImage engineDrawing(Qalora& engine, int page, QRect* onPage)
{
    // The style holds only a pointer to this flag, so it has to outlive the GetPage call; zero
    // lets the drawing run to its end.
    const CancelFlag notCancelled{0};
    const PageStyle style{.width = PdfPages::textWidthPixels(), .footerHeight = 40, .ink = 0, .background = 0xE6FFFF,
                          .barColour = 0xE6EBEB, .level = 1, .markFilter = -1, .colourFilter = -1, .antiAlias = true,
                          .cancel = &notCancelled};
    QDFPageShape_ shape;
    // On failure the null image is the only sign, and onPage keeps whatever the caller had in it.
    // The caller must test the image before using the rectangle.
    if (!engine.GetPage(static_cast<short>(page), 0, style, &shape) || !shape.mainText)
        return {};
    const QImage whole = shape.mainText->image();
    // The last column and row are left out before the size goes to textRect, so the place is
    // worked out for the trimmed drawing.
    const QImage drawn = whole.copy(0, 0, whole.width() - 1, whole.height() - 1);
    const QRect at = PdfPages::textRect(drawn.size());
    // Two resolutions meet here: the bare kDpi is this test's 100 for the raster, PdfPages::kDpi
    // the export's own. The factor turns export pixels into raster pixels.
    const double f = double(kDpi) / PdfPages::kDpi;
    *onPage = QRect(int(at.x() * f), int(at.y() * f), int(at.width() * f), int(at.height() * f));
    // The aspect ratio is ignored because the rectangle's sides were each cut to whole pixels;
    // keeping it could give an image of another size than the rectangle.
    return drawn.convertToFormat(QImage::Format_Grayscale8).scaled(onPage->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

TEST(PdfExport, AJuzIsExportedPageForPage)
{
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("juz30.pdf"));
    const ToolRun run = render({QStringLiteral("--pages"), QStringLiteral("%1-604").arg(kJuz30), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    const PdfFacts facts = pdfFacts(pdf);
    // Both ends count: 604 - 582 + 1 = 23 pages.
    const int pages = 604 - kJuz30 + 1;
    ASSERT_EQ(facts.pages, pages);
    // A5 in points.
    EXPECT_NEAR(facts.pageSize.width(), 148 / 25.4 * 72, 1.0);
    // 148 x 210 mm comes to about 419.5 x 595.3 points, at 25.4 mm and 72 points to the inch; one
    // point of rounding is allowed.
    EXPECT_NEAR(facts.pageSize.height(), 210 / 25.4 * 72, 1.0);
    EXPECT_EQ(pdfText(pdf), QString()) << "the pages are pictures without a text layer";

    const std::vector<QImage> raster = pdfPageImages(pdf, kDpi);
    // Stops the test here if a page is missing, since the loops below index the raster by page.
    ASSERT_EQ(raster.size(), static_cast<std::size_t>(pages));
    QDir().mkpath(QStringLiteral(QINDAR_SCREENS_DIR));
    raster.front().save(QStringLiteral(QINDAR_SCREENS_DIR "/print-exported-page.png"));

    Qalora engine(true, QINDAR_DATA_DIR);
    std::vector<QImage> drawings;
    std::vector<QRect> places;
    // Drawings and places grow together, so index i in both, and in the raster, means page 582 +
    // i. A failed drawing ends the test before its unset rectangle is used.
    for (int i = 0; i < pages; ++i) {
        QRect at;
        drawings.push_back(engineDrawing(engine, kJuz30 + i, &at));
        places.push_back(at);
        ASSERT_FALSE(drawings.back().isNull()) << kJuz30 + i;
    }
    // The drawing against the raster where it should lie, allowing the
    // two a pixel or two of rounding either way.
    auto difference = [&](std::size_t page, std::size_t drawing) {
        // Takes the smallest difference over 25 shifts, from -2 to 2 pixels each way. The piece is
        // cut at the place of the drawing, not of the page, so both images have the same size even
        // when they belong to different pages.
        double best = 255;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                best = std::min(best, meanDifference(raster[page].copy(places[drawing].translated(dx, dy)), drawings[drawing]));
        return best;
    };
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        SCOPED_TRACE(kJuz30 + static_cast<int>(i));
        const double own = difference(i, i);
        EXPECT_LT(own, 10.0) << "the PDF page shows the engine's drawing of its page";
        // Against the neighbours' drawings, which set other words.
        for (std::size_t other : {i - 1, i + 1})
            if (other < drawings.size()) {
                // The bound check covers both ends: for the first page i - 1 wraps round to the
                // largest size_t, and for the last i + 1 equals the size, so neither is looked up.
                // A neighbour must differ more than twice as much as the page's own drawing, which
                // catches pages exported in the wrong order.
                EXPECT_GT(difference(i, other), 2 * own) << "the drawing of page " << kJuz30 + static_cast<int>(other);
            }
        EXPECT_GT(darkShare(raster[i].copy(places[i]), 128), 0.02) << "ink in the text block";
        // The paper's margins beside the text block are bare.
        const QImage margin = raster[i].copy(0, 0, places[i].left() - 3, raster[i].height());
        // The strip runs the full height from the left edge and stops 3 pixels short of the text,
        // one more than the shift allowed above, so rounding can't bring ink into it.
        EXPECT_LT(darkShare(margin, 200), 0.0005);
    }
}

TEST(PdfExport, BadRequestsAndUnwritableFilesAreRefused)
{
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
    // Exit code 2 answers requests refused for their arguments: a reversed range, pages outside 1
    // to 604, one of the two options without the other, or a level out of range. Code 1 is for a
    // sound request whose file can't be created, here because its folder does not exist.
    const struct {
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {{QStringLiteral("--pages"), QStringLiteral("10-9"), QStringLiteral("--pdf"), pdf}, 2},
        {{QStringLiteral("--pages"), QStringLiteral("0-3"), QStringLiteral("--pdf"), pdf}, 2},
        {{QStringLiteral("--pages"), QStringLiteral("600-605"), QStringLiteral("--pdf"), pdf}, 2},
        {{QStringLiteral("--pages"), QStringLiteral("1-2")}, 2},
        {{QStringLiteral("--pdf"), pdf}, 2},
        {{QStringLiteral("--pages"), QStringLiteral("1-2"), QStringLiteral("--pdf"), pdf, QStringLiteral("--level"), QStringLiteral("4")}, 2},
        {{QStringLiteral("--pages"), QStringLiteral("1-2"), QStringLiteral("--pdf"), folder.filePath(QStringLiteral("no/such/folder.pdf"))}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const ToolRun run = render(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_FALSE(run.err.isEmpty());
        // The cases share this path, so a file left by one would also fail those after it.
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

TEST(PdfExport, AFailedExportLeavesTheFileThatWasThere)
{
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("kept.pdf"));
    {
        // The inner scope closes the file, which puts its bytes on disk before the export opens
        // the same path.
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an earlier file");
    }
    Qalora engine(true, QINDAR_DATA_DIR);
    {
        // Page 1 is added first so that there is real output to discard. The object is then
        // destroyed without being finished, and that has to leave the earlier file untouched; the
        // read below comes after the closing brace for this reason.
        PdfPages out(pdf);
        ASSERT_TRUE(out.ok());
        ASSERT_TRUE(out.add(engine, 1, {}));
        EXPECT_FALSE(out.add(engine, 605, {})) << "no such page";
        // Dropped unfinished.
    }
    QFile kept(pdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("an earlier file"));
}

} // namespace
