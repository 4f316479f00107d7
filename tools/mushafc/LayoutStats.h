#pragma once
// Measures how a compiled folder sets its text: each page's text size
// against the base size, and over all lines the widest space against the
// natural one and the kashidas that lengthen words instead.

#include "MushafText.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace mushafc {

struct LineSpacing {
    int page = 0;
    int line = 0;       // 1-based
    double widest = 0;  // the widest space over the natural space
    int kashidas = 0;   // words lengthened on the line
};

struct LayoutStats {
    std::vector<double> pageSizes;   // by page, 1.0 for the base size
    std::vector<LineSpacing> lines;  // lines of two words or more
    int pauseSigns = 0;
    int signsReachingAbove = 0; // whose ink box meets an ink box of the line above
};

// Reads `dir` with the page engine; the natural space comes from the
// mushaf font, and a word is lengthened when it is wider than its natural
// shape in `ayas` at its page's size. Throws FileException when the folder
// cannot be loaded or its words are not those of `ayas` in order.
LayoutStats measureFolder(const std::string& dir, const std::vector<MushafAya>& ayas, const Shaper& font);

// The distributions, ending with the summary line of the text size and the
// widest spaces.
void printStats(const LayoutStats& stats, std::ostream& out);

} // namespace mushafc
