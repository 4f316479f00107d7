/*
 * Turns folders of wave files and marks into the rows of the timing table. narratedBooks picks the
 * folders and reads their marks, and bookRows goes through every page from 1 to the book's count.
 * The wave file on disk decides whether a page has audio and how long it is; the marks give only
 * the places of the paragraphs within it.
 */
#include "TableBuilder.h"

#include "PageMarks.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace narration {

namespace {

// sf_open fills in the frame count, so no samples are read. An empty file is refused, which keeps
// the length at 1 or more.
long waveLength(const std::filesystem::path& file)
{
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    if (!sound)
        throw std::runtime_error(file.string() + ": " + sf_strerror(nullptr));
    sf_close(sound);
    if (info.frames < 1)
        throw std::runtime_error(file.string() + ": no audio in the file");
    return static_cast<long>(info.frames);
}

BookRow rowOf(int page, int paragraph, int kind, long length, long start, bool audio)
{
    BookRow row{};
    row.page = static_cast<std::uint8_t>(page);
    row.paragraph = static_cast<std::uint8_t>(paragraph);
    row.kind = static_cast<std::uint8_t>(kind);
    row.pageLength = static_cast<std::uint32_t>(length);
    row.startSample = static_cast<std::uint32_t>(start);
    row.continues = 0; // every paragraph is a pause point
    row.hasAudio = audio ? 1 : 0;
    return row;
}

std::vector<BookRow> bookRows(const std::filesystem::path& folder, const BookMarks& marks)
{
    // A row holds the page in eight bits, where 256 would become 0.
    if (marks.pages > 255)
        throw std::runtime_error(folder.string() + ": more pages than the timing table can number");
    std::vector<BookRow> rows;
    for (int page = 1; page <= marks.pages; ++page) {
        const std::filesystem::path wave = pageWave(folder, page);
        const auto narrated = marks.narrated.find(page);
        if (!std::filesystem::exists(wave)) {
            rows.push_back(rowOf(page, 0, 0, 0, 0, false));
            continue;
        }
        const long length = waveLength(wave);
        // A wave without marks counts as one paragraph of kind 0 that starts at sample 0.
        if (narrated == marks.narrated.end()) {
            rows.push_back(rowOf(page, 1, 0, length, 0, true));
            continue;
        }
        const PageMarks& m = narrated->second;
        long previous = -1;
        int paragraph = 0;
        // A start of 400 in marks of length 1000 becomes 600 in a wave of 1500 samples. In a wave
        // of 10 samples a start of 50 becomes 0, equal to the first, and is dropped. A first start
        // of 0 stays 0 and is kept.
        for (const ParagraphMark& mark : m.paragraphs) {
            // Scaled to the file that is there; a start that the scaling
            // pushes onto the one before it or past the end is left out.
            const long start = static_cast<long>(static_cast<long double>(mark.start) * length / m.length);
            if (start <= previous || start >= length)
                continue;
            // The number rises only for a row that is kept, so the paragraphs of a page are
            // numbered from 1 without gaps.
            rows.push_back(rowOf(page, ++paragraph, mark.kind, length, start, true));
            previous = start;
        }
    }
    return rows;
}

} // namespace

// Both narrate and bookRows take the name from here, so they agree on it. Page 7 is P007.wav.
std::filesystem::path pageWave(const std::filesystem::path& bookFolder, int page)
{
    char name[16];
    std::snprintf(name, sizeof name, "P%03d.wav", page);
    return bookFolder / name;
}

std::vector<writers::NarratedBookOut> narratedBooks(const std::filesystem::path& soundsFolder)
{
    std::vector<std::filesystem::path> folders;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(soundsFolder, error))
        if (entry.is_directory() && std::filesystem::exists(entry.path() / "pages.txt"))
            folders.push_back(entry.path());
    // A directory is listed in no set order; sorting makes the table's order independent of the
    // file system.
    std::sort(folders.begin(), folders.end());
    std::vector<writers::NarratedBookOut> books;
    for (const std::filesystem::path& folder : folders)
        books.push_back({folder.filename().string(), bookRows(folder, readMarks(folder / "pages.txt"))});
    return books;
}

} // namespace narration
