#pragma once
// What the memorisation session's tests share: the real player on SDL's
// disk driver with the rig's synthetic reciter (2:2 made of three segments,
// the reciter pausing between them), a file that the disk driver's
// microphone reads, and a stand-in for the frame that passes the player's
// notifications to the session and keeps what the session asked of the page.

#include "memorisation/TahfeedSession.h"

#include "voxline/SectionTimings.h"
#include "voxline/Voxline.h"

#include <QObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tahfeedrig {

class FrameStandIn : public QObject, public TahfeedHost {
public:
    void goToAya(int sura, int aya) override { wentTo.push_back({sura, aya}); }
    void showSegment(long first) override { shown.push_back(first); }
    void hideWords(bool hidden) override { hiding.push_back(hidden); }
    void refreshView() override { ++refreshed; }
    void setMemorising(bool on) override { memorising = on; }
    void setUserPlayback(bool on) override { userPlayback = on; }
    bool hidesWords() const override { return hideOption; }
    bool pausesForRecitation() const override { return pauseOption; }

    memorisation::TahfeedSession* session = nullptr;
    bool hideOption = false;
    bool pauseOption = false;
    std::vector<std::pair<int, int>> wentTo;
    std::vector<long> shown;
    std::vector<bool> hiding;
    int refreshed = 0;
    bool memorising = false;
    bool userPlayback = false;
    std::vector<int> heard;
    std::string said; // why the session's last activity ended before its time

protected:
    bool event(QEvent* event) override;
};

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path path(const char* name) const;
    // The samples of aya `aya` of sura `sura` as the timing file cuts its
    // segment `first`-`last` (ids), without its silences.
    std::vector<float> voiced(long first, long last) const;
    // Runs the event loop until the session is idle again.
    bool runUntilIdle();

    QTemporaryDir dir;
    TimingTable timings;
    std::unique_ptr<Voxline> player;
    FrameStandIn frame;
    std::unique_ptr<memorisation::TahfeedSession> session;
};

// What the disk driver played, without its silences.
std::vector<float> heardWithoutSilence(const std::filesystem::path& file);

} // namespace tahfeedrig
