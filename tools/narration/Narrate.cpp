// narrate: speaks a book's paragraphs with espeak-ng's Arabic voice into
// one wave file a page, and writes the paragraphs' first samples beside
// them ("pages.txt", PageMarks.h).
//   narrate PARAGRAPHS --out BOOK-SOUND-DIR [--recordings DIR] [--voice NAME]
// PARAGRAPHS is what `bookc --paragraphs` writes. A page that DIR holds a
// recording of (P003.wav) takes the recording in place of the synthetic
// file; narration-table scales the page's marks to it. Exit 0 when done;
// 1 naming what failed; 2 on a bad argument.

#include "PageMarks.h"
#include "TableBuilder.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <sndfile.h>

#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The pause after each paragraph, in seconds.
constexpr double kGap = 0.4;

struct Paragraph {
    int kind = 0;
    std::string text;
};

struct Spoken {
    int pages = 0;
    std::map<int, std::vector<Paragraph>> byPage;
};

// Fills byPage from lines of page, kind and text parted by tabs, after a first line holding the
// page count. The map keeps the pages in rising order and a page's paragraphs in the order of the
// file. A page without a paragraph gets no entry, so main writes neither a wave file nor a mark
// for it.
Spoken readParagraphs(const std::string& file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error(file + ": cannot be read");
    Spoken spoken;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::size_t tab = line.find('\t');
        // With no first tab the second is missing too, so the single test of tab2 below refuses a
        // line with fewer than two tabs.
        const std::size_t tab2 = tab == std::string::npos ? tab : line.find('\t', tab + 1);
        if (number == 1) {
            // On a line without a tab, substr(0, npos) is the whole line, so a bare "pages" passes
            // the first test and needs the second.
            if (line.substr(0, tab) != "pages" || tab == std::string::npos)
                throw std::runtime_error(file + ":1: not a paragraphs file");
            spoken.pages = std::stoi(line.substr(tab + 1));
            continue;
        }
        if (tab2 == std::string::npos)
            throw std::runtime_error(file + ":" + std::to_string(number) + ": bad line");
        // For "3", tab, "1", tab, "TEXT", tab is 1 and tab2 is 3: page 3, kind 1, text "TEXT". The
        // text runs to the end of the line, so further tabs stay in it.
        spoken.byPage[std::stoi(line.substr(0, tab))].push_back(
            {std::stoi(line.substr(tab + 1, tab2 - tab - 1)), line.substr(tab2 + 1)});
    }
    return spoken;
}

struct Samples {
    int rate = 0;
    std::vector<short> mono;
};

// Keeps the first channel of a file of one or more channels, so that an index into mono is also a
// frame number.
Samples readWave(const std::string& file)
{
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    if (!sound)
        throw std::runtime_error(file + ": " + sf_strerror(nullptr));
    // The samples of a frame lie side by side, so the buffer needs frames times channels shorts,
    // while sf_readf_short counts in frames. In a stereo file, frame 3 starts at index 6.
    std::vector<short> all(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_short(sound, all.data(), info.frames);
    sf_close(sound);
    Samples s{info.samplerate, {}};
    for (sf_count_t f = 0; f < info.frames; ++f)
        s.mono.push_back(all[static_cast<std::size_t>(f * info.channels)]);
    return s;
}

void writeWave(const std::filesystem::path& file, const Samples& samples)
{
    SF_INFO info{};
    info.samplerate = samples.rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!sound)
        throw std::runtime_error(file.string() + ": " + sf_strerror(nullptr));
    // With one channel a frame is one sample, so the count returned can be compared with the size
    // of mono. A smaller count means that part of the page was not written.
    const sf_count_t wrote = sf_writef_short(sound, samples.mono.data(), static_cast<sf_count_t>(samples.mono.size()));
    sf_close(sound);
    if (wrote != static_cast<sf_count_t>(samples.mono.size()))
        throw std::runtime_error(file.string() + ": cannot be written");
}

