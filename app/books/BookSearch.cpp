/*
 * Packs the reader's search options into one integer and back, makes the engine's flags from them
 * separately, and holds the options of the last search. The integer's bits are independent of the
 * Folio flags and must not be passed to the engine.
 */
#include "BookSearch.h"

#include "folio/Folio.h"

namespace books {

namespace {

constexpr int kDiacriticsBit = 4;
constexpr int kWholeWordsBit = 2;
constexpr int kBackwardsBit = 32;

} // namespace

int SearchOptions::flagWord() const
{
    // Ignoring diacritics while searching backwards gives 4 + 32 = 36.
    return (ignoreDiacritics ? kDiacriticsBit : 0) | (wholeWords ? kWholeWordsBit : 0) | (backwards ? kBackwardsBit : 0);
}

SearchOptions SearchOptions::fromFlagWord(int word, std::string text)
{
    return {(word & kDiacriticsBit) != 0, (word & kWholeWordsBit) != 0, (word & kBackwardsBit) != 0, std::move(text)};
}

unsigned short SearchOptions::engineFlags() const
{
    unsigned short flags = Folio::kMaqsuraAsYa | Folio::kAlefForms;
    if (ignoreDiacritics)
        flags |= Folio::kIgnoreDiacritics;
    if (wholeWords)
        flags |= Folio::kWholeWords;
    if (backwards)
        flags |= Folio::kBackwards;
    return flags;
}

SearchOptions& rememberedSearch()
{
    static SearchOptions remembered;
    return remembered;
}

} // namespace books
