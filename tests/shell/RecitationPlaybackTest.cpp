// The whole recitation, from PLAY to STOP: the frame, the real player on
// SDL's disk driver and a synthetic reciter. The page follows what the
// player actually plays across a page turn, and the recited samples reach
// the device.

#include "CompiledFontsTest.h"
#include "ShownFrame.h"
#include "commands/CommandTable.h"
#include "navigation/GotoPageDlg.h"
#include "pageview/NavigationBar.h"
#include "shell/MainFrame.h"
#include "skins/SkinLibrary.h"
#include "support/SyntheticReciter.h"

#include "voxline/TableReader.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

const TableReader& table()
{
    static const TableReader reader(QINDAR_DATA_DIR);
    return reader;
}

// Short ayas: one word a section and clear pauses, so that a page's worth
// plays in a few seconds.
std::vector<support::SyntheticAya> shortAyas(int sura, int first, int last)
{
    std::vector<support::SyntheticAya> ayas;
    for (int aya = first; aya <= last; ++aya) {
        const auto ids = table().GetIdRange(sura, aya, aya);
        ayas.push_back(support::evenAya(sura, aya, static_cast<int>(ids->last - ids->first + 1), 1, 150, 300));
    }
    return ayas;
}

class RecitationPlayback : public CompiledFontsTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        keepSoundIn(home);
        reciter = std::filesystem::path(home.filePath(QStringLiteral("501")).toStdString());
        support::makeSyntheticReciter(reciter, shortAyas(2, 1, 12));

        shell::Settings settings = shell::defaultSettings();
        settings.reciterFolder501 = reciter.string();
        settings.reciterFolder502 = reciter.string();
        showFrame(frame, settings, QStringLiteral(QINDAR_DATA_DIR), skins);
    }

    void settle() { settleFrame(*frame); }

    // Runs the event loop until `done` or `seconds` have passed.
    bool waitFor(const std::function<bool()>& done, int seconds)
    {
        waitUntil(done, seconds);
        settle();
        return done();
    }

    PageView& view() { return frame->pageView(); }

    QTemporaryDir home;
    std::filesystem::path reciter;
    SkinLibrary skins;
    std::unique_ptr<MainFrame> frame;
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
        ASSERT_TRUE(waitFor([&] { return frame->reciting() && !view().navigationBar().controlsEnabled(); }, 5))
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
