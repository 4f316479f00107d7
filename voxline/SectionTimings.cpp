/*
 * Turns a text file of section times into a table keyed by sura and aya, and back. Reading goes
 * line by line: comment lines may add a confidence or pauses, and other lines each add one
 * section, checked against those already held for its aya. What depends on a whole aya is checked
 * once the file has been read. Writing builds all the text in memory and puts it in place by
 * renaming a finished partial file.
 */
#include "voxline/SectionTimings.h"

#include "qindar/SoundException.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr const char* kConfidenceTag = "confidence";
constexpr const char* kPausesTag = "pauses";

[[noreturn]] void badLine(const std::filesystem::path& file, int line, const std::string& what)
{
    throw SoundException(SoundException::kSystem, SoundException::kLoadFailed, 0,
                         file.string() + ", line " + std::to_string(line) + ": " + what);
}

// "# confidence S A V": the finder's confidence in aya S:A; "# pauses S A
// P…": the silences at its boundaries. Any other comment is skipped.
void readComment(std::istringstream& words, TimingTable& table)
{
    std::string tag;
    int sura = 0;
    int aya = 0;
    // Free text drops out here: in the heading "# sura aya section…" the tag is "sura" and "aya"
    // is no number.
    if (!(words >> tag >> sura >> aya))
        return;
    // The table entry is created on first use, so these comments may stand before their aya's
    // sections.
    if (double value = 0; tag == kConfidenceTag && words >> value)
        table[{sura, aya}].confidence = value;
    if (tag == kPausesTag) {
        std::vector<int> pauses;
        for (int ms = 0; words >> ms;)
            pauses.push_back(ms);
        // A second pauses line for the same aya replaces the first.
        table[{sura, aya}].pausesMs = std::move(pauses);
    }
}

} // namespace

TimingTable readTimingFile(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw SoundException(SoundException::kSystem, SoundException::kOpenFailed, 0,
                             file.string() + ": cannot be read");
    TimingTable table;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::istringstream words(text);
        char first = 0;
        if (!(words >> first))
            continue;
        if (first == '#') {
            readComment(words, table);
            continue;
        }
        // Reading `first` took the line's first character; without putting it back, sura 12 would
        // be read as 2.
        words.putback(first);
        int sura = 0;
        int aya = 0;
        int section = 0;
        SectionTime time;
        std::string rest;
        // The last test succeeds only when a sixth word follows, which makes the line bad.
        if (!(words >> sura >> aya >> section >> time.startMs >> time.endMs) || (words >> rest))
            badLine(file, line, "not \"sura aya section start end\"");
        if (sura < 1 || sura > 114 || aya < 1 || time.startMs < 0 || time.endMs < time.startMs)
            badLine(file, line, "a time or a place out of range");
        AyaTimes& times = table[{sura, aya}];
        // Numbers run from 1 without gaps in each aya: after sections 1 and 2 only 3 is accepted.
        // Lines of different ayas may be mixed.
        if (section != static_cast<int>(times.sections.size()) + 1)
            badLine(file, line, "section " + std::to_string(section) + " out of order");
        // Sections may touch: one that ends at 1500 can be followed by one that starts at 1500.
        if (!times.sections.empty() && time.startMs < times.sections.back().endMs)
            badLine(file, line, "a section that starts before the one before it ends");
        times.sections.push_back(time);
    }
    if (in.bad())
        throw SoundException(SoundException::kSystem, SoundException::kOpenFailed, 0,
                             file.string() + ": cannot be read");
    // Three sections need two pauses. An aya without a pauses line passes. Adding 1 on the left
    // avoids an unsigned wrap when there are no sections.
    for (const auto& [place, times] : table)
        if (!times.pausesMs.empty() && times.pausesMs.size() + 1 != times.sections.size())
            throw SoundException(SoundException::kSystem, SoundException::kLoadFailed, 0,
                                 file.string() + ": the pauses of " + std::to_string(place.first) + ":" +
                                     std::to_string(place.second) + " do not match its sections");
    return table;
}

void writeTimingFile(const std::filesystem::path& file, const TimingTable& table)
{
    std::ostringstream out;
    out << "# sura aya section start end (milliseconds)\n";
    for (const auto& [place, times] : table) {
        // Without this line a reader is left with the default confidence of AyaTimes. Numbers are
        // written to six significant digits.
        if (times.confidence < 1.0)
            out << "# " << kConfidenceTag << ' ' << place.first << ' ' << place.second << ' ' << times.confidence << '\n';
        if (!times.pausesMs.empty()) {
            out << "# " << kPausesTag << ' ' << place.first << ' ' << place.second;
            for (const int ms : times.pausesMs)
                out << ' ' << ms;
            out << '\n';
        }
        for (std::size_t i = 0; i < times.sections.size(); ++i)
            out << place.first << ' ' << place.second << ' ' << i + 1 << ' ' << times.sections[i].startMs << ' '
                << times.sections[i].endMs << '\n';
    }
    std::filesystem::path partial = file;
    partial += ".partial";
    {
        std::ofstream f(partial, std::ios::trunc);
        f << out.str();
        // Pushes the buffered text out so that a full disk shows in the test below, before the old
        // file is replaced.
        f.flush();
        if (!f)
            throw SoundException(SoundException::kSystem, SoundException::kOpenFailed, 0,
                                 partial.string() + ": cannot be written");
    }
    std::error_code error;
    // The partial file is closed by now, as its block has ended. Until this step succeeds the old
    // file stays as it was.
    std::filesystem::rename(partial, file, error);
    if (error)
        throw SoundException(SoundException::kSystem, SoundException::kOpenFailed, 0,
                             file.string() + ": " + error.message());
}
