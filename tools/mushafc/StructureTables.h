#pragma once
// The reader's structure tables, from the text, the division starts, the
// laid-out pages and the sections: suras (name, aya count, start page and
// line, Makki or Madani, juz, hizb and quarter), pages (the suras that begin
// on each and the juz at its top), juz, quarter hizbs and recitation segments.

#include "PageLayout.h"
#include "Sections.h"

#include "writers/StructureTableWriters.h"

#include <string>
#include <vector>

namespace mushafc {

struct StructureTables {
    std::vector<writers::SuraRecordOut> suras;
    std::vector<writers::PageRecordOut> pages;
    std::vector<writers::JuzRecordOut> juz;
    std::vector<writers::QuarterRecordOut> quarters;
    std::vector<std::int32_t> segments;
};

StructureTables buildStructureTables(const std::vector<SourceSura>& text, const DivisionStarts& starts,
                                     const std::vector<LaidPage>& pages, const std::vector<Section>& sections);

void writeStructureTables(const StructureTables& tables, const std::string& dir);

// The file names of the five tables in a compiled folder.
inline constexpr const char* kSuraTableFile = "sura table.bin";
inline constexpr const char* kPageTableFile = "page table.bin";
inline constexpr const char* kJuzTableFile = "juz table.bin";
inline constexpr const char* kQuarterTableFile = "quarter table.bin";
inline constexpr const char* kRecitationTableFile = "recitation table.bin";

} // namespace mushafc
