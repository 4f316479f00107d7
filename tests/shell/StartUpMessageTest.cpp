/*
 * Builds exceptions of both libraries by hand and compares what startUpMessage makes of each with
 * the exact text expected.
 */
#include "shell/StartUpMessage.h"

#include "pixkit/FileException.h"
#include "qindar/SoundException.h"

#include <gtest/gtest.h>

namespace {

// A table of the recitation library says which file is wrong and how,
// without the name of the call that found it.
TEST(StartUpMessage, NamesTheFileNotTheCall)
{
    const SoundException wrongSize(SoundException::kSystem, SoundException::kWrongSize, 0,
                                   "data/recitation table.bin: 0 bytes where the table has 42388");
    // The exception's own text does name the call, so the equality that follows shows
    // startUpMessage leaving it out, not that it was never there.
    ASSERT_NE(wrongSize.ToString().find("GetFileSize()"), std::string::npos) << wrongSize.ToString();
    EXPECT_EQ(shell::startUpMessage(wrongSize).toStdString(), "data/recitation table.bin: 0 bytes where the table has 42388");

    // Another code under kSystem gives the same result: the detail text alone, word for word.
    const SoundException damaged(SoundException::kSystem, SoundException::kLoadFailed, 0,
                                 "data/recitation table.bin: the trailing entry is not a copy of the last");
    EXPECT_EQ(shell::startUpMessage(damaged).toStdString(),
              "data/recitation table.bin: the trailing entry is not a copy of the last");
}

TEST(StartUpMessage, OtherFailuresKeepTheirText)
{
    const FileException file(FileException::kCorruptFile, "udf.udf", "1 of its fonts cannot be loaded");
    EXPECT_EQ(shell::startUpMessage(file).toStdString(), "udf.udf: the file is corrupt (1 of its fonts cannot be loaded)");
    // Built without a detail text, so the message must equal ToString() unchanged.
    const SoundException argument(SoundException::kArgument, SoundException::kBadSura);
    EXPECT_EQ(shell::startUpMessage(argument).toStdString(), argument.ToString());
}

} // namespace
