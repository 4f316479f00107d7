/*
 * Builds a narrated book on disk for the narrator's tests and records what the player does with
 * it. The folder's constructor turns paragraph lengths into wave files and matching timing rows,
 * then points SDL's disk driver at a file in the same folder, so it has to run before the audio
 * device opens. The owner gathers notifications while its wait pumps the Qt event loop.
 */
#include "NarrationFixture.h"

#include "support/AudibleSound.h"
#include "writers/BooksTableWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <sndfile.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace narratortest {

std::int16_t sampleOf(int page, int paragraph, long i)
{
    // Page 2 paragraph 1 gives 3400 to 3412. The values stay distinct up to 8 paragraphs a page,
    // since page 1 paragraph 9 would equal page 2 paragraph 1, and fit 16 bits while page * 8 +
    // paragraph is at most 163.
    return static_cast<std::int16_t>(200 * (page * 8 + paragraph) + (i % 13));
}

long framesOf(const std::filesystem::path& file)
{
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    if (!sound)
        return -1;
    sf_close(sound);
    return static_cast<long>(info.frames);
}

void writeWave(const std::filesystem::path& file, const std::vector<std::int16_t>& samples)
{
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!sound)
        throw std::runtime_error(file.string() + ": cannot be written");
    sf_writef_short(sound, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(sound);
}

NarratedFolder::NarratedFolder(const PageParagraphs& pages)
{
    std::filesystem::create_directories(folder() / "Sound/Books/tones");
    writers::NarratedBookOut book{"tones", {}};
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const int page = static_cast<int>(p + 1);
        std::vector<std::int16_t> samples;
        std::vector<long> starts;
        for (std::size_t k = 0; k < pages[p].size(); ++k) {
            starts.push_back(static_cast<long>(samples.size()));
            for (long i = 0; i < pages[p][k]; ++i)
                samples.push_back(sampleOf(page, static_cast<int>(k + 1), i));
        }
        BookRow row{};
        row.page = static_cast<std::uint8_t>(page);
        if (samples.empty()) {
            // A silent page still takes one row, with paragraph 0 and no audio, so row numbers
            // count it: pages of 0, 3 and 2 paragraphs fill rows 0, 1-3 and 4-5.
            book.rows.push_back(row);
            continue;
        }
        writeWave(wave(page), samples);
        for (std::size_t k = 0; k < starts.size(); ++k) {
            row.paragraph = static_cast<std::uint8_t>(k + 1);
            // Each row of a page repeats the whole page's length, not its paragraph's.
            row.pageLength = static_cast<std::uint32_t>(samples.size());
            row.startSample = static_cast<std::uint32_t>(starts[k]);
            row.hasAudio = 1;
            book.rows.push_back(row);
        }
    }
    m_table = writers::writeBooksTable({book});
    // The variable is process-wide, so the folder built last receives the sound.
    setenv("SDL_DISKAUDIOFILE", played().c_str(), 1);
}

std::filesystem::path NarratedFolder::wave(int page) const
{
    char name[16];
    std::snprintf(name, sizeof name, "P%03d.wav", page);
    return folder() / "Sound/Books/tones" / name;
}

std::vector<std::int16_t> NarratedFolder::playedSound() const
{
    return support::audibleSound(played());
}

bool Owner::waitFor(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds succeeds without
    // handling events.
    while (!done()) {
        if (clock.elapsed() > 20000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

std::vector<int> Owner::codes() const
{
    std::vector<int> codes;
    for (const auto& [code, value] : events)
        codes.push_back(code);
    return codes;
}

void Owner::customEvent(QEvent* event)
{
    if (event->type() == NarratorEvent::kType) {
        const auto* e = static_cast<NarratorEvent*>(event);
        events.emplace_back(e->code(), e->value());
    }
}

} // namespace narratortest
