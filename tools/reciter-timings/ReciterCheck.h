#pragma once
// The check of a reciter folder that reciter-timings prints: the ayas
// present, the times of their sections and how sure they are, the files that
// cannot be decoded, and the timing file it may write.

#include <filesystem>
#include <iosfwd>

struct ReciterCheck {
    std::filesystem::path reciter;
    std::filesystem::path data = ".";
    int sura = 0; // 0: every sura
    bool write = false;
};

// Prints one line per aya present, "S:A k start-end … confidence", and a
// summary; problems go to `err`. Returns the exit status: 0, or 1 when the
// folder, the data or an aya file cannot be read.
int checkReciter(const ReciterCheck& check, std::ostream& out, std::ostream& err);
