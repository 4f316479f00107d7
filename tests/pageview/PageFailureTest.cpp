// A page that the renderer cannot draw: the page view shows why in the page
// area, and stops once a page draws again.

#include "support/DataFolder.h"

#include "navigation/QuranTables.h"
#include "pageview/PageView.h"
#include "skins/SkinLibrary.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// What the view asks of the program, with nothing reciting.
class QuietHost : public PageViewHost {
public:
    bool reciting() const override { return false; }
    long recitationAyaId() const override { return -1; }
    void clearRecitationAyaId() override {}
    void selectRecitationAya(long, long) override {}
    bool readerStops(long) const override { return true; }
    bool startsWithBasmala() const override { return false; }
    std::pair<int, int> ayaOfId(long) const override { return {1, 1}; }
    QImage frameImage(const QString& baseName, QSize size) const override { return m_skins.frame(baseName, size); }
    const QuranTables& tables() const override { return m_tables; }
    const SkinLibrary& skins() const override { return m_skins; }
    bool recitationBusy() const override { return false; }
    void focusToolColumn() override {}
    std::optional<QString> plainAyaText(int, int) override { return std::nullopt; }

private:
    QuranTables m_tables;
    SkinLibrary m_skins;
};

long firstId(int sura, int aya)
{
    return Qalora::sm_IyaTabel[static_cast<std::size_t>(Qalora::flatAya(sura, aya))] + 1;
}

// Lets the worker finish and the view take what it was told.
void settle(MTSQTEngine& renderer)
{
    renderer.waitUntilStopped();
    QApplication::processEvents();
}

// The dark pixels of a band across the middle of the view, as painted now.
int inkedPixels(PageView& view)
{
    const QImage shot = view.grab().toImage();
    int inked = 0;
    for (int y = shot.height() / 2 - 20; y < shot.height() / 2 + 20; ++y)
        for (int x = 0; x < shot.width(); ++x)
            inked += qGray(shot.pixel(x, y)) < 128;
    return inked;
}

TEST(PageFailure, TheViewSaysWhyItsPageIsMissingUntilAPageDraws)
{
    const DataFolder folder(DataFolderSpec::standard());
    folder.loseMainText(3);
    MTSQTEngine renderer(folder.path(), firstId);
    // The program's dialog font, as start-up adds it.
    QFontDatabase::addApplicationFont(QStringLiteral(QINDAR_DATA_DIR "/Qindar Dialog.ttf"));
    QuietHost host;
    PageView view(renderer, host, PageView::Options{});
    view.resize(900, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    settle(renderer);
    ASSERT_TRUE(view.failure().isEmpty()) << "pages 1 and 2 draw";

    view.moveTo(PageView::Position{2, 3, 1, 1});
    settle(renderer);
    ASSERT_EQ(view.lastRequest().page, 3);
    EXPECT_NE(view.failure().indexOf(QStringLiteral("Pages.qdf")), -1) << view.failure().toStdString();
    EXPECT_EQ(view.failure().toStdString(), renderer.lastError());
    EXPECT_GT(inkedPixels(view), 50) << "a line is written across the middle of the page area";
    const QString screens = QStringLiteral(QINDAR_SCREENS_DIR);
    ASSERT_TRUE(QDir().mkpath(screens));
    EXPECT_TRUE(view.grab().save(screens + QStringLiteral("/controls-page-error.png")));

    view.moveTo(PageView::Position{2, 5, 1, 1});
    settle(renderer);
    view.grab();
    EXPECT_TRUE(view.failure().isEmpty()) << "pages 5 and 6 draw";
}

} // namespace
