// The whole recitation, from PLAY to STOP: the frame, the real player on
// SDL's disk driver and a synthetic reciter. The page follows what the
// player actually plays across a page turn, and the recited samples reach
// the device.

#include "CompiledFontsTest.h"
#include "commands/CommandTable.h"
#include "navigation/GotoPageDlg.h"
#include "pageview/NavigationBar.h"
#include "shell/MainFrame.h"
#include "skins/SkinLibrary.h"
#include "support/SyntheticReciter.h"
#include "support/WaitFor.h"

#include "voxline/TableReader.h"

#include <QApplication>
#include <QDir>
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
        // The device's output and the timings' cache stay in the test's folder.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", home.filePath(QStringLiteral("device.raw")).toLocal8Bit().constData(), 1);
        setenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toLocal8Bit().constData(), 1);
        reciter = std::filesystem::path(home.filePath(QStringLiteral("501")).toStdString());
        support::makeSyntheticReciter(reciter, shortAyas(2, 1, 12));

        shell::Settings settings = shell::defaultSettings();
        settings.reciterFolder501 = reciter.string();
        settings.reciterFolder502 = reciter.string();
        frame = std::make_unique<MainFrame>(settings, QStringLiteral(QINDAR_DATA_DIR), skins, 0);
        frame->resize(1280, 800);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        settle();
    }

    void settle()
    {
        QApplication::processEvents();
        frame->renderer().waitUntilStopped();
        QApplication::processEvents();
    }

    // Runs the event loop until `done` or `seconds` have passed.
    bool waitFor(const std::function<bool()>& done, int seconds)
    {
        return support::waitFor(done, seconds, [this] { settle(); });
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
