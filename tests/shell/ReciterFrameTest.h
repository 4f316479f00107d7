#pragma once
// A test suite base for the reader with a synthetic reciter: the main frame
// on the compiled data, the real player on SDL's disk driver writing into
// the test's folder (with the timings' cache and the temporary folder
// there), reciter 501 made of the test's ayas of sura `sura`, each section
// one word of `wordMs` and a pause of `pauseMs`; `timed`, its timing file
// with those pauses too, so that the reciter stops after every section.

#include "CompiledFontsTest.h"
#include "shell/MainFrame.h"
#include "skins/SkinLibrary.h"
#include "support/SyntheticReciter.h"
#include "support/WaitFor.h"

#include "voxline/SectionTimings.h"
#include "voxline/TableReader.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

class ReciterFrameTest : public CompiledFontsTest {
protected:
    static const TableReader& table()
    {
        static const TableReader reader(QINDAR_DATA_DIR);
        return reader;
    }

    void openFrame(int sura, int firstAya, int lastAya, int wordMs, int pauseMs, bool timed = false)
    {
        ASSERT_TRUE(home.isValid());
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", home.filePath(QStringLiteral("device.raw")).toLocal8Bit().constData(), 1);
        setenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toLocal8Bit().constData(), 1);
        QDir(home.path()).mkpath(QStringLiteral("tmp"));
        setenv("TMPDIR", home.filePath(QStringLiteral("tmp")).toLocal8Bit().constData(), 1);
        std::vector<support::SyntheticAya> ayas;
        for (int aya = firstAya; aya <= lastAya; ++aya) {
            const auto ids = table().GetIdRange(sura, aya, aya);
            ayas.push_back(support::evenAya(sura, aya, static_cast<int>(ids->last - ids->first + 1), 1, wordMs, pauseMs));
        }
        reciter = std::filesystem::path(home.filePath(QStringLiteral("501")).toStdString());
        const support::SyntheticReciter made = support::makeSyntheticReciter(reciter, ayas);
        if (timed)
            writeTimingFile(reciter / kTimingFileName, timingsOf(made));

        shell::Settings settings = shell::defaultSettings();
        settings.reciterFolder501 = reciter.string();
        settings.reciterFolder502 = reciter.string();
        frame = std::make_unique<MainFrame>(settings, QStringLiteral(QINDAR_DATA_DIR), skins, 0);
        frame->resize(1280, 800);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        settle();
    }

    // Each section from its first word to the next one's, the last to the
    // file's end, with the silence between them.
    static TimingTable timingsOf(const support::SyntheticReciter& made)
    {
        TimingTable table;
        for (const auto& [place, truth] : made) {
            AyaTimes& times = table[place];
            for (std::size_t s = 0; s < truth.voiced.size(); ++s) {
                const bool last = s + 1 == truth.voiced.size();
                times.sections.push_back({s == 0 ? 0 : truth.voiced[s].first,
                                          last ? static_cast<int>(truth.lengthMs) : truth.voiced[s + 1].first});
                if (!last)
                    times.pausesMs.push_back(truth.voiced[s + 1].first - truth.voiced[s].second);
            }
        }
        return table;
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
