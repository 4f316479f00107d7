/*
 * Cuts the ayas into exactly the number of sections the recitation tables expect. A first pass
 * cuts after the words with a pause sign; then the ayas with a fixed count are brought to it, and
 * last the longest parts of the other ayas are halved until the total is reached. The parts are
 * kept per aya throughout, so that a split stays local and the final list comes out in text order.
 */
#include "Sections.h"

#include "qalora/QdfRecords.h"

#include <map>
#include <queue>

namespace mushafc {

namespace {

// Ayas whose section count the recitation tables fix: 2:282 in 17.
const std::map<int, int> kFixedCounts = {{7 + 281, 17}};

} // namespace

std::vector<Section> buildSections(const std::vector<MushafAya>& ayas)
{
    std::vector<std::vector<Section>> perAya(ayas.size());
    std::size_t count = 0;
    for (std::size_t a = 0; a < ayas.size(); ++a) {
        const auto& words = ayas[a].words;
        int start = 0;
        const int last = static_cast<int>(words.size()) - 1; // the end marker
        for (int w = 0; w < last; ++w) {
            // A pause sign on the last word before the end marker makes no cut, as the marker
            // would otherwise become a section without words.
            if (words[static_cast<std::size_t>(w)].pause && w + 1 < last) {
                perAya[a].push_back({static_cast<int>(a), start, w});
                start = w + 1;
            }
        }
        perAya[a].push_back({static_cast<int>(a), start, last});
        count += perAya[a].size();
    }
    // Parts are split from here on but not merged, so a surplus cannot be mended later.
    if (count > static_cast<std::size_t>(qdf::kSections))
        throw SourceError("the pause signs give " + std::to_string(count) + " sections, more than 10595");

    // Split the longest parts (by words, the end marker not counted) until
    // the count is reached; ties go to the earlier part.
    auto length = [&](const Section& s) {
        const bool endsAya = s.lastWord == static_cast<int>(ayas[static_cast<std::size_t>(s.flatAya)].words.size()) - 1;
        return s.lastWord - s.firstWord + 1 - (endsAya ? 1 : 0);
    };
    struct Candidate {
        int words;
        int aya;
        int first;
        // The queue's top is its greatest element, so a part with fewer words ranks lower, and
        // among equals the later aya or later first word ranks lower.
        bool operator<(const Candidate& o) const { return words != o.words ? words < o.words : (aya != o.aya ? aya > o.aya : first > o.first); }
    };
    // Halves the longest part of the parts in `longest`.
    auto splitLongest = [&](std::priority_queue<Candidate>& longest) {
        const Candidate c = longest.top();
        longest.pop();
        // The top is the longest part, so when it has a single word nothing else in the queue can
        // be split either.
        if (c.words < 2)
            throw SourceError("too few words to make the sections");
        auto& sections = perAya[static_cast<std::size_t>(c.aya)];
        for (std::size_t i = 0; i < sections.size(); ++i) {
            // The first word identifies a part within its aya, while its index shifts as parts are
            // inserted before it.
            if (sections[i].firstWord != c.first)
                continue;
            const Section whole = sections[i];
            // The left half gets the smaller share: five words from word 0 give middle 1, so words
            // 0 to 1 and 2 to 4. An end marker stays with the right half.
            const int middle = whole.firstWord + c.words / 2 - 1;
            Section left{whole.flatAya, whole.firstWord, middle};
            Section right{whole.flatAya, middle + 1, whole.lastWord};
            sections[i] = left;
            sections.insert(sections.begin() + static_cast<long>(i) + 1, right);
            longest.push({length(left), c.aya, left.firstWord});
            longest.push({length(right), c.aya, right.firstWord});
            ++count;
            return;
        }
    };
    // Done before the general splitting, because these splits also raise the count that the last
    // loop compares with the total.
    for (const auto& [aya, wanted] : kFixedCounts) {
        std::priority_queue<Candidate> parts;
        for (const Section& s : perAya[static_cast<std::size_t>(aya)])
            parts.push({length(s), s.flatAya, s.firstWord});
        if (static_cast<int>(parts.size()) > wanted)
            throw SourceError("aya " + std::to_string(aya) + " has more pause signs than its sections");
        while (static_cast<int>(perAya[static_cast<std::size_t>(aya)].size()) < wanted)
            splitLongest(parts);
    }
    std::priority_queue<Candidate> longest;
    for (const auto& sections : perAya)
        for (const Section& s : sections)
            if (!kFixedCounts.count(s.flatAya))
                longest.push({length(s), s.flatAya, s.firstWord});
    while (count < static_cast<std::size_t>(qdf::kSections))
        splitLongest(longest);
    std::vector<Section> all;
    for (const auto& sections : perAya)
        all.insert(all.end(), sections.begin(), sections.end());
    return all;
}

} // namespace mushafc
