/*
 * Loads a compiled folder with the page engine, then compares what the engine holds with the
 * geometry constants and the division starts. Constructing the engine comes first, because both
 * passes read its static tables; page trees alone are asked of the object itself. One pass walks
 * the pages down to single words, the other walks the section, aya and page tables. Both hand
 * their results to one shared report, so a failed check is counted and the walk goes on.
 */
#include "FolderCheck.h"

#include <algorithm>

#include "LayoutGeometry.h"

#include <map>

#include "qalora/FooterSlots.h"
#include "qalora/Qalora.h"

#include "pixkit/FileException.h"

namespace mushafc {

namespace {

// The limit on written lines goes by the text of `kind`, so checks that pass the same text share
// it: after five "geometry" lines, a sixth geometry failure of whatever sort only raises the
// total.
class Report {
public:
    explicit Report(std::ostream& out) : m_out(out) {}

    // Reports `what` when `ok` is false; only the first few of a kind are
    // written out, the rest are counted.
    void expect(bool ok, const char* kind, const std::string& what)
    {
        // The caller has built `what` before this test, so an expression inside a message runs
        // even when the check passes.
        if (ok)
            return;
        ++m_failures;
        if (++m_perKind[kind] <= kShownPerKind)
            m_out << kind << ": " << what << "\n";
    }

