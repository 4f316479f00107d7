#pragma once
// Turns the laid-out mushaf into the data files of the page engine: the
// resource and page files, the section, aya, page and hit tables, the mark
// tables and the search glossary.

#include "LaidMushaf.h"
#include "PageLayout.h"
#include "Sections.h"

#include "writers/QdfWriters.h"

#include <string>
#include <vector>

namespace mushafc {

using CompiledFolder = writers::DataFolderOut;


struct BuildInput {
    const std::vector<SourceSura>* source = nullptr;
    const std::vector<MushafAya>* ayas = nullptr;
    const std::vector<LaidPage>* pages = nullptr;
    const std::vector<Section>* sections = nullptr;
    const std::vector<int>* quarterStarts = nullptr; // 0-based flat ayas
    const FurnitureWords* furniture = nullptr;
    const std::vector<MushafWord>* suraHeaders = nullptr; // one title a sura
    std::int32_t spaceWidth = 0; // font units
    int unitsPerEm = 1000;
    double baseScale = 1.0; // glyph units per font unit at the base size
    std::string fontFamily;
    std::vector<std::uint8_t> font;
};

// The input of a laid-out mushaf and its sections, with the mushaf font
// read from `fontPath` (a SourceError when it cannot be read).
BuildInput buildInputFor(const LaidMushaf& mushaf, const std::vector<Section>& sections, const std::string& fontPath);

// Throws SourceError on a glyph the engine would draw as another.
CompiledFolder buildFolder(const BuildInput& input);

void writeFolder(const CompiledFolder& folder, const std::string& dir);

} // namespace mushafc
