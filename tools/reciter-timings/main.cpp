// reciter-timings --reciter DIR [--sura N] [--write] [--data DIR]: checks a
// reciter folder and prints where the sections of each aya begin and end.
// Exit 0 when every aya file present reads; 1 when the folder, the data or a
// file cannot be read; 2 on a usage error.

#include "ReciterCheck.h"

#include <charconv>
#include <iostream>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: reciter-timings --reciter DIR [--sura N] [--write] [--data DIR]\n"
    "  Checks a reciter folder of aya files (SSSAAA.mp3, .ogg, .opus, .flac or .wav)\n"
    "  and prints one line per aya: S:A sections start-end ... confidence (ms).\n"
    "  --sura N   only sura N (1-114)\n"
    "  --write    write the times into the folder as timings.txt\n"
    "  --data DIR the data folder with the recitation table (default: here)\n";

bool parseSura(const std::string& text, int& sura)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), sura);
    return error == std::errc() && end == text.data() + text.size() && sura >= 1 && sura <= 114;
}

bool parse(int argc, char** argv, ReciterCheck& check)
{
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--write") {
            check.write = true;
            continue;
        }
        if (i + 1 >= argc)
            return false;
        const std::string value = argv[++i];
        if (flag == "--reciter")
            check.reciter = value;
        else if (flag == "--data")
            check.data = value;
        else if (flag != "--sura" || !parseSura(value, check.sura))
            return false;
    }
    return !check.reciter.empty();
}

} // namespace

int main(int argc, char** argv)
{
    ReciterCheck check;
    if (!parse(argc, argv, check)) {
        std::cerr << kUsage;
        return 2;
    }
    return checkReciter(check, std::cout, std::cerr);
}
