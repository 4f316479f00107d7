#pragma once
// The reader's structure tables, from the text, the division starts, the
// laid-out pages and the sections: suras (name, aya count, start page and
// line, Makki or Madani, juz, hizb and quarter), pages (the suras that begin
// on each and the juz at its top), juz, quarter hizbs and recitation segments.

#include "PageLayout.h"
#include "Sections.h"

#include "qindar/StructureRecords.h"

#include <string>
#include <vector>

namespace mushafc {

struct StructureTables {
    std::vector<SuraRecord> suras;
    std::vector<PageRecord> pages;
    std::vector<JuzRecord> juz;
    std::vector<QuarterRecord> quarters;
    std::vector<std::int32_t> segments;
};

StructureTables buildStructureTables(const std::vector<SourceSura>& text, const DivisionStarts& starts,
                                     const std::vector<LaidPage>& pages, const std::vector<Section>& sections);

void writeStructureTables(const StructureTables& tables, const std::string& dir);

} // namespace mushafc
