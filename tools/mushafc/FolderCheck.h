#pragma once
// Checks a compiled data folder against the page geometry contract and the
// division starts: it loads the folder with the page engine and reports,
// one line each, what does not hold.

#include "QuranSource.h"

#include <ostream>
#include <string>

namespace mushafc {

// The number of failures found; each is written to `out`. A folder the
// engine cannot load counts as one failure, with the engine's error.
int checkFolder(const std::string& dir, const DivisionStarts& starts, std::ostream& out);

} // namespace mushafc
