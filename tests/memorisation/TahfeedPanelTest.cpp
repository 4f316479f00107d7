// The memorisation panel in the reader: the frame opens it over the page
// with the tool buttons held, the panel follows the chosen aya, its exercise
// runs on the real player (SDL's disk driver, a synthetic reciter), the page
// leaves its words out during the user's turn and shows them after, and
// closing the panel ends what it started. Screenshots go to screens/.

#include "shell/ReciterFrameTest.h"
#include "commands/CommandTable.h"
#include "memorisation/TahfeedDlg.h"
#include "memorisation/TahfeedTexts.h"
#include "navigation/GotoPageDlg.h"
#include "skins/FlatButton.h"

#include <QComboBox>
#include <QFile>
#include <QLayout>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using State = memorisation::TahfeedSession::State;

class TahfeedPanel : public ReciterFrameTest {
protected:
    // Ayas of one long word a section, so that a user's turn lasts while
    // the page is drawn again; the reciter stops after every section.
    void SetUp() override { openFrame(2, 6, 20, 1200, 300, true); }

    CTahfeedDlg* panel() { return frame->memorisationPanel(); }

    void goToPage(int page)
    {
        view().Move(NavigationTarget{positionOfPage(frame->tables(), page), std::nullopt});
        settle();
    }

    static bool isInk(QRgb p) { return std::max({qRed(p), qGreen(p), qBlue(p)}) < 40; }

    // The black pixels of the view as painted now: the words' ink.
    int inkPixels()
    {
        const QImage shot = view().grab().toImage();
        int ink = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                ink += isInk(shot.pixel(x, y));
        return ink;
    }

    // The pixels of the view that are neither the page colour nor ink: the
    // frame, the side bar, the highlight.
    int furniturePixels()
    {
        const QImage shot = view().grab().toImage();
        int furniture = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb p = shot.pixel(x, y);
                furniture += p != qRgb(255, 255, 230) && !isInk(p);
            }
        return furniture;
    }

    void saveScreen(const char* name)
    {
        QDir().mkpath(QStringLiteral(QINDAR_SCREENS_DIR));
        ASSERT_TRUE(frame->grab().save(QStringLiteral(QINDAR_SCREENS_DIR "/%1").arg(QString::fromLatin1(name))));
    }

    void choose(int control, int value)
    {
        QComboBox* box = panel()->box(control);
        box->setCurrentIndex(value - 1);
        box->setEditText(box->itemText(value - 1));
    }

};

