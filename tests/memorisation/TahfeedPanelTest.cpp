// The memorisation panel in the reader: the frame opens it over the page
// with the tool buttons held, the panel follows the chosen aya, its exercise
// runs on the real player (SDL's disk driver, a synthetic reciter), the page
// leaves its words out during the user's turn and shows them after, and
// closing the panel ends what it started. Screenshots go to screens/.

#include "shell/ReciterFrameTest.h"
#include "commands/CommandTable.h"
#include "memorisation/TahfeedDlg.h"
#include "navigation/GotoPageDlg.h"
#include "skins/SkinButton.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using State = memorisation::TahfeedSession::State;

class TahfeedPanel : public ReciterFrameTest {
protected:
    // Ayas of one long word a section, so that a user's turn lasts while
    // the page is drawn again.
    void SetUp() override { openFrame(2, 6, 8, 1200, 300); }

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
    QTest::mouseClick(panel()->button(CTahfeedDlg::Start), Qt::LeftButton);
    EXPECT_FALSE(panel()->message().isEmpty());
    EXPECT_EQ(panel()->session().state(), State::Idle);

    QTest::keyClick(panel(), Qt::Key_Escape);
    EXPECT_EQ(panel(), nullptr);
    for (int id = cmd::TajweedMarks; id <= cmd::Stop; ++id)
        EXPECT_EQ(frame->button(id)->isEnabled(), cmd::enabled(id, cmd::State{})) << id;
    EXPECT_FALSE(frame->button(cmd::Memorise)->isOn());
}

TEST_F(TahfeedPanel, ThePageHidesItsWordsInTheUsersTurnAndShowsThemAfter)
{
    frame->command(cmd::WidePage);
    goToPage(3);
    const int inkShown = inkPixels();
    ASSERT_GT(inkShown, 10000) << "the page has its words";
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

    ASSERT_TRUE(waitFor([&] { return panel()->session().usersTurn(); }, 20)) << "the reciter's turn ended";
    settle();
    ASSERT_TRUE(panel()->session().usersTurn()) << "the turn outlasts the drawing";
    EXPECT_TRUE(view().wordsHidden());
    const int inkHidden = inkPixels();
    const int furnitureHidden = furniturePixels();
    saveScreen("memorisation-hidden-words.png");
    EXPECT_LT(inkHidden, inkShown / 50) << "the words are not drawn";
    EXPECT_TRUE(view().failure().isEmpty());

    ASSERT_TRUE(waitFor([&] { return !panel()->session().usersTurn(); }, 20)) << "the user's turn ended";
    settle();
    EXPECT_FALSE(view().wordsHidden());
    EXPECT_GT(inkPixels(), inkShown * 9 / 10) << "the words are back";
    EXPECT_GT(furnitureHidden, furniturePixels() / 2) << "the page's frame and side bar stayed";

    // Closing in the middle ends it all: the reciter's volume is back and the
    // tool buttons return once the player stops.
    QTest::keyClick(panel(), Qt::Key_Escape);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(view().wordsHidden());
    EXPECT_EQ(frame->currentSettings().volume, volume);
    ASSERT_TRUE(waitFor([&] { return !frame->reciting() && frame->button(cmd::Play)->isEnabled(); }, 10));
}

} // namespace