// One paragraph spoken by espeak-ng; the text goes in on its standard input.
Samples speak(const std::string& text, const std::string& voice, const QString& scratch)
{
    // Each call writes the same scratch file again, so its samples must be read before the next
    // call; readWave copies them into memory.
    QProcess espeak;
    espeak.start("espeak-ng", {"-v", QString::fromStdString(voice), "-w", scratch, "--stdin"});
    if (!espeak.waitForStarted())
        throw std::runtime_error("espeak-ng cannot be started: install Debian's espeak-ng");
    espeak.write(text.data(), static_cast<qint64>(text.size()));
    // Closing the channel gives espeak-ng the end of its input. Without it the program would go on
    // waiting for text, and the wait below, which has no time limit, would not end.
    espeak.closeWriteChannel();
    if (!espeak.waitForFinished(-1) || espeak.exitCode() != 0)
        throw std::runtime_error("espeak-ng failed: " + espeak.readAllStandardError().toStdString());
    return readWave(scratch.toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::string paragraphs, out, recordings, voice = "ar";
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--out" && hasValue) out = argv[++i];
        else if (flag == "--recordings" && hasValue) recordings = argv[++i];
        else if (flag == "--voice" && hasValue) voice = argv[++i];
        else if (!flag.starts_with("--") && paragraphs.empty()) paragraphs = flag;
        else {
            std::cerr << "bad argument " << flag << "\n";
            // An empty name makes the test after the loop print the usage and return 2, even when
            // PARAGRAPHS had already been given.
            paragraphs.clear();
            break;
        }
    }
    if (paragraphs.empty() || out.empty()) {
        std::cerr << "usage: narrate PARAGRAPHS --out BOOK-SOUND-DIR [--recordings DIR] [--voice NAME]\n";
        return 2;
    }
    try {
        // Read before the old folder is removed, so an unreadable or malformed paragraphs file
        // leaves the earlier output as it was.
        const Spoken spoken = readParagraphs(paragraphs);
        const std::filesystem::path folder(out);
        // Clears the waves of an earlier run, since narration-table takes a page as having audio
        // whenever its wave file exists. The recordings must therefore be kept outside this
        // folder.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        QTemporaryDir scratchDir;
        const QString scratch = scratchDir.filePath("paragraph.wav");
        narration::BookMarks marks;
        marks.pages = spoken.pages;
        for (const auto& [page, list] : spoken.byPage) {
            Samples pageSamples;
            narration::PageMarks pageMarks;
            for (const Paragraph& p : list) {
                const Samples said = speak(p.text, voice, scratch);
                // Rate 0 means that no paragraph has been added yet; the first one sets the rate
                // of the page.
                if (pageSamples.rate == 0)
                    pageSamples.rate = said.rate;
                // A wave file has one rate, and the marks count samples at it, so speech at
                // another rate cannot be joined to the page.
                if (said.rate != pageSamples.rate || said.mono.empty())
                    throw std::runtime_error("espeak-ng gave no speech, or another rate, for page " + std::to_string(page));
                // The size before the speech is added is the index of the paragraph's first
                // sample. After a paragraph of 30000 samples at 22050 a second, the pause adds
                // 8820 zeros and the next mark is 38820.
                pageMarks.paragraphs.push_back({static_cast<long>(pageSamples.mono.size()), p.kind});
                pageSamples.mono.insert(pageSamples.mono.end(), said.mono.begin(), said.mono.end());
                pageSamples.mono.resize(pageSamples.mono.size() + static_cast<std::size_t>(kGap * said.rate), 0);
            }
            // Taken from the synthetic page, including its last pause, before a recording may
            // replace the file. The starts are measured against this length, and narration-table
            // needs the two together to scale them.
            pageMarks.length = static_cast<long>(pageSamples.mono.size());
            const std::filesystem::path wave = narration::pageWave(folder, page);
            writeWave(wave, pageSamples);
            if (!recordings.empty()) {
                const std::filesystem::path recording = narration::pageWave(recordings, page);
                if (std::filesystem::exists(recording))
                    std::filesystem::copy_file(recording, wave, std::filesystem::copy_options::overwrite_existing);
            }
            marks.narrated[page] = pageMarks;
        }
        // Written after all the waves. A run that fails earlier leaves a folder without this file,
        // which narratedBooks passes over.
        narration::writeMarks(folder / "pages.txt", marks);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
