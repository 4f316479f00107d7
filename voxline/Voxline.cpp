/*
 * Turns the calls of the public class into work for a set of parts that share one audio device.
 * The device is handed four sources: the recitation stream, a recording, an example file and the
 * test tone. Recitation takes the longer path, since the player works from the table, the stream
 * and the decoded files, while pause and stop act on the stream. Calls that start a sound open the
 * device first. Reader and cache settings all meet in chooseReader, which rebuilds the timings
 * when the choice has changed.
 */
#include "voxline/Voxline.h"

#include "AudioDevice.h"
#include "AyaTimings.h"
#include "DeviceAudio.h"
#include "FilePlayer.h"
#include "Notifier.h"
#include "RangePlayer.h"
#include "RangeStream.h"
#include "Recorder.h"
#include "ToneMaker.h"

#include "qindar/SoundException.h"
#include "voxline/VoxlineEvent.h"

namespace {

constexpr int kFirstReader = 501;
constexpr int kLastReader = 502;

// Maps a reader number to its slot in the folder array, so 501 gives 0 and 502 gives 1; any other
// number throws before it can index out of range.
int readerIndex(int reader)
{
    if (reader < kFirstReader || reader > kLastReader)
        throw SoundException(SoundException::kArgument, SoundException::kNoSuchReader);
    return reader - kFirstReader;
}

} // namespace

// Declared in the order they may be built in and torn down in reverse: the
// player's thread ends first, then the device's callback, then what it reads.
struct Voxline::Parts {
    // The device keeps company with sources built before it, so a new source must be declared
    // above the device and added to this list. The recording is given an event for its end, the
    // example none.
    explicit Parts(const TableReader& table)
        : stream(notifier), recording(notifier, VoxlineEvent::kFileEnded), example(notifier, std::nullopt),
          device({&stream, &recording, &example, &tone}), player(table, stream, files)
    {
    }

    voxline::Notifier notifier;
    voxline::DecodedFiles files;
    voxline::RangeStream stream;
    voxline::FilePlayer recording;
    voxline::FilePlayer example;
    voxline::ToneMaker tone;
    voxline::AudioDevice device;
    voxline::Recorder recorder;
    voxline::RangePlayer player;
};

Voxline::Voxline(const std::filesystem::path& dataFolder)
    : m_TableReader(dataFolder), m_dataFolder(dataFolder), m_parts(std::make_unique<Parts>(m_TableReader))
{
}

Voxline::~Voxline() = default;

void Voxline::Initialize(QObject* window)
{
    m_parts->notifier.setWindow(window);
}

void Voxline::SetReaderFolder(int reader, const std::filesystem::path& folder)
{
    m_readerFolders[readerIndex(reader)] = folder;
    // A folder for the reader not in use is just stored; it takes effect when SetReader picks that
    // reader.
    if (reader == m_reader)
        chooseReader();
}

void Voxline::SetCacheFolder(const std::filesystem::path& folder)
{
    m_cacheFolder = folder;
    chooseReader();
}

void Voxline::SetReader(int reader)
{
    // Called for its throw alone: a bad number leaves m_reader as it was.
    readerIndex(reader);
    m_reader = reader;
    chooseReader();
}

void Voxline::chooseReader()
{
    const std::filesystem::path& folder = m_readerFolders[readerIndex(m_reader)];
    // Setting up reads the reciter's timings and cache: only for a change.
    if (m_chosen && m_chosen->folder == folder && m_chosen->cache == m_cacheFolder)
        return;
    m_chosen = Chosen{folder, m_cacheFolder};
    // An empty folder means no reciter, so the player gets null and no timings are read.
    m_parts->player.setReciter(folder.empty() ? nullptr
                                              : std::make_shared<voxline::AyaTimings>(voxline::ReciterFolder(folder),
                                                                                      m_TableReader, m_cacheFolder));
}

void Voxline::StartWithBasmala(bool on) { m_parts->player.setBasmala(on); }
void Voxline::StopAtAyaEnd(bool on) { m_parts->player.setStopAtAyaEnd(on); }

std::uint16_t Voxline::GetVolume() const { return m_parts->device.volume(); }
void Voxline::SetVolume(std::uint16_t volume) { m_parts->device.setVolume(volume); }

void Voxline::Play(long firstId, long lastId)
{
    m_parts->device.open();
    m_parts->player.play(firstId, lastId);
}

void Voxline::Stop()
{
    m_parts->stream.stop();
    m_parts->player.forget();
}

void Voxline::Pause() { m_parts->stream.setPaused(true); }
void Voxline::Resume() { m_parts->stream.setPaused(false); }

void Voxline::SetIds(long id)
{
    static_cast<void>(m_TableReader.GetSuraNumber(id));
    // An active recitation is left undisturbed; preparing happens just when the stream is idle.
    if (!m_parts->stream.active())
        m_parts->player.prepare(id);
}

void Voxline::Record(const std::filesystem::path& waveFile) { m_parts->recorder.start(waveFile); }
void Voxline::StopRecording() { m_parts->recorder.stop(); }
void Voxline::PauseRecording() { m_parts->recorder.setPaused(true); }
void Voxline::ResumeRecording() { m_parts->recorder.setPaused(false); }

void Voxline::PlayFile(const std::filesystem::path& waveFile)
{
    m_parts->device.open();
    m_parts->recording.play(waveFile);
}

void Voxline::StopAnyFile() { m_parts->recording.stop(); }

void Voxline::PlayThisFile(const std::string& fileName, const std::filesystem::path& folder)
{
    m_parts->device.open();
    // With no folder given, the name is looked up in Marks under the data folder. An absolute
    // fileName would replace the folder altogether, as path joining does.
    m_parts->example.play((folder.empty() ? m_dataFolder / "Marks" : folder) / fileName);
}

void Voxline::StopPlayThisFile() { m_parts->example.stop(); }

void Voxline::TestSoundLevel()
{
    m_parts->device.open();
    m_parts->tone.setOn(true);
}

void Voxline::EndTestSoundLevel() { m_parts->tone.setOn(false); }

int Voxline::GetStatus() const
{
    // The test tone does not count as playing.
    const bool playing = m_parts->stream.active() || m_parts->recording.active() || m_parts->example.active();
    // The two flags are independent and may both be set, as when a file plays while recording is
    // paused.
    return (playing ? kStatusPlaying : 0) | (m_parts->recorder.paused() ? kStatusRecordingPaused : 0);
}

std::string Voxline::lastError() const
{
    // The recitation's error hides the recording's, which is returned when the first is empty.
    const std::string recitation = m_parts->stream.lastError();
    return recitation.empty() ? m_parts->recording.lastError() : recitation;
}
