// The recitation as the reader sees it, on the compiled data: a click
// selects the segment under it, NEXTAYA and PREVAYA step the selection, and
// the page view follows the player's notifications (posted to the frame as
// the player posts them) across the pages of every layout.

#include "CompiledFontsTest.h"
#include "commands/CommandTable.h"
#include "navigation/GotoPageDlg.h"
#include "pageview/NavigationBar.h"
#include "shell/MainFrame.h"
#include "shell/Strings.h"
#include "skins/FlatButton.h"
#include "skins/SkinLibrary.h"

#include "voxline/TableReader.h"
#include "voxline/VoxlineEvent.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const TableReader& table()
{
    static const TableReader reader(QINDAR_DATA_DIR);
    return reader;
}

long idOf(int sura, int aya)
{
    return table().GetId(sura, aya);
}

// The first id of the first aya that begins on `page`.
long firstIdOnPage(int page)
{
    return Qalora::getFirstSectionId(static_cast<short>(page)) + 1;
}

class Recitation : public CompiledFontsTest {
protected:
    void SetUp() override { open(shell::defaultSettings()); }

    void open(shell::Settings settings)
    {
        // Reciters that are not installed: empty folders.
        settings.reciterFolder501 = reciters.filePath(QStringLiteral("501")).toStdString();
        settings.reciterFolder502 = reciters.filePath(QStringLiteral("502")).toStdString();
        QDir(reciters.path()).mkpath(QStringLiteral("501"));
        frame.reset();
        frame = std::make_unique<MainFrame>(settings, QStringLiteral(QINDAR_DATA_DIR), skins, 0);
        frame->resize(1280, 800);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        settle();
    }

    PageView& view() { return frame->pageView(); }

    void goToPage(int page) { view().Move(NavigationTarget{positionOfPage(frame->tables(), page), std::nullopt}); }

    // Lets the renderer draw all it was asked for, and paints the view now.
    void settle()
    {
        QApplication::processEvents();
        frame->renderer().waitUntilStopped();
        QApplication::processEvents();
        view().repaint();
    }

    // The player's notification, delivered as the player delivers it.
    void notify(int code, long value = 0)
    {
        QCoreApplication::postEvent(frame.get(), new VoxlineEvent(code, value));
        QCoreApplication::sendPostedEvents(frame.get(), VoxlineEvent::kType);
        settle();
    }

    void click(QPoint at)
    {
        QTest::mouseClick(&view(), Qt::LeftButton, {}, at);
        settle();
    }

    // Where to click on the first line of segment `id`: a little above the
    // middle of the line that the highlight draws under its text. The
    // selection is put back as it was.
    QPoint pointOn(long id)
    {
        const long before = frame->recitationAyaId();
        frame->selectRecitationAya(id, id);
        settle();
        const std::vector<QLine> lines = view().highlightLines();
        frame->selectRecitationAya(before, before);
        settle();
        if (lines.empty())
            return {};
        const QLine first = lines.front();
        return QPoint((first.x1() + first.x2()) / 2, first.y1() - static_cast<int>(10 * view().scale()));
    }

    // The red pixels of the view as painted now: the facing layout's highlight.
    int redPixels()
    {
        const QImage shot = view().grab().toImage();
        int red = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                red += shot.pixel(x, y) == qRgb(255, 0, 0);
        return red;
    }

    void saveScreen(const char* name)
    {
        QDir().mkpath(QStringLiteral(QINDAR_SCREENS_DIR));
        ASSERT_TRUE(view().grab().save(QStringLiteral(QINDAR_SCREENS_DIR "/%1").arg(QString::fromLatin1(name))));
    }

