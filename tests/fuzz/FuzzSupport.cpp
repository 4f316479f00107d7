/*
 * Gives the fuzz targets what they share for the life of the process: a temporary copy of the data
 * folder, one offscreen Qt application, and a check that aborts. A target starts the application,
 * writes its input into the copy and loads it from there, so the compiled data stays untouched.
 * The folder and the application are made on first use and kept, which spares later runs the cost.
 * A failed setup or check prints its reason and aborts, so the fuzzer records a crash.
 */
#include "FuzzSupport.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace fuzz {

const std::filesystem::path& scratchFolder()
{
    // Held in a static so that the folder lives until normal exit, when QTemporaryDir deletes it.
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        auto made = std::make_unique<QTemporaryDir>();
        std::error_code error;
        std::filesystem::copy(QINDAR_FUZZ_DATA, made->path().toStdString(), std::filesystem::copy_options::recursive,
                              error);
        if (!made->isValid() || error) {
            std::fprintf(stderr, "cannot copy the data folder %s: %s\n", QINDAR_FUZZ_DATA, error.message().c_str());
            std::abort();
        }
        return made;
    }();
    static const std::filesystem::path path = dir->path().toStdString();
    return path;
}

void writeBytes(const std::filesystem::path& path, Input bytes)
{
    // Truncating matters because the same file is rewritten run after run: a shorter input must
    // not keep the tail of a longer one.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::abort();
    }
}

// After input for A and then for B, A is copied back from the compiled data before B is written,
// so one file at a time differs from it. Repeated input for the same name is just overwritten.
void putFile(const std::string& name, Input bytes)
{
    // The file the last input replaced, when it was another, is the compiled one again.
    static std::string replaced;
    if (!replaced.empty() && replaced != name) {
        std::error_code error;
        std::filesystem::copy_file(std::filesystem::path(QINDAR_FUZZ_DATA) / replaced, scratchFolder() / replaced,
                                   std::filesystem::copy_options::overwrite_existing, error);
        // A name with no compiled file to copy back is removed instead, so the old input does not
        // linger.
        if (error)
            std::filesystem::remove(scratchFolder() / replaced, error);
    }
    replaced = name;
    writeBytes(scratchFolder() / name, bytes);
}

// Takes the first byte as a choice and leaves the rest as data: byte 7 with 3 choices gives 1.
// `choices` must be above zero. Empty input returns false and sets neither result; `rest` views
// the caller's bytes.
bool splitChoice(Input input, int choices, int& choice, Input& rest)
{
    if (input.empty())
        return false;
    choice = input[0] % choices;
    rest = input.subspan(1);
    return true;
}

void guiApplication()
{
    // QGuiApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit Qt's own statics may be gone before it.
    [[maybe_unused]] static const QGuiApplication* const app = [] {
        // Both variables are read as Qt starts up, so they are set before the application is
        // built; the font is added after, since the font database needs the application.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // As in the tests: only the fonts installed here exist.
        qputenv("FONTCONFIG_FILE", QINDAR_FUZZ_FONTCONFIG);
        auto* made = new QGuiApplication(argc, argv);
        if (QFontDatabase::addApplicationFont(QINDAR_AMIRI_QURAN) < 0) {
            std::fprintf(stderr, "cannot install %s\n", QINDAR_AMIRI_QURAN);
            std::abort();
        }
        return made;
    }();
}

void require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace fuzz
