#pragma once
// A whole data folder of the page engine, described in plain structures, and
// its writing: the two page files, the tables, the word marks and the
// glossary, each under its bare name.

#include "GlossaryWriter.h"
#include "PagesWriter.h"
#include "ResourcesWriter.h"
#include "SpellingWriter.h"
#include "TableWriters.h"

#include <string>
#include <vector>

namespace writers {

struct DataFolderOut {
    ResourcesOut resources;
    PagesOut pages;
    std::vector<WaqfRecord_> sections;
    std::vector<std::int16_t> ayaSections;
    std::vector<std::int16_t> pageSections;
    std::vector<SensitiveLine_> hitLines;
    std::vector<std::vector<MarkRecord_>> markBar;
    std::vector<WordMark> wordMarks;
    std::vector<std::vector<GlossaryAya>> glossary;
    std::vector<std::vector<std::string>> spelling; // no "Spelling.srh" when empty
};

// Writes every file of the folder into `dir`, which must exist. Throws
// std::invalid_argument on input no file can hold, std::runtime_error when a
// file cannot be written.
void writeDataFolder(const DataFolderOut& folder, const std::string& dir);

} // namespace writers
