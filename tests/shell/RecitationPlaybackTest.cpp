// The whole recitation, from PLAY to STOP: the frame, the real player on
// SDL's disk driver and a synthetic reciter. The page follows what the
// player actually plays across a page turn, and the recited samples reach
// the device.

#include "ReciterFrameTest.h"
#include "commands/CommandTable.h"
#include "navigation/GotoPageDlg.h"
#include "pageview/NavigationBar.h"

#include <gtest/gtest.h>

namespace {

// Short ayas: one word a section and clear pauses, so that a page's worth
// plays in a few seconds.
class RecitationPlayback : public ReciterFrameTest {
protected:
    void SetUp() override { openFrame(2, 1, 12, 150, 300); }
};

TEST_F(RecitationPlayback, ThePageFollowsThePlayerAcrossAPageTurnAndStopKeepsTheHighlight)
{
    const struct {
        const char* name;
        int layout;
    } layouts[] = {{"wide page", cmd::WidePage}, {"facing pages", cmd::FullPage}};
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.name);
        frame->command(l.layout);
        view().Move(NavigationTarget{positionOfPage(frame->tables(), 2), std::nullopt});
        settle();
        // 2:5 is the last aya of page 2; 2:6 opens page 3.
        frame->selectRecitationAya(table().GetId(2, 5), table().GetId(2, 5));
        settle();

        frame->command(cmd::Play);
        // Started: the frame went into its reciting state, or (when the
        // window was too busy to see that state between two segments) the
        // recitation has already moved on.
        ASSERT_TRUE(waitFor([&] { return (frame->reciting() && !view().navigationBar().controlsEnabled())
                                          || frame->recitationAyaId() > table().GetId(2, 5); }, 5))
            << "the player reported that it started";
        ASSERT_TRUE(waitFor([&] { return frame->recitationAyaId() >= table().GetId(2, 7); }, 20))
            << "the recitation went on past 2:6";
        EXPECT_EQ(view().position().page, 3) << "the page turned with the reciter";
        EXPECT_FALSE(view().highlightLines().empty());

        const long recited = frame->recitationAyaId();
        frame->command(cmd::Stop);
        ASSERT_TRUE(waitFor([&] { return !frame->reciting() && view().navigationBar().controlsEnabled(); }, 5))
            << "the player reported that it stopped";
        EXPECT_GE(frame->recitationAyaId(), recited) << "the last recited segment stays selected";
    }
    const auto played = std::filesystem::file_size(home.filePath(QStringLiteral("device.raw")).toStdString());
    EXPECT_GT(played, 0u) << "the device was fed";
}

} // namespace