    // Whether PLAY shows the skin of `base`.
    bool playLooksLike(const char* base)
    {
        CFlatButton* play = frame->button(cmd::Play);
        CFlatButton model(skins, QString::fromLatin1(base), cmd::Play, nullptr);
        model.resize(play->size());
        model.setEnabled(play->isEnabled());
        return play->grab().toImage().convertToFormat(QImage::Format_RGB32)
               == model.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir reciters;
    SkinLibrary skins;
    std::unique_ptr<MainFrame> frame;
};

TEST_F(Recitation, AClickSelectsTheSegmentAndASecondClickClearsIt)
{
    struct Case {
        const char* name;
        int layout; // a tool command
        int page;
        long clicked;  // the id under the click
        long selected; // the segment's first id
        bool onTheOddPage;
    };
    const long verse282 = idOf(2, 282);
    const auto lastOf282 = table().GetIdRange(2, 282, 282)->last;
    const Case cases[] = {
        {"wide page", cmd::WidePage, 3, idOf(2, 7), idOf(2, 7), false},
        {"one aya of several ids, at its first", cmd::WidePage, 48, verse282, verse282, false},
        {"facing pages, the right-hand page", cmd::FullPage, 3, idOf(2, 8), idOf(2, 8), true},
        {"facing pages, the left-hand page", cmd::FullPage, 4, firstIdOnPage(4), firstIdOnPage(4), false},
        {"facing pages, an aya of several ids at its last", cmd::FullPage, 48, lastOf282, verse282, false},
        {"one aya, the page's first", cmd::OneAya, 3, idOf(2, 6), idOf(2, 6), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Entering the one-aya layout shows the page's first aya.
        goToPage(c.page);
        frame->command(c.layout);
        settle();
        ASSERT_EQ(frame->recitationAyaId(), -1);
        // The place of the clicked id: its own line, when it is no segment's first.
        const QPoint at = pointOn(c.clicked);
        ASSERT_FALSE(at.isNull()) << "the id is on the page shown";

        click(at);
        EXPECT_EQ(frame->recitationAyaId(), c.selected);
        ASSERT_FALSE(view().highlightLines().empty());
        const auto [sura, aya] = frame->ayaOfId(c.selected);
        if (c.onTheOddPage)
            EXPECT_TRUE(view().navigationBar().suraLabel().endsWith(QStringLiteral(" - %1").arg(sura)));
        else
            EXPECT_EQ(view().navigationBar().suraIndex(), sura - 1);
        EXPECT_EQ(view().position().sura, sura) << aya;

        click(at);
        EXPECT_EQ(frame->recitationAyaId(), -1) << "the same segment again";
        EXPECT_TRUE(view().highlightLines().empty());
    }
}

TEST_F(Recitation, AClickBesideTheTextSelectsNothing)
{
    click(QPoint(5, view().height() / 2)); // the facing layout's left edge
    EXPECT_EQ(frame->recitationAyaId(), -1);
    frame->command(cmd::WidePage);
    settle();
    click(QPoint(view().width() / 2, 3)); // above the frame
    EXPECT_EQ(frame->recitationAyaId(), -1);
}

TEST_F(Recitation, TheHighlightIsDrawnOnThePageItsAyaIsOn)
{
    // Facing pages 3 and 4: a red line under a selection on either page.
    goToPage(3);
    settle();
    EXPECT_EQ(redPixels(), 0);
    for (long id : {idOf(2, 6), firstIdOnPage(4)}) {
        frame->selectRecitationAya(id, id);
        settle();
        EXPECT_GT(redPixels(), 20) << id;
    }
    // An aya on neither page: nothing drawn.
    frame->selectRecitationAya(idOf(3, 1), idOf(3, 1));
    settle();
    EXPECT_EQ(redPixels(), 0);
    EXPECT_TRUE(view().highlightLines().empty());

    // The wide page marks its lines in exclusive-or: the page changes under them.
    frame->command(cmd::WidePage);
    goToPage(3);
    settle();
    const QImage plain = view().grab().toImage();
    frame->selectRecitationAya(idOf(2, 6), idOf(2, 6));
    settle();
    ASSERT_FALSE(view().highlightLines().empty());
    const QLine line = view().highlightLines().front();
    const QPoint middle = (line.p1() + line.p2()) / 2;
    EXPECT_NE(view().grab().toImage().pixel(middle), plain.pixel(middle));
    saveScreen("recitation-wide-highlight.png");
}

TEST_F(Recitation, ASelectionBelowTheVisiblePartScrollsIntoView)
{
    frame->command(cmd::WidePage);
    goToPage(3);
    settle();
    ASSERT_EQ(view().scrollOffset(), 0);
    // 2:16 closes page 3, under the wide page's visible part.
    frame->selectRecitationAya(idOf(2, 15), idOf(2, 15));
    frame->command(cmd::NextAya);
    settle();
    ASSERT_EQ(frame->recitationAyaId(), idOf(2, 16));
    EXPECT_GT(view().scrollOffset(), 0);
    view().repaint();
    ASSERT_FALSE(view().highlightLines().empty());
    const int visibleBottom = view().height() / 2 + static_cast<int>(290 * view().scale());
    for (const QLine& line : view().highlightLines()) {
        EXPECT_GT(line.y1(), 0);
        EXPECT_LT(line.y1(), visibleBottom);
    }
}

TEST_F(Recitation, ADimmedRecitationShowsItsSegmentInFullColour)
{
    // Dark pixels of the view in rows [top, bottom).
    auto darkIn = [this](int top, int bottom) {
        const QImage shot = view().grab().toImage();
        int dark = 0;
        for (int y = std::max(0, top); y < std::min(bottom, shot.height()); ++y)
            for (int x = 0; x < shot.width(); ++x)
                dark += qGray(shot.pixel(x, y)) < 80;
        return dark;
    };
    shell::Settings settings = shell::defaultSettings();
    settings.dimWhileReciting = true;
    open(settings);
    goToPage(3);
    settle();
    // 2:6 opens page 3: its lines are near the top.
    const QPoint on = pointOn(idOf(2, 6));
    ASSERT_FALSE(on.isNull());
    const int band = static_cast<int>(60 * view().scale());
    const int below = on.y() + 4 * band;
    ASSERT_GT(darkIn(below, view().height()), 1000) << "the page's text, not dimmed";

    frame->selectRecitationAya(idOf(2, 6), idOf(2, 6));
    notify(VoxlineEvent::kStarted);
    notify(VoxlineEvent::kRangeDone, idOf(2, 6));
    EXPECT_TRUE(view().highlightLines().empty()) << "no lines: the segment's own colours";
    EXPECT_EQ(redPixels(), 0);
    EXPECT_LT(darkIn(below, view().height()), 50) << "the rest of the page dimmed";
    EXPECT_GT(darkIn(on.y() - band, on.y() + band), 200) << "the segment in full colour";
    saveScreen("recitation-dimmed.png");
}

TEST_F(Recitation, NextAndPreviousAyaStepTheSelection)
{
    struct Case {
        const char* name;
        int command;
        long from; // −1: nothing selected, on page 3
        long to;   // −1: nothing changes
        int page;  // the page shown after, in the wide layout
    };
    const Case cases[] = {
        {"from the page's first aya", cmd::NextAya, -1, idOf(2, 7), 3},
        {"onto the next page", cmd::NextAya, idOf(2, 5), idOf(2, 6), 3},
        {"over the ids of one aya", cmd::NextAya, idOf(2, 282), idOf(2, 283), 49},
        {"into the next sura", cmd::NextAya, idOf(2, 286), idOf(3, 1), 50},
        {"not past the last aya", cmd::NextAya, idOf(114, 6), idOf(114, 6), 604},
        {"back over the ids of one aya", cmd::PreviousAya, idOf(2, 283), idOf(2, 282), 48},
        {"back onto the page before", cmd::PreviousAya, idOf(2, 6), idOf(2, 5), 2},
        {"not before the first aya", cmd::PreviousAya, idOf(1, 1), idOf(1, 1), 1},
    };
    frame->command(cmd::WidePage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int page = 3;
        if (c.from >= 0) {
            const auto [sura, aya] = frame->ayaOfId(c.from);
            short p = 0;
            short line = 0;
            Qalora::getIyaInfo(static_cast<short>(sura), static_cast<short>(aya), &p, &line);
            page = p;
        }
        goToPage(page);
        if (c.from >= 0)
            frame->selectRecitationAya(c.from, c.from);
        frame->command(c.command);
        settle();
        EXPECT_EQ(frame->recitationAyaId(), c.to);
        EXPECT_EQ(view().position().page, c.page);
        EXPECT_FALSE(view().highlightLines().empty());
    }
}

// The layouts the recitation follows, and how each shows a page.
struct LayoutCase {
    const char* name;
    int command;
    bool hints;
};

const LayoutCase kLayouts[] = {
    {"wide page", cmd::WidePage, false},
    {"full page with hints", cmd::FullPage, true},
    {"facing pages", cmd::FullPage, false},
    {"one aya", cmd::OneAya, false},
};

TEST_F(Recitation, ThePageFollowsTheReciterInEveryLayout)
{
    // 2:5 ends page 2; 2:6 opens page 3, which shows in every layout
    // beside page 4, whose first aya follows on in the facing layout.
    for (const LayoutCase& l : kLayouts) {
        SCOPED_TRACE(l.name);
        open(shell::defaultSettings());
        frame->command(l.command);
        if (l.hints)
            frame->command(cmd::Hints);
        goToPage(2);
        frame->selectRecitationAya(idOf(2, 5), idOf(2, 5));
        settle();
        const std::vector<QLine> before = view().highlightLines();

        notify(VoxlineEvent::kStarted);
        ASSERT_TRUE(frame->reciting());
        EXPECT_FALSE(view().navigationBar().controlsEnabled());
        EXPECT_FALSE(frame->button(cmd::Index)->isEnabled());
        EXPECT_TRUE(frame->button(cmd::Play)->isEnabled());
        EXPECT_TRUE(frame->button(cmd::Stop)->isEnabled());
        EXPECT_EQ(frame->cursor().shape(), Qt::BusyCursor);

        // 2:5 is done: on with 2:6, on page 3.
        notify(VoxlineEvent::kRangeDone, idOf(2, 6));
        EXPECT_EQ(frame->recitationAyaId(), idOf(2, 6));
        if (l.command == cmd::OneAya) {
            EXPECT_EQ(view().position().sura, 2);
            EXPECT_EQ(view().position().aya, 6);
            EXPECT_EQ(view().currentPage(), 3);
            ASSERT_TRUE(view().recitedImage()) << "the segment drawn by the view";
            EXPECT_TRUE(view().highlightLines().empty()) << "the image is the segment";
            saveScreen("recitation-one-aya.png");
        } else {
            EXPECT_EQ(view().position().page, 3);
            ASSERT_FALSE(view().highlightLines().empty());
            EXPECT_NE(view().highlightLines(), before);
        }

        // On segment by segment, as the player goes, to the first aya of
        // page 4: only the facing pages show it beside page 3.
        const long onPage4 = firstIdOnPage(4);
        for (int step = 0; step < 20 && frame->recitationAyaId() < onPage4; ++step) {
            notify(VoxlineEvent::kRangeDone, view().segmentEnd(frame->recitationAyaId()) + 1);
            if (frame->recitationAyaId() < onPage4) {
                EXPECT_EQ(view().currentPage(), 3);
            }
        }
        ASSERT_EQ(frame->recitationAyaId(), onPage4);
        if (l.command == cmd::FullPage && !l.hints)
            EXPECT_EQ(view().position().page, 3) << "page 4 is shown beside page 3";
        else
            EXPECT_EQ(view().currentPage(), 4);
    }
}

TEST_F(Recitation, TheEndOfTheQuranStopsAndClears)
{
    frame->selectRecitationAya(idOf(114, 6), idOf(114, 6));
    notify(VoxlineEvent::kStarted);
    ASSERT_TRUE(frame->reciting());
    notify(VoxlineEvent::kSuraDone, 115);
    EXPECT_FALSE(frame->reciting());
    EXPECT_EQ(frame->recitationAyaId(), -1);
    EXPECT_TRUE(view().highlightLines().empty());
    EXPECT_TRUE(playLooksLike("PLAY"));
}

TEST_F(Recitation, ANewSuraStartsAtItsFirstAyaAfterTheBasmala)
{
    shell::Settings settings = shell::defaultSettings();
    settings.basmala = true;
    open(settings);
    frame->command(cmd::OneAya);
    frame->selectRecitationAya(idOf(2, 286), idOf(2, 286));
    notify(VoxlineEvent::kStarted);
    notify(VoxlineEvent::kSuraDone, 3);
    EXPECT_EQ(frame->recitationAyaId(), idOf(3, 1));
    EXPECT_EQ(view().position().sura, 3);
    EXPECT_EQ(view().position().aya, 1);
    EXPECT_TRUE(view().basmalaPending());
    ASSERT_TRUE(view().recitedImage());
    const int basmalaHeight = view().recitedImage()->height();
    notify(VoxlineEvent::kBasmalaDone);
    EXPECT_FALSE(view().basmalaPending());
    ASSERT_TRUE(view().recitedImage());
    EXPECT_NE(view().recitedImage()->height(), basmalaHeight) << "the aya in place of the basmala";
}

TEST_F(Recitation, StoppingEnablesTheControlsAndKeepsTheHighlight)
{
    goToPage(3);
    frame->selectRecitationAya(idOf(2, 6), idOf(2, 6));
    notify(VoxlineEvent::kStarted);
    notify(VoxlineEvent::kRangeDone, idOf(2, 7));
    saveScreen("recitation-facing-highlight.png");

    // Pause and resume keep the recitation where it is.
    frame->command(cmd::Play);
    EXPECT_TRUE(frame->paused());
    EXPECT_TRUE(playLooksLike("PLAY"));
    frame->command(cmd::Play);
    EXPECT_FALSE(frame->paused());
    EXPECT_TRUE(playLooksLike("PAUSE"));
    EXPECT_EQ(frame->recitationAyaId(), idOf(2, 7));

    notify(VoxlineEvent::kStopped);
    EXPECT_FALSE(frame->reciting());
    EXPECT_EQ(frame->recitationAyaId(), idOf(2, 7));
    EXPECT_FALSE(view().highlightLines().empty());
    EXPECT_GT(redPixels(), 20);
    EXPECT_TRUE(view().navigationBar().controlsEnabled());
    for (int id = cmd::Index; id <= cmd::Options; ++id)
        EXPECT_EQ(frame->button(id)->isEnabled(), cmd::enabled(id, frame->commandState())) << id;
    EXPECT_TRUE(playLooksLike("PLAY"));
    EXPECT_EQ(frame->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Recitation, PlayWithoutAReciterSaysWhyInOneLine)
{
    const QString usual = frame->button(cmd::Play)->toolTip();
    frame->selectRecitationAya(idOf(1, 3), idOf(1, 3));
    frame->command(cmd::Play);
    const QString told = frame->button(cmd::Play)->toolTip();
    EXPECT_TRUE(told.startsWith(shell::text(shell::kRecitationFailed))) << told.toStdString();
    EXPECT_GT(told.size(), shell::text(shell::kRecitationFailed).size()) << "with the player's reason";
    EXPECT_FALSE(told.contains(u'\n'));
    EXPECT_NE(told, usual);
    // The reader can go on: nothing recites, the segment stays selected.
    EXPECT_FALSE(frame->reciting());
    EXPECT_EQ(frame->recitationAyaId(), idOf(1, 3));
    EXPECT_TRUE(playLooksLike("PLAY"));
    EXPECT_TRUE(frame->button(cmd::NextAya)->isEnabled());
}

} // namespace