    int failures() const { return m_failures; }

private:
    static constexpr int kShownPerKind = 5;
    std::ostream& m_out;
    int m_failures = 0;
    std::map<std::string, int> m_perKind;
};

// A page without a tree is reported once and skipped, since everything after that reads the tree.
void checkPages(const Qalora& engine, Report& report)
{
    for (int page = 1; page <= qdf::kPages; ++page) {
        const auto tree = engine.readPageTree(page);
        report.expect(tree.has_value(), "pages", "page " + std::to_string(page) + " is missing");
        if (!tree)
            continue;
        const QDFBlockTree& main = tree->mainText();
        const std::string where = "page " + std::to_string(page);
        report.expect(main.block.width == geometry::kBlockWidth, "geometry", where + ": main block width");
        report.expect(main.lines.size() == static_cast<std::size_t>(qdf::kLinesPerPage), "geometry", where + ": not 15 lines");
        // The iterator is kept for the marks further down, which look up their lines in this bar.
        // Pages 1 and 2 may lack one, as the builder adds bars from page 3 on.
        const auto bar = std::find_if(tree->blocks.begin(), tree->blocks.end(), [](const QDFBlockTree& b) {
            return b.block.kind == qdf::kTextBlock && b.block.subKind == qdf::kTajweedBar;
        });
        report.expect(bar != tree->blocks.end() || page <= 2, "tajweed bar", where + ": no tajweed bar");
        // A spread shows its odd page's footers: that page has its own
        // footer exactly when its kind shows one.
        const int kind = Qalora::sm_QDFPages[static_cast<std::size_t>(page - 1)].kind;
        report.expect(kind >= 1 && kind <= qdf::kFooterBlockCount, "page kinds", where + ": kind " + std::to_string(kind));
        const bool ownFooter = std::any_of(tree->blocks.begin(), tree->blocks.end(), [](const QDFBlockTree& b) {
            return b.block.kind == qdf::kTextBlock && b.block.subKind == qdf::kPageFooter;
        });
        // Even pages are left out: the builder gives them the kind of the odd page before them but
        // puts the notes' block on the odd page, so an even page may have such a kind and no
        // footer.
        if (page % 2 == 1)
            report.expect(ownFooter == (qdf::footerSlotsOf(kind).slot8 == qdf::kOwnFooter), "page kinds",
                          where + ": kind " + std::to_string(kind) + (ownFooter ? " with" : " without") + " a footer of its own");
        // Every word's mark has its name in the page's bar.
        for (std::size_t l = 0; l < main.lines.size(); ++l)
            for (std::size_t w = 0; w < main.lines[l].words.size(); ++w) {
                // The lookup takes line and word from 1. Its result less one is an index into the
                // page's records: 3 means records[2], while 0 becomes -1, a word without a mark.
                const int mark = Qalora::wordMark(page, static_cast<int>(l) + 1, static_cast<int>(w) + 1) - 1;
                if (mark < 0)
                    continue;
                const auto& records = Qalora::sm_MarkBar[static_cast<std::size_t>(page - 1)];
                // The order of the tests matters: the bar and the index are proved before the
                // record is read. The record must then name a line the bar has, with a glyph range
                // that is not reversed.
                const bool described = bar != tree->blocks.end() && mark < static_cast<int>(records.size())
                    && records[static_cast<std::size_t>(mark)].line < static_cast<int>(bar->lines.size())
                    && records[static_cast<std::size_t>(mark)].firstGlyph <= records[static_cast<std::size_t>(mark)].lastGlyph;
                report.expect(described, "tajweed marks",
                              where + " line " + std::to_string(l + 1) + " word " + std::to_string(w + 1) + ": a mark without its name");
            }
        for (std::size_t l = 0; l < main.lines.size(); ++l) {
            const QDFLineTree& line = main.lines[l];
            const std::string at = where + " line " + std::to_string(l + 1);
            if (!line.words.empty())
                report.expect(line.line.baseline == geometry::baseline(page, static_cast<int>(l)), "geometry", at + ": baseline");
            const auto& hits = Qalora::sm_SensitiveLines[static_cast<std::size_t>((page - 1) * qdf::kLinesPerPage) + l].hits;
            // Words run from right to left, so this is the limit for the next word's right edge:
            // first the text's edge, then the left edge of the word before. After a word at x 900,
            // the next may end at 900 but not at 901.
            int right = geometry::kTextWidth;
            for (const QDFWordTree& w : line.words) {
                report.expect(w.word.x >= 0 && w.word.x + w.word.width <= right, "geometry", at + ": words out of order or outside the text");
                right = w.word.x;
            }
            // Lines that carry sections (text, not titles) have a hit record under every word.
            if (hits.empty())
                continue;
            for (const QDFWordTree& w : line.words) {
                // Strict on both sides, like the engine's own hit test. A word at x 100 with width
                // 41 has its middle at 120, so a record from 120 to 150 does not cover it.
                const int middle = w.word.x + w.word.width / 2;
                bool covered = false;
                for (const HitRecord_& h : hits)
                    covered = covered || (h.left < middle && middle < h.right);
                report.expect(covered, "hit records", at + ": a word without a hit record");
            }
        }
    }
}

void checkSections(const DivisionStarts& starts, Report& report)
{
    const auto& sections = Qalora::sm_WaqfRecords;
    for (std::size_t s = 1; s < sections.size(); ++s) {
        const WaqfRecord_& a = sections[s - 1];
        const WaqfRecord_& b = sections[s];
        const bool ordered = a.page < b.page
            || (a.page == b.page && (a.lastLine < b.firstLine || (a.lastLine == b.firstLine && a.lastWord < b.firstWord)));
        report.expect(ordered, "sections", "section " + std::to_string(s) + " does not follow section " + std::to_string(s - 1));
    }
    const auto& ayaSections = Qalora::sm_IyaTabel;
    for (std::size_t a = 0; a < ayaSections.size(); ++a) {
        const int s = ayaSections[a];
        // The builder leaves -1 for an aya that no section opens; this test keeps such a value
        // from being used as an index below.
        const bool valid = s >= 0 && s < qdf::kSections;
        report.expect(valid && sections[static_cast<std::size_t>(s)].ayaStart != 0, "ayas",
                      "aya " + std::to_string(a) + ": its first section does not start an aya");
        if (a > 0 && valid)
            report.expect(s > ayaSections[a - 1], "ayas", "aya " + std::to_string(a) + ": sections out of order");
    }
    for (int p = 1; p <= qdf::kPages; ++p) {
        // A 0-based flat aya number, which indexes the aya table directly. The page's own table
        // and the section's page field must both agree with it.
        const int flat = starts.pages[static_cast<std::size_t>(p - 1)];
        const int section = ayaSections[static_cast<std::size_t>(flat)];
        report.expect(Qalora::sm_PgId[static_cast<std::size_t>(p - 1)] == section, "page starts",
                      "page " + std::to_string(p) + ": its first section is not that of its first aya");
        report.expect(sections[static_cast<std::size_t>(section)].page == p - 1, "page starts",
                      "page " + std::to_string(p) + ": its first aya is on page " + std::to_string(sections[static_cast<std::size_t>(section)].page + 1));
    }
}

} // namespace

int checkFolder(const std::string& dir, const DivisionStarts& starts, std::ostream& out)
{
    try {
        const Qalora engine(false, dir);
        Report report(out);
        report.expect(Qalora::sm_NumPages == qdf::kPages, "pages", "the page file holds " + std::to_string(Qalora::sm_NumPages) + " pages");
        report.expect(Qalora::glossary() != nullptr, "glossary", "Quran.srh is missing or unreadable");
        if (const QuranGlossary* g = Qalora::glossary()) {
            // Only the total over the suras is compared, not the count of a single sura.
            int ayas = 0;
            for (const QuranGlossary::Sura& s : g->suras())
                ayas += s.ayaCount;
            report.expect(ayas == qdf::kAyas, "glossary", std::to_string(ayas) + " ayas");
        }
        checkPages(engine, report);
        checkSections(starts, report);
        return report.failures();
    } catch (const FileException& e) {
        // The report's count is gone here, so an engine error halfway through the checks also
        // returns 1, after the lines already written.
        out << "load: " << e.what() << "\n";
        return 1;
    }
}

} // namespace mushafc
