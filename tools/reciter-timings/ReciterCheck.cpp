/*
 * Walks the ayas that the recitation table lists, sura by sura, and prints the section times and
 * confidence of each one whose audio is present and decodes. A missing file joins a list of runs
 * and an undecodable one is reported and counted, so neither stops the walk. The times gathered on
 * the way feed the summary and, on request, are merged into the folder's timing file.
 */
#include "ReciterCheck.h"

#include "AudioFile.h"
#include "AyaTimings.h"

#include "qindar/SoundException.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kSuras = 114;

// Sura 2, aya 5 with sections 0-1500 and 1500-3200 and confidence 0.9 gives "2:5 2 0-1500
// 1500-3200 0.90".
std::string line(int sura, int aya, const AyaTimes& times)
{
    // Appended piece by piece: GCC 12 at -O3 warns falsely on a literal
    // added in front of a temporary string.
    std::string text = std::to_string(sura);
    text.append(":").append(std::to_string(aya)).append(" ").append(std::to_string(times.sections.size()));
    for (const SectionTime& s : times.sections)
        text.append(" ").append(std::to_string(s.startMs)).append("-").append(std::to_string(s.endMs));
    char confidence[16];
    std::snprintf(confidence, sizeof confidence, " %.2f", times.confidence);
    return text + confidence;
}

// Part seconds are dropped: 3725400 ms is 3725 s, printed as 1:02:05.
std::string clock(long ms)
{
    char text[32];
    const long seconds = ms / 1000;
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// Runs of missing ayas, "2:3-5, 3:1".
class MissingAyas {
public:
    void add(int sura, int aya)
    {
        // A run grows only when the aya directly follows its last one in the same sura, so ayas
        // must be added in ascending order.
        if (!m_runs.empty() && m_runs.back().sura == sura && m_runs.back().last + 1 == aya)
            ++m_runs.back().last;
        else
            m_runs.push_back({sura, aya, aya});
    }
    std::string text() const
    {
        std::string all;
        for (const Run& r : m_runs) {
            all.append(all.empty() ? "" : ", ").append(std::to_string(r.sura)).append(":").append(std::to_string(r.first));
            if (r.last > r.first)
                all.append("-").append(std::to_string(r.last));
        }
        return all;
    }
    bool empty() const { return m_runs.empty(); }

private:
    struct Run {
        int sura, first, last;
    };
    std::vector<Run> m_runs;
};

} // namespace

int checkReciter(const ReciterCheck& check, std::ostream& out, std::ostream& err)
{
    const voxline::ReciterFolder folder(check.reciter);
    if (!folder.hasAyas()) {
        err << "reciter-timings: " << check.reciter.string()
            << ": not a readable folder of aya files (SSSAAA.mp3, .ogg, .opus, .flac or .wav)\n";
        return 1;
    }
    try {
        const TableReader table(check.data);
        voxline::AyaTimings timings(folder, table, {});
        TimingTable found;
        MissingAyas missing;
        int ayas = 0;
        int undecodable = 0;
        long totalMs = 0;
        // Sura 0 widens the range to 1-114, while a chosen sura is both start and end. A sura ends
        // at the first aya for which the table gives no sections.
        for (int sura = check.sura ? check.sura : 1; sura <= (check.sura ? check.sura : kSuras); ++sura)
            for (int aya = 1; timings.sectionsOf(sura, aya) > 0; ++aya) {
                ++ayas;
                const std::optional<std::filesystem::path> file = folder.ayaFile(sura, aya);
                if (!file) {
                    missing.add(sura, aya);
                    continue;
                }
                try {
                    // Times and length are both obtained before the aya is stored and printed, so
                    // a file that fails in either stays out of the table, the output and the
                    // total.
                    const AyaTimes times = timings.timesOf(sura, aya);
                    totalMs += voxline::audioDurationMs(*file);
                    found[{sura, aya}] = times;
                    out << line(sura, aya, times) << "\n";
                } catch (const SoundException& e) {
                    ++undecodable;
                    err << "reciter-timings: " << sura << ":" << aya << ": " << e.what() << "\n";
                }
            }
        out << "# " << found.size() << " of " << ayas << " ayas present and read, " << clock(totalMs) << " of audio, "
            << undecodable << " cannot be decoded\n";
        if (!missing.empty())
            out << "# missing: " << missing.text() << "\n";
        if (check.write) {
            const std::filesystem::path file = check.reciter / kTimingFileName;
            // The times already in the file are read first and only the ayas of this run replaced,
            // so a run over one sura keeps the others.
            TimingTable all = std::filesystem::exists(file) ? readTimingFile(file) : TimingTable();
            for (const auto& [place, times] : found)
                all[place] = times;
            writeTimingFile(file, all);
            out << "# wrote " << file.string() << "\n";
        }
        // Missing ayas do not affect the status; undecodable files do.
        return undecodable == 0 ? 0 : 1;
    } catch (const SoundException& e) {
        err << "reciter-timings: " << e.what() << "\n";
        return 1;
    }
}
