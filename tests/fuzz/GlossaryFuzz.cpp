// The search glossary, as "Quran.srh" holds it once decoded: reading its
// tables and every aya's text, and searching each aya as the engine does.

#include "FuzzSupport.h"

#include "qalora/QuranGlossary.h"

#include "TextSearch.h"

#include <algorithm>

namespace {

// More ayas than any sura has: past them a sura only repeats the same work.
constexpr int kAyasRead = 300;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::unique_ptr<QuranGlossary> glossary = QuranGlossary::fromBytes(std::vector<std::uint8_t>(data, data + size));
    if (!glossary)
        return 0;
    // The header's first byte (which the reader skips) picks the options.
    const qalora::SearchPattern name("\xC7\xE1\xE1\xE5", data[0] & 0x0F);
    const qalora::SearchPattern wild("?:&", qalora::kWholeWord);
    for (int sura = 1; sura <= static_cast<int>(glossary->suras().size()); ++sura) {
        const int count = glossary->suras()[static_cast<std::size_t>(sura - 1)].ayaCount;
        for (int aya = 0; aya <= std::min(count + 1, kAyasRead); ++aya) {
            const std::string_view text = glossary->ayaView(sura, aya);
            fuzz::require(text.empty() || text.back() == '#', "an aya's text ends in its '#'");
            fuzz::require(glossary->ayaText(sura, aya).size() == text.size(), "the copied text is the text");
            const qalora::TextMatch found = qalora::findInAya(text, name);
            fuzz::require(!found.found || found.wordIndex >= 0, "a match has a place in its aya");
            qalora::findInAya(text, wild);
        }
    }
    return 0;
}
