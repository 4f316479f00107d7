#include "LineKashidas.h"

#include <algorithm>

namespace mushafc {

namespace {

// 0, 1/2, 1/4, 3/4 … of a run of n: the order that spreads the first
// chosen over the whole run.
std::vector<std::size_t> spreadOrder(std::size_t n)
{
    std::vector<std::pair<double, std::size_t>> keyed;
    for (std::size_t i = 0; i < n; ++i) {
        double key = 0;
        double bit = 0.5;
        for (std::size_t v = i; v != 0; v >>= 1, bit /= 2)
            key += (v & 1) != 0 ? bit : 0;
        keyed.emplace_back(key, i);
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::size_t> order;
    for (const auto& [key, i] : keyed)
        order.push_back(i);
    return order;
}

} // namespace

Lengthening lengthenLine(const std::vector<const MushafWord*>& words, double slack, double k, const Shaper& shaper)
{
    Lengthening out;
    out.shapes.resize(words.size());
    // The words that may be lengthened, by tier, and spread along the
    // line within a tier.
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i]->kashida.tier > 0 && !words[i]->ayaEnd())
            candidates.push_back(i);
    std::vector<std::size_t> ordered;
    for (int tier = 1; tier <= kKashidaTiers; ++tier) {
        std::vector<std::size_t> inTier;
        for (std::size_t i : candidates)
            if (words[i]->kashida.tier == tier)
                inTier.push_back(i);
        for (std::size_t at : spreadOrder(inTier.size()))
            ordered.push_back(inTier[at]);
    }
    // Each word takes as many tatweels as the slack leaves room for, first
    // up to kModestTatweels and then, where slack is left, up to
    // kMaxTatweels; the reshaped word may come out a little longer or
    // shorter than its tatweels, so fewer are tried until it fits.
    const double tatweel = Shaper::width(shaper.shape(U"\u0640", true)) * k;
    for (int most : {kModestTatweels, kMaxTatweels})
        for (std::size_t i : ordered) {
            const int had = out.shapes[i] ? out.shapes[i]->tatweels : 0;
            const double before = out.shapes[i] ? out.shapes[i]->width : words[i]->width;
            for (int n = std::min(most, had + static_cast<int>(slack / tatweel)); n > had; --n) {
                auto longer = std::make_shared<const MushafWord>(lengthenedWord(*words[i], n, shaper));
                const double more = (longer->width - before) * k;
                if (more > slack)
                    continue;
                out.shapes[i] = std::move(longer);
                out.taken += more;
                slack -= more;
                break;
            }
        }
    return out;
}

} // namespace mushafc
