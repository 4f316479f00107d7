// reciter-timings run on a synthetic reciter of a few ayas of sura 2: what it
// prints and writes, and how it refuses bad folders, files and arguments.

#include "support/SyntheticReciter.h"

#include "voxline/SectionTimings.h"
#include "voxline/TableReader.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs the tool as a separate process and waits up to 60 seconds for it to end, then gathers its
// exit code and both streams, so the tests judge it by what a shell would see.
ToolRun reciterTimings(const QStringList& arguments)
{
    QProcess process;
    process.start(RECITER_TIMINGS_PATH, arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

QString dataArgument()
{
    return QINDAR_DATA_DIR;
}

// Ayas 2:1-2:7 but 2:3, each of the sections the table gives it.
struct Reciter {
    Reciter()
    {
        const TableReader table(QINDAR_DATA_DIR);
        std::vector<support::SyntheticAya> ayas;
        // 2:3 is left out on purpose: one test expects it in the list of missing ayas, another
        // puts a damaged file in its place.
        for (int aya : {1, 2, 4, 5, 6, 7}) {
            // Both ends of the range belong to the aya, hence the + 1 in the counts below: ids 10
            // to 12 would be three sections.
            const TableReader::IdRange ids = *table.GetIdRange(2, aya, aya);
            ayas.push_back(support::evenAya(2, aya, static_cast<int>(ids.last - ids.first + 1)));
            sections[aya] = ids.last - ids.first + 1;
        }
        truth = support::makeSyntheticReciter(folder(), ayas, [] {
            support::SyntheticVoice v;
            v.extension = "flac";
            return v;
        }());
    }
    std::filesystem::path folder() const { return dir.path().toStdString(); }
    QString argument() const { return dir.path(); }

    // Deletes the folder when the Reciter goes, so a Reciter must outlive the runs that read it.
    QTemporaryDir dir;
    support::SyntheticReciter truth;
    std::map<int, long> sections;
};

// The aya lines of a run, as a timing table.
TimingTable printed(const std::string& out)
{
    TimingTable table;
    std::istringstream lines(out);
    for (std::string text; std::getline(lines, text);) {
        if (text.starts_with("#"))
            continue;
        std::istringstream words(text);
        int sura = 0, aya = 0;
        std::size_t k = 0;
        char colon = 0;
        words >> sura >> colon >> aya >> k;
        // A second line for the same aya would append to the same entry, so a repeated aya shows
        // up as too many sections.
        AyaTimes& times = table[{sura, aya}];
        for (std::size_t i = 0; i < k; ++i) {
            SectionTime s;
            char dash = 0;
            words >> s.startMs >> dash >> s.endMs;
            times.sections.push_back(s);
        }
        words >> times.confidence;
        // A failed read leaves the stream failed for the reads after it, so this one check covers
        // the whole line.
        EXPECT_TRUE(words && colon == ':') << text;
    }
    return table;
}

TEST(ReciterTimings, PrintsEachAyaPresentAndWritesTheTimingFile)
{
    const Reciter reciter;
    const ToolRun run = reciterTimings({"--reciter", reciter.argument(), "--sura", "2", "--data", dataArgument()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const TimingTable table = printed(run.out);
    ASSERT_EQ(table.size(), reciter.truth.size()) << run.out;
    for (const auto& [place, truth] : reciter.truth) {
        const AyaTimes& times = table.at(place);
        ASSERT_EQ(static_cast<long>(times.sections.size()), reciter.sections.at(place.second)) << run.out;
        // The sections must cover the whole file: from 0 to its length, give or take 1 ms, and
        // with no gap or overlap where they meet.
        EXPECT_EQ(times.sections.front().startMs, 0);
        EXPECT_NEAR(times.sections.back().endMs, truth.lengthMs, 1);
        for (std::size_t i = 0; i + 1 < times.sections.size(); ++i) {
            EXPECT_EQ(times.sections[i].endMs, times.sections[i + 1].startMs);
            // A boundary has to fall strictly inside the silence, after the voice of section i
            // ends and before that of section i + 1 begins.
            EXPECT_GT(times.sections[i].endMs, truth.voiced[i].second);
            EXPECT_LT(times.sections[i].endMs, truth.voiced[i + 1].first);
        }
        EXPECT_GE(times.confidence, 0);
        EXPECT_LE(times.confidence, 1);
    }
    // Six ayas were made, and the missing ones are 2:3 and the 279 from 2:8 to 2:286, which adds
    // up to 286.
    EXPECT_NE(run.out.find("# 6 of 286 ayas present and read"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("# missing: 2:3, 2:8-286\n"), std::string::npos) << run.out;
    // Has to come before the run with --write, which leaves this very file in the folder.
    EXPECT_FALSE(std::filesystem::exists(reciter.folder() / kTimingFileName)) << "written only when asked";

    const ToolRun written =
        reciterTimings({"--reciter", reciter.argument(), "--sura", "2", "--data", dataArgument(), "--write"});
    ASSERT_EQ(written.exitCode, 0) << written.err;
    // Compared by sections alone; the confidence in the file is not checked against the printed
    // one.
    const TimingTable file = readTimingFile(reciter.folder() / kTimingFileName);
    ASSERT_EQ(file.size(), table.size());
    for (const auto& [place, times] : table)
        EXPECT_EQ(file.at(place).sections, times.sections);
}

TEST(ReciterTimings, RefusesBadArgumentsWithTwoAndBadFoldersWithOne)
{
    const Reciter reciter;
    // Serves twice below: as a reciter's folder without ayas and as a data folder without the
    // table.
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // Usage mistakes, among them a number with a letter after it, give 2. Well-formed arguments
    // that lead to an unusable folder give 1, and the message must name that folder or the table's
    // file.
    const struct {
        QStringList arguments;
        int exitCode;
        std::string said;
    } cases[] = {
        {{}, 2, "usage"},
        {{"--sura", "2"}, 2, "usage"},
        {{"--reciter", reciter.argument(), "--sura", "0"}, 2, "usage"},
        {{"--reciter", reciter.argument(), "--sura", "2x"}, 2, "usage"},
        {{"--reciter", reciter.argument(), "--loud"}, 2, "usage"},
        {{"--reciter"}, 2, "usage"},
        {{"--reciter", empty.path() + "/none", "--data", dataArgument()}, 1, (empty.path() + "/none").toStdString()},
        {{"--reciter", empty.path(), "--data", dataArgument()}, 1, empty.path().toStdString()},
        {{"--reciter", reciter.argument(), "--data", empty.path()}, 1, TableReader::kFileName},
    };
    for (const auto& c : cases) {
        const ToolRun run = reciterTimings(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
}

TEST(ReciterTimings, NamesAFileThatCannotBeDecodedAndGoesOn)
{
    const Reciter reciter;
    // Files are named by sura and aya, three digits each. This one fills the gap at 2:3, so the
    // six good recordings stay as they were.
    std::ofstream(reciter.folder() / "002003.wav") << "RIFF but no sound";
    const ToolRun run = reciterTimings({"--reciter", reciter.argument(), "--sura", "2", "--data", dataArgument()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("2:3"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("002003.wav"), std::string::npos) << run.err;
    // The six good ayas are still printed although the run ends with 1, and the damaged one gets
    // no line of its own.
    EXPECT_EQ(printed(run.out).size(), reciter.truth.size()) << run.out;
    EXPECT_NE(run.out.find("1 cannot be decoded"), std::string::npos) << run.out;
}

} // namespace
