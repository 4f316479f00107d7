/*
 * Derives the reader's lookup tables from the flat aya numbering. buildStructureTables first lists
 * the sura and aya of each flat number and where each sura starts; pages, juz and quarters are
 * then found by searching their start lists, and sections are turned into segment numbers through
 * the same list. Only the header line of a sura comes from the laid-out pages.
 * writeStructureTables then writes one file per table.
 */
#include "StructureTables.h"

#include "SuraNames.h"

#include "writers/FileWriter.h"
#include "writers/StructureTableWriters.h"

#include "qalora/CodePage1256.h"

#include <algorithm>

namespace mushafc {

namespace {

// The suras revealed in Medina, as the mushaf's headers name them.
const int kMadaniSuras[] = {2, 3, 4, 5, 8, 9, 13, 22, 24, 33, 47, 48, 49, 55, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66,
                            76, 98, 99, 110};

// The index of the division (page, juz, quarter) holding flat aya `flat`.
int divisionOf(const std::vector<int>& starts, int flat)
{
    // upper_bound finds the first start past the aya, and the division before it holds the aya:
    // with starts 0, 7, 12, aya 7 gives index 1. The starts must be sorted and begin at or before
    // `flat`, or the result is -1.
    return static_cast<int>(std::upper_bound(starts.begin(), starts.end(), flat) - starts.begin()) - 1;
}

// Both numbers are 1-based, while the flat number that indexes the list is 0-based.
struct AyaName {
    int sura;
    int aya;
};

} // namespace

StructureTables buildStructureTables(const std::vector<SourceSura>& text, const DivisionStarts& starts,
                                     const std::vector<LaidPage>& pages, const std::vector<Section>& sections)
{
    std::vector<AyaName> names;
    std::vector<int> suraStart;
    for (std::size_t s = 0; s < text.size(); ++s) {
        suraStart.push_back(static_cast<int>(names.size()));
        for (std::size_t a = 0; a < text[s].ayas.size(); ++a)
            names.push_back({static_cast<int>(s + 1), static_cast<int>(a + 1)});
    }
    auto pageOf = [&](int flat) { return divisionOf(starts.pages, flat) + 1; };

    StructureTables t;
    for (int s = 1; s <= qdf::kSuras; ++s) {
        const int flat = suraStart[static_cast<std::size_t>(s - 1)];
        SuraRecord r;
        r.number = static_cast<std::uint16_t>(s);
        // The name goes from UTF-8 through code points to code page 1256, the encoding in which
        // the record stores it.
        writers::setSuraName(r, toCodePage1256(fromUtf8(kSuraNames[s - 1])));
        r.ayas = static_cast<std::uint16_t>(text[static_cast<std::size_t>(s - 1)].ayas.size());
        r.page = static_cast<std::uint16_t>(pageOf(flat));
        // 0xFF stays when no header line is found, and for suras 1 and 2, whose pages are not
        // searched.
        r.line = 0xFF;
        const auto& lines = pages[static_cast<std::size_t>(r.page - 1)].lines;
        for (std::size_t l = 0; l < lines.size() && s > 2; ++l)
            if (lines[l].kind == LineKind::SuraHeader && lines[l].sura == s)
                r.line = static_cast<std::uint8_t>(l + 1);
        r.makki = std::find(std::begin(kMadaniSuras), std::end(kMadaniSuras), s) == std::end(kMadaniSuras) ? 1 : 0;
        r.juz = static_cast<std::uint16_t>(divisionOf(starts.juz, flat) + 1);
        const int quarter = divisionOf(starts.quarters, flat);
        // Four quarters make a hizb: quarter index 9 is hizb 3, quarter 1. Hizbs count from 1, but
        // quarters within a hizb from 0.
        r.hizb = static_cast<std::uint8_t>(quarter / 4 + 1);
        r.quarter = static_cast<std::uint8_t>(quarter % 4);
        t.suras.push_back(r);
    }

    for (int p = 1; p <= qdf::kPages; ++p) {
        const int first = starts.pages[static_cast<std::size_t>(p - 1)];
        // The last page has no following start, so it runs to the end of the text.
        const int end = p < qdf::kPages ? starts.pages[static_cast<std::size_t>(p)] : qdf::kAyas;
        std::vector<std::uint8_t> beginning;
        // A sura begins on the page where its aya 1 lies, so a page in the middle of a sura
        // collects nothing.
        for (int flat = first; flat < end; ++flat)
            if (names[static_cast<std::size_t>(flat)].aya == 1)
                beginning.push_back(static_cast<std::uint8_t>(names[static_cast<std::size_t>(flat)].sura));
        PageRecord r;
        // A sura that begins on the page takes precedence over one carried on from the page
        // before; the carried one is named only when none begins. At most three beginning suras
        // are recorded.
        r.sura = beginning.empty() ? static_cast<std::uint8_t>(names[static_cast<std::size_t>(first)].sura) : beginning[0];
        if (beginning.size() > 1)
            r.second = beginning[1];
        if (beginning.size() > 2)
            r.third = beginning[2];
        // Taken from the page's first aya, so a juz that begins further down the page shows from
        // the next page on.
        r.juz = static_cast<std::uint8_t>(divisionOf(starts.juz, first) + 1);
        t.pages.push_back(r);
    }

    for (std::size_t j = 0; j < starts.juz.size(); ++j) {
        const AyaName a = names[static_cast<std::size_t>(starts.juz[j])];
        t.juz.push_back({static_cast<std::int16_t>(j + 1), static_cast<std::int16_t>(pageOf(starts.juz[j])),
                         static_cast<std::int16_t>(a.sura), static_cast<std::int16_t>(a.aya)});
    }
    for (std::size_t q = 0; q < starts.quarters.size(); ++q) {
        // Same numbering as in the sura records: hizb from 1, quarter within it from 0.
        const AyaName a = names[static_cast<std::size_t>(starts.quarters[q])];
        t.quarters.push_back({static_cast<std::uint8_t>(q / 4 + 1), static_cast<std::uint8_t>(q % 4),
                              static_cast<std::int16_t>(pageOf(starts.quarters[q])), static_cast<std::int16_t>(a.aya),
                              static_cast<std::int16_t>(a.sura)});
    }

    for (const Section& s : sections) {
        const AyaName a = names[static_cast<std::size_t>(s.flatAya)];
        // Sura and aya packed in one number: 2:255 becomes 2255. An aya cut into several sections
        // repeats its number once per section, which keeps segments and sections in step.
        t.segments.push_back(a.sura * 1000 + a.aya);
    }
    // A closing segment after the last aya.
    t.segments.push_back(qdf::kSuras * 1000 + 7);
    return t;
}

void writeStructureTables(const StructureTables& t, const std::string& dir)
{
    writers::writeFile(dir + "/" + kSuraTableFile, writers::writeSuraTable(t.suras));
    writers::writeFile(dir + "/" + kPageTableFile, writers::writePageTable(t.pages));
    writers::writeFile(dir + "/" + kJuzTableFile, writers::writeJuzTable(t.juz));
    writers::writeFile(dir + "/" + kQuarterTableFile, writers::writeQuarterTable(t.quarters));
    writers::writeFile(dir + "/" + kRecitationTableFile, writers::writeRecitationTable(t.segments));
}

} // namespace mushafc