TEST_F(TahfeedPanel, OpensOverThePageHoldingTheToolButtonsAndFollowsTheChosenAya)
{
    goToPage(3);
    frame->command(cmd::Memorise);
    ASSERT_NE(panel(), nullptr);
    settle();
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_TRUE(frame->rect().contains(panel()->geometry())) << "over the page, inside the frame";
    for (int id = cmd::TajweedMarks; id <= cmd::Stop; ++id)
        EXPECT_FALSE(frame->button(id)->isEnabled()) << id;
    EXPECT_TRUE(frame->button(cmd::Index)->isEnabled());
    EXPECT_TRUE(frame->button(cmd::Memorise)->isOn());
    // On the page's first aya, to the sura's end, once each.
    const auto [sura, aya] = std::pair{table().GetSuraNumber(Qalora::getFirstSectionId(3) + 1),
                                       static_cast<int>(table().GetAyaNumber(Qalora::getFirstSectionId(3) + 1))};
    const memorisation::Choices c = panel()->choices();
    EXPECT_EQ(c.sura, sura);
    EXPECT_EQ(c.fromAya, aya);
    EXPECT_EQ(c.toAya, 286);
    EXPECT_EQ(c.repeatAll, 1);
    EXPECT_EQ(c.repeatEach, 1);
    EXPECT_EQ(panel()->box(CTahfeedDlg::Sura)->count(), 114);
    EXPECT_EQ(panel()->timeField(CTahfeedDlg::ReciterTime)->text(), QStringLiteral("0"));
    EXPECT_EQ(panel()->button(CTahfeedDlg::Start)->objectName(), QStringLiteral("THFD_START"));
    saveScreen("memorisation-panel.png");

    // A segment chosen on the page starts the range there.
    frame->selectRecitationAya(table().GetId(2, 9), table().GetId(2, 9));
    EXPECT_EQ(panel()->choices().fromAya, 9);
    // Another layout places the panel afresh.
    const QRect facing = panel()->geometry();
    frame->command(cmd::WidePage);
    settle();
    EXPECT_NE(panel()->geometry(), facing);
    EXPECT_TRUE(frame->rect().contains(panel()->geometry()));

    // A bad range says so in the panel and starts nothing.
    choose(CTahfeedDlg::FromAya, 5);
    panel()->box(CTahfeedDlg::ToAya)->setEditText(QStringLiteral("300"));
    const QRect placed = panel()->geometry();
    QTest::mouseClick(panel()->button(CTahfeedDlg::Start), Qt::LeftButton);
    EXPECT_FALSE(panel()->message().isEmpty());
    EXPECT_EQ(panel()->session().state(), State::Idle);
    EXPECT_EQ(panel()->geometry(), placed);

    QTest::keyClick(panel(), Qt::Key_Escape);
    EXPECT_EQ(panel(), nullptr);

    // A temporary folder that is a file: the recording cannot be written,
    // and the long reason keeps to the panel's line.
    const QString notAFolder = home.filePath(QStringLiteral("a temporary folder that is a plain file"));
    QFile(notAFolder).open(QIODevice::WriteOnly);
    setenv("TMPDIR", notAFolder.toLocal8Bit().constData(), 1);
    frame->command(cmd::Memorise);
    ASSERT_NE(panel(), nullptr);
    const QRect reopened = panel()->geometry();
    QTest::mouseClick(panel()->button(CTahfeedDlg::Record), Qt::LeftButton);
    EXPECT_TRUE(panel()->message().startsWith(QString::fromStdString(memorisation::texts::kCannotWriteRecording)))
        << panel()->message().toStdString();
    EXPECT_EQ(panel()->session().state(), State::Idle);
    EXPECT_EQ(panel()->geometry(), reopened);
    EXPECT_LE(panel()->layout()->minimumSize().width(), panel()->width()) << "the message keeps to the panel";
    QTest::keyClick(panel(), Qt::Key_Escape);
    EXPECT_EQ(panel(), nullptr);
    for (int id = cmd::TajweedMarks; id <= cmd::Stop; ++id)
        EXPECT_EQ(frame->button(id)->isEnabled(), cmd::enabled(id, cmd::State{})) << id;
    EXPECT_FALSE(frame->button(cmd::Memorise)->isOn());
}

