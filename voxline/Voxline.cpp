#include "voxline/Voxline.h"

#include "voxline/SoundException.h"

namespace {

[[noreturn]] void notYet(const char* operation)
{
    throw SoundException::notAvailable(operation);
}

} // namespace

Voxline::Voxline(const std::filesystem::path& dataFolder) : m_TableReader(dataFolder) {}

void Voxline::Initialize(QObject*) { notYet("Initialize"); }
void Voxline::SetReaderFolder(int, const std::filesystem::path&) { notYet("SetReaderFolder"); }
void Voxline::SetCacheFolder(const std::filesystem::path&) { notYet("SetCacheFolder"); }
void Voxline::SetReader(int) { notYet("SetReader"); }
void Voxline::StartWithBasmala(bool) { notYet("StartWithBasmala"); }
void Voxline::StopAtAyaEnd(bool) { notYet("StopAtAyaEnd"); }

void Voxline::Play(long, long) { notYet("Play"); }
void Voxline::Stop() { notYet("Stop"); }
void Voxline::Pause() { notYet("Pause"); }
void Voxline::Resume() { notYet("Resume"); }
void Voxline::SetIds(long) { notYet("SetIds"); }

void Voxline::Record(const std::filesystem::path&) { notYet("Record"); }
void Voxline::StopRecording() { notYet("StopRecording"); }
void Voxline::PauseRecording() { notYet("PauseRecording"); }
void Voxline::ResumeRecording() { notYet("ResumeRecording"); }

void Voxline::PlayFile(const std::filesystem::path&) { notYet("PlayFile"); }
void Voxline::StopAnyFile() { notYet("StopAnyFile"); }
void Voxline::PlayThisFile(const std::string&, const std::filesystem::path&) { notYet("PlayThisFile"); }
void Voxline::StopPlayThisFile() { notYet("StopPlayThisFile"); }

void Voxline::TestSoundLevel() { notYet("TestSoundLevel"); }
void Voxline::EndTestSoundLevel() { notYet("EndTestSoundLevel"); }

int Voxline::GetStatus() const { notYet("GetStatus"); }
