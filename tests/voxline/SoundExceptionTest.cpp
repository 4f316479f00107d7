/*
 * Builds exceptions of each kind and compares the text they compose with the exact wording
 * expected. Kind and code select the text; the extra code or a description completes it for the
 * kinds that use one. The remaining tests cover the description taken from errno, the limit on the
 * text's length and the error for an operation that is not available.
 */
#include "qindar/SoundException.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

namespace {

TEST(SoundException, TextsComeFromTheStringTableByKind)
{
    struct Case {
        SoundException e;
        int kind, code, extra;
        std::string text;
    };
    // System and command errors put the description after the name of a call, while argument
    // errors have a fixed text. Compression errors choose theirs by the extra code: 3 has its own,
    // 40 falls back to a general one. The unknown kind 9 still keeps its codes.
    const Case cases[] = {
        {SoundException(), 0, 0, 0, "unknown Error"},
        {SoundException(SoundException::kSystem, 8, 0, "a.bin: gone"), 1, 8, 0, "CreateFile(): a.bin: gone"},
        {SoundException(SoundException::kSystem, 600, 0, "x"), 1, 600, 0, "GetVersionEx(): x"},
        {SoundException(SoundException::kArgument, 3), 2, 3, 0,
         "Error in Sura Number, the number given exceeds the number of Suar Holly Quran."},
        {SoundException(SoundException::kArgument, 4), 2, 4, 0, "No such reader !"},
        {SoundException(SoundException::kArgument, 9), 2, 9, 0,
         "Error in Id Number, the number given exceeds the number of IDs in Holly Quran."},
        {SoundException(SoundException::kCompression, 1, 3), 3, 1, 3, "acmDriverAdd(): device ID out of range"},
        {SoundException(SoundException::kCompression, 1, 40), 3, 1, 40,
         "acmDriverAdd(): Internal Error, Please Contact Application vendors"},
        {SoundException(SoundException::kCommand, 2, 263, "no device"), 4, 2, 263, "open (mciSendString) : no device"},
        {SoundException(SoundException::kCommand, 30, 7, "busy"), 4, 30, 7, "resume (mciSendString) : busy"},
        {SoundException(9, 1, 2), 9, 1, 2, "unknown Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.e.GetKind(), c.kind);
        EXPECT_EQ(c.e.GetCode(), c.code);
        EXPECT_EQ(c.e.GetExtraCode(), c.extra);
        EXPECT_EQ(c.e.ToString(), c.text);
        EXPECT_STREQ(c.e.what(), c.text.c_str());
    }
}

TEST(SoundException, ASystemErrorTakesTheDescriptionOfTheLastError)
{
    // Set directly before the constructor, since a library call in between could change errno.
    errno = ENOENT;
    const SoundException e(600);
    EXPECT_EQ(e.GetKind(), SoundException::kSystem);
    EXPECT_EQ(e.ToString(), "GetVersionEx(): " + std::generic_category().message(ENOENT));
}

TEST(SoundException, ADescriptionTooLongToJoinStandsAlone)
{
    // "CreateFile(): " is 14 characters; the text has room for 1,023.
    const std::string fits(1009, 'a');
    // 14 and 1,009 make exactly 1,023, so the joined text just fits. One character more and the
    // call's name is dropped while the description stays whole; a description that is too long
    // even alone is cut at 1,023.
    EXPECT_EQ(SoundException(SoundException::kSystem, 8, 0, fits).ToString(), "CreateFile(): " + fits);
    const std::string tooLong(1010, 'b');
    EXPECT_EQ(SoundException(SoundException::kSystem, 8, 0, tooLong).ToString(), tooLong);
    const std::string huge(3000, 'c');
    EXPECT_EQ(SoundException(SoundException::kCommand, 1, 0, huge).ToString(), std::string(1023, 'c'));
}

TEST(SoundException, AnOperationNotBuiltYetSaysWhich)
{
    const SoundException e = SoundException::notAvailable("Play");
    EXPECT_EQ(e.GetKind(), SoundException::kNotAvailable);
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // text begins.
    EXPECT_EQ(e.ToString().rfind("Play: ", 0), 0u) << e.ToString();
    EXPECT_NE(e.ToString().find("not available yet"), std::string::npos) << e.ToString();
}

} // namespace
