#include "CompiledSegments.h"
#include "Thrown.h"

#include "voxline/Voxline.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(Voxline, TheVolumeReadIsTheVolumeSet)
{
    Voxline player(compiledDataFolder());
    EXPECT_EQ(player.GetVolume(), 0xFFFF);
    for (std::uint16_t volume : {0x0000, 0x0001, 0x8000, 0x1234, 0xFFFF}) {
        player.SetVolume(volume);
        EXPECT_EQ(player.GetVolume(), volume);
    }
}

TEST(Voxline, ItsTableReaderReadsTheTableItWasGiven)
{
    const Voxline player(compiledDataFolder());
    EXPECT_EQ(player.m_TableReader.GetId(2, 2), 9);
    EXPECT_EQ(thrownBy([] { Voxline none("no such folder"); }).GetCode(),
              SoundException::kOpenFailed);
}

TEST(Voxline, OperationsNotBuiltYetThrowAndLeaveTheVolume)
{
    struct Operation {
        const char* name;
        std::function<void(Voxline&)> call;
    };
    const Operation operations[] = {
        {"Initialize", [](Voxline& v) { v.Initialize(nullptr); }},
        {"SetReader", [](Voxline& v) { v.SetReader(501); }},
        {"StartWithBasmala", [](Voxline& v) { v.StartWithBasmala(true); }},
        {"StopAtAyaEnd", [](Voxline& v) { v.StopAtAyaEnd(true); }},
        {"Play", [](Voxline& v) { v.Play(1, 7); }},
        {"Stop", [](Voxline& v) { v.Stop(); }},
        {"Pause", [](Voxline& v) { v.Pause(); }},
        {"Resume", [](Voxline& v) { v.Resume(); }},
        {"SetIds", [](Voxline& v) { v.SetIds(9); }},
        {"Record", [](Voxline& v) { v.Record("KLVXLFIL.WAV"); }},
        {"StopRecording", [](Voxline& v) { v.StopRecording(); }},
        {"PauseRecording", [](Voxline& v) { v.PauseRecording(); }},
        {"ResumeRecording", [](Voxline& v) { v.ResumeRecording(); }},
        {"PlayFile", [](Voxline& v) { v.PlayFile("KLVXLFIL.WAV"); }},
        {"StopAnyFile", [](Voxline& v) { v.StopAnyFile(); }},
        {"PlayThisFile", [](Voxline& v) { v.PlayThisFile("mark.wav", "Marks"); }},
        {"StopPlayThisFile", [](Voxline& v) { v.StopPlayThisFile(); }},
        {"TestSoundLevel", [](Voxline& v) { v.TestSoundLevel(); }},
        {"EndTestSoundLevel", [](Voxline& v) { v.EndTestSoundLevel(); }},
        {"GetStatus", [](Voxline& v) { v.GetStatus(); }},
    };
    Voxline player(compiledDataFolder());
    player.SetVolume(0x4000);
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.name);
        const SoundException e = thrownBy([&] { op.call(player); });
        EXPECT_EQ(e.GetKind(), SoundException::kNotAvailable);
        EXPECT_EQ(e.ToString().rfind(std::string(op.name) + ": ", 0), 0u) << e.ToString();
        EXPECT_EQ(player.GetVolume(), 0x4000);
    }
}

} // namespace
