#pragma once
// A narrated book for the narrator's tests: a data folder with the wave
// files of the book "tones" (8000 Hz, each paragraph its own run of
// nonzero samples), the timing table that the writer makes for it, an
// owner that collects the player's notifications, and SDL's disk driver
// writing what is played to a file.

#include "narrator/BooksTableReader.h"
#include "narrator/NarratorEvent.h"

#include <QObject>
#include <QTemporaryDir>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

namespace narratortest {

inline constexpr int kRate = 8000;

// The paragraphs of each page, their lengths in samples; a page with none
// has no wave file.
using PageParagraphs = std::vector<std::vector<long>>;

// The sample `i` of paragraph `paragraph` (from 1) of `page`: never 0, and
// different from paragraph to paragraph.
std::int16_t sampleOf(int page, int paragraph, long i);

class NarratedFolder {
public:
    explicit NarratedFolder(const PageParagraphs& pages);

    std::filesystem::path folder() const { return m_dir.path().toStdString(); }
    std::filesystem::path wave(int page) const;
    std::vector<std::uint8_t> table() const { return m_table; }
    // The file the disk driver writes.
    std::filesystem::path played() const { return folder() / "played.raw"; }
    // The samples the disk driver wrote, silence left out.
    std::vector<std::int16_t> playedSound() const;

private:
    QTemporaryDir m_dir;
    std::vector<std::uint8_t> m_table;
};

// The frames of a sound file, -1 when it cannot be read.
long framesOf(const std::filesystem::path& file);

// Writes a mono wave file of `samples` at kRate.
void writeWave(const std::filesystem::path& file, const std::vector<std::int16_t>& samples);

class Owner : public QObject {
public:
    std::vector<std::pair<int, long>> events;

    // Runs the event loop until `done` holds, or 20 s have passed.
    bool waitFor(const std::function<bool()>& done);
    bool waitForCount(std::size_t count) { return waitFor([&] { return events.size() >= count; }); }
    std::vector<int> codes() const;

protected:
    void customEvent(QEvent* event) override;
};

} // namespace narratortest
