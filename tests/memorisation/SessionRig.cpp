#include "SessionRig.h"

#include "PlayerRig.h"

#include "voxline/SectionTimings.h"
#include "voxline/VoxlineEvent.h"

#include <algorithm>
#include <cstdio>

namespace tahfeedrig {

// Other event types go to QObject, which keeps its own handling working. A code is stored before
// the session is looked at, so `heard` also holds notes that arrive without one.
bool FrameStandIn::event(QEvent* event)
{
    if (event->type() != VoxlineEvent::kType)
        return QObject::event(event);
    const auto* note = static_cast<VoxlineEvent*>(event);
    heard.push_back(note->code());
    if (!session)
        return true;
    // The end of a sura ends the range too, but not while the user's recording plays: then
    // kSuraDone matches no branch.
    if (note->code() == VoxlineEvent::kRangeDone || (note->code() == VoxlineEvent::kSuraDone && !userPlayback))
        session->rangeDone();
    else if (note->code() == VoxlineEvent::kFileEnded)
        session->fileEnded();
    else if (note->code() == VoxlineEvent::kStopped)
        session->playerStopped();
    if (std::string why = session->takeEndReason(); !why.empty())
        said = why;
    return true;
}

void SessionTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    rig::useDiskDriver(path("played.raw"), path("microphone.raw"));
    rig::writeMicrophone(path("microphone.raw"));
    const std::filesystem::path reciter = path("reciter");
    timings = rig::makeReciter(reciter);
    // The reciter pauses between the three sections of 2:2: three segments.
    timings[{2, 2}].pausesMs = {300, 300};
    // Written after the pauses are set; voiced() later cuts by this same table.
    writeTimingFile(reciter / kTimingFileName, timings);
    player = std::make_unique<Voxline>(QINDAR_DATA_DIR);
    player->Initialize(&frame);
    player->SetReaderFolder(501, reciter);
    player->SetReader(501);
    session = std::make_unique<memorisation::TahfeedSession>(*player, frame, path("KLVXLFIL.WAV"));
    frame.session = session.get();
}

void SessionTest::TearDown()
{
    // Cleared first, so that a late note finds no session. The session goes before the player it
    // was built on.
    frame.session = nullptr;
    session.reset();
    player.reset();
}

std::filesystem::path SessionTest::path(const char* name) const
{
    return std::filesystem::path(dir.path().toStdString()) / name;
}

// Both ids must lie in one aya, since only `first` is looked up. Section ids in an aya are
// consecutive: for 10-11 in 2:2 the base is 9, giving sections 1 and 2.
std::vector<float> SessionTest::voiced(long first, long last) const
{
    const TableReader& table = player->m_TableReader;
    const int sura = table.GetSuraNumber(first);
    const int aya = table.GetAyaNumber(first);
    const long base = table.GetId(sura, aya);
    char name[16];
    std::snprintf(name, sizeof name, "%03d%03d.wav", sura, aya);
    const std::vector<float> whole = rig::fileSamples(path("reciter") / name);
    const AyaTimes& times = timings.at({sura, aya});
    const auto frameAt = [](int ms) { return static_cast<long>(ms) * rig::kRate / 1000; };
    const long begin = frameAt(times.sections[static_cast<std::size_t>(first - base)].startMs);
    const long end = std::min<long>(frameAt(times.sections[static_cast<std::size_t>(last - base)].endMs),
                                    static_cast<long>(whole.size()));
    std::vector<float> part;
    for (long i = begin; i < end; ++i)
        if (whole[static_cast<std::size_t>(i)] != 0)
            part.push_back(whole[static_cast<std::size_t>(i)]);
    return part;
}

bool SessionTest::runUntilIdle()
{
    return rig::runUntil([&] { return session->state() == memorisation::TahfeedSession::State::Idle; });
}

std::vector<float> heardWithoutSilence(const std::filesystem::path& file)
{
    std::vector<float> played = rig::diskOutput(file);
    // Zeros inside the sound go too, so order is compared but the length of pauses is not.
    played.erase(std::remove(played.begin(), played.end(), 0.0f), played.end());
    return played;
}

} // namespace tahfeedrig
