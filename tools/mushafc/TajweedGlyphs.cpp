/*
 * Runs the tajweed rules over the text, word by word, and collects the character positions to
 * colour. Each aya is parsed into WordText first, so that a word can be judged together with its
 * neighbours; the result is keyed by the address of the word, so `ayas` must stay in place while
 * the map is used.
 */
#include "TajweedGlyphs.h"

#include "TajweedRules.h"

namespace mushafc {

std::map<const MushafWord*, WordMarks> tajweedOverlays(const std::vector<MushafAya>& ayas)
{
    std::map<const MushafWord*, WordMarks> overlays;
    for (const MushafAya& aya : ayas) {
        // The aya's words but its end marker, read as the rules read them.
        std::vector<WordText> words;
        for (const MushafWord& w : aya.words)
            if (!w.ayaEnd())
                words.push_back(readWord(w.text));
        for (std::size_t i = 0; i < words.size(); ++i) {
            // The first and last words of an aya get a null neighbour, so rules do not reach
            // across ayas.
            const WordContext context{i > 0 ? &words[i - 1] : nullptr, words[i], i + 1 < words.size() ? &words[i + 1] : nullptr};
            // Makes an entry even for a word without marks.
            WordMarks& marks = overlays[&aya.words[i]];
            for (const TajweedMark& m : tajweedMarks(context)) {
                if (m.rule == TajweedRule::NotRead || m.rule == TajweedRule::Iqlab || m.rule == TajweedRule::NaturalMadd)
                    continue;
                for (std::size_t at : m.positions)
                    marks.emplace(at, m.cls);
            }
        }
    }
    return overlays;
}

} // namespace mushafc
