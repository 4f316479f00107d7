#pragma once
// The fuzz targets of the page engine's data files: the scratch folder's
// file under test is replaced by the input, the folder is loaded, and what
// loaded is used: pages drawn and hit-tested, sections placed, the tables
// looked up, and what the load promises of their values checked.

#include "FuzzSupport.h"

namespace fuzz {

// Runs one input as the data file `fileName`; a load that fails with the
// engine's FileException is a clean refusal.
int loadEngine(const char* fileName, Input input);

} // namespace fuzz