TEST_F(TahfeedPanel, ThePageHidesItsWordsInTheUsersTurnAndShowsThemAfter)
{
    const struct {
        const char* name;
        int layout;
        const char* screen;
    } layouts[] = {{"wide page", cmd::WidePage, "memorisation-hidden-words.png"},
                   {"one aya", cmd::OneAya, "memorisation-hidden-words-one-aya.png"}};
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.name);
        frame->command(l.layout);
        goToPage(3);
        frame->selectRecitationAya(table().GetId(2, 6), table().GetId(2, 6));
        settle();
        const int inkShown = inkPixels();
        ASSERT_GT(inkShown, 1000) << "the page has its words";
        frame->command(cmd::Memorise);
        ASSERT_NE(panel(), nullptr);
        choose(CTahfeedDlg::FromAya, 6);
        choose(CTahfeedDlg::ToAya, 7);
        const std::uint16_t volume = frame->currentSettings().volume;

        QTest::mouseClick(panel()->button(CTahfeedDlg::Start), Qt::LeftButton);
        ASSERT_EQ(panel()->message(), QString());
        EXPECT_EQ(panel()->session().state(), State::ListeningWithTurn) << "the settings' pause for recitation";
        EXPECT_EQ(panel()->button(CTahfeedDlg::Start)->objectName(), QStringLiteral("THFD_STOP"));
        EXPECT_FALSE(panel()->button(CTahfeedDlg::Close)->isEnabled());
        ASSERT_TRUE(waitFor([&] { return !frame->button(cmd::Index)->isEnabled(); }, 5)) << "the player started";
        const int inkReciting = inkPixels();
        EXPECT_GT(inkReciting, 500);

        ASSERT_TRUE(waitFor([&] { return panel()->session().usersTurn(); }, 20)) << "the reciter's turn ended";
        ASSERT_TRUE(panel()->session().usersTurn()) << "the turn outlasts the drawing";
        EXPECT_TRUE(view().wordsHidden());
        const int inkHidden = inkPixels();
        const int furnitureHidden = furniturePixels();
        saveScreen(l.screen);
        EXPECT_LT(inkHidden, inkReciting / 50) << "the words are not drawn";
        EXPECT_TRUE(view().failure().isEmpty());

        ASSERT_TRUE(waitFor([&] { return !panel()->session().usersTurn(); }, 20)) << "the user's turn ended";
        EXPECT_FALSE(view().wordsHidden());
        EXPECT_GT(inkPixels(), inkReciting / 2) << "the words are back";
        EXPECT_GT(furnitureHidden, furniturePixels() / 2) << "the page's frame and side bar stayed";

        // Closing in the middle ends it all: the reciter's volume is back and
        // the tool buttons return once the player stops.
        QTest::keyClick(panel(), Qt::Key_Escape);
        EXPECT_EQ(panel(), nullptr);
        EXPECT_FALSE(view().wordsHidden());
        EXPECT_EQ(frame->currentSettings().volume, volume);
        ASSERT_TRUE(waitFor([&] { return !frame->reciting() && frame->button(cmd::Play)->isEnabled(); }, 10));
    }
}

TEST_F(TahfeedPanel, ARangeOfOneAyaStartsAndEndsAtTheReciterSegmentsOfIt)
{
    int aya = 6;
    while (aya <= 20 && table().GetIdRange(2, aya, aya)->last == table().GetIdRange(2, aya, aya)->first)
        ++aya;
    ASSERT_LE(aya, 20) << "an aya of several sections";
    const TableReader::IdRange ids = *table().GetIdRange(2, aya, aya);
    const int segments = static_cast<int>(ids.last - ids.first + 1);
    goToPage(3);
    frame->command(cmd::Memorise);
    ASSERT_NE(panel(), nullptr);
    EXPECT_FALSE(panel()->fromSegmentBox()->isVisible()) << "a range of several ayas";
    choose(CTahfeedDlg::FromAya, aya);
    choose(CTahfeedDlg::ToAya, aya);
    QTest::keyClick(panel()->box(CTahfeedDlg::ToAya), Qt::Key_Return);
    ASSERT_TRUE(panel()->fromSegmentBox()->isVisible());
    EXPECT_EQ(panel()->fromSegmentBox()->count(), segments);
    EXPECT_EQ(panel()->toSegmentBox()->currentIndex(), segments - 1);
    panel()->fromSegmentBox()->setCurrentIndex(segments - 1);
    QTest::mouseClick(panel()->button(CTahfeedDlg::Start), Qt::LeftButton);
    ASSERT_EQ(panel()->message(), QString());
    EXPECT_EQ(panel()->session().segment(), (memorisation::IdRun{ids.last, ids.last})) << "the aya's last segment alone";
    EXPECT_EQ(frame->recitationAyaId(), ids.last);
    QTest::keyClick(panel(), Qt::Key_Escape);
    EXPECT_EQ(panel(), nullptr);
}

} // namespace
