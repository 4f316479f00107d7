#pragma once
// The engine's fixed data: everything it reads from the data folder, built
// whole by loadTables() and never changed while an engine object lives. The
// engine's `sm_` names are read-only views of the fields of the one copy.

#include "qalora/OrdinarySpelling.h"
#include "qalora/QdfRecords.h"
#include "qalora/QuranGlossary.h"
#include "qalora/WordMarkMap.h"

#include "pixkit/Pixkit.h"

#include "DataFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qalora {

struct EngineTables {
    std::vector<FontList_> fontList;
    short numFonts = 0;
    std::vector<ImageRes_> images;
    short numImages = 0;
    std::vector<std::uint32_t> colours;       // 0x00BBGGRR
    std::vector<std::uint32_t> dimmedColours; // each 70 % of the way to white
    short numColours = 0;
    std::vector<QDFFormat_> resourceFormats;
    short numResourceFormats = 0;
    std::vector<QDFBlockTree> footerBlocks;
    short numFooters = 0;
    std::vector<QDFFormat_> pageFormats;
    std::vector<QDFPage_> pages;
    short numPages = 0;
    short pageOffset = 0;
    std::unique_ptr<DataFile> resourceFile;
    std::unique_ptr<DataFile> pagesFile;
    std::vector<WaqfRecord_> sections;
    std::vector<std::int16_t> ayaSections; // the first section of each flat aya
    std::vector<std::int16_t> pageIds;
    std::vector<SensitiveLine_> sensitiveLines;
    std::vector<std::vector<MarkRecord_>> markBar; // per page, by mark number
    WordMarkMap wordMarks;
    std::unique_ptr<QuranGlossary> glossary;
    std::unique_ptr<QuranSpelling> spelling; // null without a readable "Spelling.srh"
    std::unique_ptr<CPixkit> fontKit; // keeps the installed fonts while the tables live
};

// Reads the tables of `dataFolder`; `installFonts` also installs the resource
// file's embedded fonts. Throws FileException naming the file at fault.
EngineTables loadTables(const std::string& dataFolder, bool installFonts);

} // namespace qalora
