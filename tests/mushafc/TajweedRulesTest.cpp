#include "mushafc/MushafText.h"
#include "mushafc/TajweedRules.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

using namespace mushafc;

namespace {

// The compiler's text of every aya, read as the tajweed rules read it.
struct TajweedText {
    std::vector<std::vector<WordText>> ayas; // mushaf order, without the end markers
    std::vector<int> firstAya;               // flat index of each sura's first aya

    TajweedText()
    {
        const std::vector<SourceSura> text = readQuranText(QINDAR_SOURCES_DIR);
        const Shaper shaper(QINDAR_MUSHAF_FONT);
        for (const MushafAya& aya : buildMushafText(text, shaper)) {
            if (aya.aya == 1)
                firstAya.push_back(static_cast<int>(ayas.size()));
            std::vector<WordText> words;
            for (const MushafWord& w : aya.words)
                if (!w.ayaEnd())
                    words.push_back(readWord(w.text));
            ayas.push_back(std::move(words));
        }
    }

    static WordContext contextIn(const std::vector<WordText>& words, std::size_t w)
    {
        return {w > 0 ? &words[w - 1] : nullptr, words.at(w), w + 1 < words.size() ? &words[w + 1] : nullptr};
    }

    template <typename F> void forEachWord(F f) const
    {
        for (const std::vector<WordText>& words : ayas)
            for (std::size_t w = 0; w < words.size(); ++w)
                f(contextIn(words, w));
    }

    const std::vector<WordText>& aya(int sura, int aya) const { return ayas.at(firstAya.at(sura - 1) + aya - 1); }

    WordContext context(int sura, int aya, int word) const
    {
        return contextIn(this->aya(sura, aya), static_cast<std::size_t>(word - 1));
    }
};

const TajweedText& text()
{
    static const TajweedText t;
    return t;
}

// The positions that one rule marks in a word, over all its letters.
Positions marked(const std::vector<TajweedMark>& marks, TajweedRule rule)
{
    Positions p;
    for (const TajweedMark& m : marks)
        if (m.rule == rule)
            p.insert(p.end(), m.positions.begin(), m.positions.end());
    std::sort(p.begin(), p.end());
    return p;
}

std::string describe(const WordText& w)
{
    std::ostringstream out;
    out << toUtf8(w.text) << " [";
    for (char32_t c : w.text)
        out << ' ' << std::hex << static_cast<unsigned>(c);
    out << " ]";
    return out.str();
}

} // namespace


// Words in canonical order, so that the table may type them composed (آ)
// and with their marks in any order.
std::u32string canonical(const std::u32string& word)
{
    return QString::fromStdU32String(word).normalized(QString::NormalizationForm_D).toStdU32String();
}

struct Case {
    int sura, aya, word;
    std::u32string text; // the word as the source spells it
    Positions expected;  // every position that the rule marks in the word; none: it must not apply
};

void checkRule(TajweedRule rule, const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        const WordContext context = text().context(c.sura, c.aya, c.word);
        const std::string where = std::to_string(c.sura) + ":" + std::to_string(c.aya) + " word "
            + std::to_string(c.word) + " " + describe(context.word);
        ASSERT_EQ(canonical(context.word.text), canonical(normaliseForFont(canonical(c.text)))) << where;
        EXPECT_EQ(marked(tajweedMarks(context), rule), c.expected) << where;
    }
}

// Positions are code points of the normalised word: 0 is its first character.

TEST(TajweedRules, NaturalMadd)
{
    checkRule(TajweedRule::NaturalMadd, {
        {1, 1, 3, U"ٱلرَّحۡمَٰنِ", {9}},       // the dagger alef
        {2, 10, 11, U"كَانُوا۟", {2, 5}},         // ا and و; the last alef is not read
        {2, 5, 2, U"عَلَىٰ", {5}},               // the dagger alef, not its seat ى
        {2, 4, 10, U"وَبِٱلۡأٓخِرَةِ", {7, 8}},     // آ, a hamza before the madd: two counts
        {20, 1, 1, U"طه", {0, 1}},               // the names طا and ها
        {10, 51, 7, U"ءَآلۡـَٰٔنَ", {9}},          // after the hamza; the first madd is necessary
        {33, 10, 16, U"ٱلظُّنُونَا۠", {7, 10}},    // the alef with the upright zero, read at the aya end
        {112, 3, 4, U"يُولَدۡ", {2}},
        {22, 18, 6, U"لَهُۥٓ", {4, 5}},           // the sign of the prostration, not a long madd
        {1, 1, 4, U"ٱلرَّحِيمِ", {}},            // at the aya end: a madd for the pause
        {41, 44, 9, U"ءَا۬عۡجَمِيࣱّ", {}},        // the alef eases the second hamza
        {2, 258, 21, U"أَنَا۠", {}},             // not read when continuing
        {14, 10, 3, U"أَفِي", {}},               // dropped before ٱللَّهِ
        {2, 4, 3, U"بِمَآ", {}},                 // separated
        {75, 16, 6, U"بِهِۦٓ", {}},               // the link of the pronoun is dropped at the aya end
        {2, 10, 6, U"مَرَضࣰاۖ", {}},             // the alef carries the tanween
    });
}

TEST(TajweedRules, ConnectedMadd)
{
    checkRule(TajweedRule::ConnectedMadd, {
        {2, 5, 1, U"أُو۟لَـٰٓئِكَ", {7, 8}},
        {2, 6, 4, U"سَوَآءٌ", {4, 5}},
        {2, 49, 7, U"سُوٓءَ", {2, 3}},
        {2, 81, 7, U"خَطِيٓـَٔتُهُۥ", {4, 5}},     // the hamza on a tatweel
        {10, 15, 24, U"تِلۡقَآيِٕ", {6, 7}},       // the hamza under a ي seat
        {2, 19, 4, U"ٱلسَّمَآءِ", {7, 8}},
        {2, 21, 1, U"يَـٰٓأَيُّهَا", {}},           // the call: separated though joined
        {3, 66, 1, U"هَـٰٓأَنتُمۡ", {}},
        {2, 4, 3, U"بِمَآ", {}},
        {2, 4, 10, U"وَبِٱلۡأٓخِرَةِ", {}},
        {1, 7, 9, U"ٱلضَّآلِّينَ", {}},
        {41, 44, 9, U"ءَا۬عۡجَمِيࣱّ", {}},
    });
}

TEST(TajweedRules, SeparatedMadd)
{
    checkRule(TajweedRule::SeparatedMadd, {
        {2, 4, 3, U"بِمَآ", {4, 5}},             // before أُنزِلَ
        {2, 11, 8, U"قَالُوٓا۟", {5, 6}},          // the alef after it is not read
        {2, 26, 37, U"بِهِۦٓ", {4, 5}},           // the link of the pronoun before إِلَّا
        {2, 21, 1, U"يَـٰٓأَيُّهَا", {3, 4}},
        {3, 66, 1, U"هَـٰٓأَنتُمۡ", {3, 4}},
        {12, 11, 2, U"يَـٰٓأَبَانَا", {3, 4}},
        {75, 16, 6, U"بِهِۦٓ", {}},               // at the aya end
        {2, 6, 4, U"سَوَآءٌ", {}},
        {2, 10, 10, U"بِمَا", {}},               // before كَانُوا۟
        {13, 15, 2, U"يَسۡجُدُٓ", {}},            // the sign of the prostration on a د
        {22, 18, 6, U"لَهُۥٓ", {}},               // before مَن
    });
}

TEST(TajweedRules, NecessaryMadd)
{
    checkRule(TajweedRule::NecessaryMadd, {
        {1, 7, 9, U"ٱلضَّآلِّينَ", {5, 6}},
        {2, 1, 1, U"الٓمٓ", {2, 3, 4}},           // ميم, and the sign of لام, whose meem merges
        {40, 1, 1, U"حمٓ", {1, 2}},
        {19, 1, 1, U"كٓهيعٓصٓ", {0, 1, 5, 7}},     // the signs of عين (hidden) and صاد (qalqala)
        {42, 2, 1, U"عٓسٓقٓ", {1, 3, 4, 5}},
        {26, 1, 1, U"طسٓمٓ", {2, 3, 4}},
        {6, 143, 10, U"ءَآلذَّكَرَيۡنِ", {2, 3}},   // before the merged lam
        {10, 51, 7, U"ءَآلۡـَٰٔنَ", {2, 3}},       // before the lam with sukun
        {50, 1, 1, U"قٓۚ", {0, 1}},
        {20, 1, 1, U"طه", {}},
        {2, 6, 4, U"سَوَآءٌ", {}},
        {2, 4, 3, U"بِمَآ", {}},
        {13, 15, 2, U"يَسۡجُدُٓ", {}},
        {96, 19, 4, U"وَٱسۡجُدۡٓ", {}},           // the sign of the prostration on a sukun
    });
}

TEST(TajweedRules, PauseMadd)
{
    checkRule(TajweedRule::PauseMadd, {
        {1, 1, 4, U"ٱلرَّحِيمِ", {7}},
        {1, 5, 4, U"نَسۡتَعِينُ", {8}},
        {2, 2, 4, U"رَيۡبَۛ", {2}},               // lin, at the paired dots
        {106, 3, 4, U"ٱلۡبَيۡتِ", {5}},            // lin
        {106, 4, 7, U"خَوۡفِۭ", {2}},              // lin
        {2, 20, 25, U"قَدِيرࣱ", {4}},
        {3, 7, 46, U"ٱلۡأَلۡبَٰبِ", {9}},
        {1, 1, 3, U"ٱلرَّحۡمَٰنِ", {}},           // no pause
        {2, 49, 5, U"فِرۡعَوۡنَ", {}},             // lin, no pause
        {33, 10, 16, U"ٱلظُّنُونَا۠", {}},         // the madd letter is the last
        {4, 1, 28, U"رَقِيبࣰا", {}},              // the pause falls on the tanween alef
        {4, 11, 71, U"حَكِيمࣰا", {}},
    });
}

TEST(TajweedRules, Ghunna)
{
    checkRule(TajweedRule::Ghunna, {
        {2, 6, 1, U"إِنَّ", {2, 3}},
        {2, 10, 3, U"مَّرَضࣱ", {0, 1}},
        {12, 11, 6, U"تَأۡمَ۬نَّا", {7, 8}},
        {3, 26, 2, U"ٱللَّهُمَّ", {7, 8}},
        {77, 20, 3, U"مِّن", {0, 1}},
        {2, 4, 8, U"مِن", {}},
        {1, 7, 3, U"أَنۡعَمۡتَ", {}},
        {2, 6, 6, U"ءَأَنذَرۡتَهُمۡ", {}},
        {2, 10, 2, U"قُلُوبِهِم", {}},
        {2, 27, 5, U"مِنۢ", {}},
    });
}

TEST(TajweedRules, IdghamWithGhunna)
{
    checkRule(TajweedRule::IdghamWithGhunna, {
        {2, 10, 2, U"قُلُوبِهِم", {9}},          // meem into مَّرَضࣱ
        {2, 10, 6, U"مَرَضࣰاۖ", {5}},            // into وَلَهُمۡ, past the pause sign
        {7, 56, 13, U"قَرِيبࣱ", {6}},             // into مِّنَ
        {41, 44, 9, U"ءَا۬عۡجَمِيࣱّ", {12}},       // into وَعَرَبِيࣱّ
        {77, 20, 2, U"نَخۡلُقكُّم", {10}},
        {4, 125, 9, U"مُحۡسِنࣱ", {7}},
        {2, 8, 3, U"مَن", {2}},                  // into يَقُولُ, written without shadda
        {77, 20, 3, U"مِّن", {3}},               // into مَّآءࣲ
        {2, 4, 8, U"مِن", {}},
        {2, 5, 4, U"مِّن", {}},                  // into رَّبِّهِمۡ: without ghunna
        {2, 2, 6, U"هُدࣰى", {}},
        {105, 4, 1, U"تَرۡمِيهِم", {}},
        {2, 10, 3, U"مَّرَضࣱ", {}},
        // Inside the disjoined letters: the noon of سين and the meem of لام into ميم.
        {26, 1, 1, U"طسٓمٓ", {1}},
        {2, 1, 1, U"الٓمٓ", {1}},
        {7, 1, 1, U"الٓمٓصٓ", {1}},              // and the meem of ميم before صاد is plain
        {13, 1, 1, U"الٓمٓرۚ", {1}},
        {27, 1, 1, U"طسٓۚ", {}},
        {40, 1, 1, U"حمٓ", {}},                  // what follows the aya end is not read with it
    });
}

TEST(TajweedRules, IdghamWithoutGhunna)
{
    checkRule(TajweedRule::IdghamWithoutGhunna, {
        {2, 2, 6, U"هُدࣰى", {3}},               // the tanween into لِّلۡمُتَّقِينَ
        {2, 5, 4, U"مِّن", {3}},                 // into رَّبِّهِمۡ
        {2, 256, 5, U"قَد", {2}},                // into تَّبَيَّنَ
        {5, 28, 2, U"بَسَطتَ", {4}},             // ط into ت, keeping its heaviness
        {27, 22, 5, U"أَحَطتُ", {4}},
        {2, 61, 57, U"عَصَوا۟", {4}},            // و into وَّكَانُوا۟
        {2, 16, 7, U"رَبِحَت", {6}},
        {4, 158, 1, U"بَل", {2}},                // into رَّفَعَهُ
        {77, 20, 2, U"نَخۡلُقكُّم", {6}},
        {2, 233, 45, U"أَرَدتُّمۡ", {4}},
        {2, 60, 6, U"ٱضۡرِب", {5}},
        {2, 4, 8, U"مِن", {}},
        {1, 1, 3, U"ٱلرَّحۡمَٰنِ", {}},           // the article's lam is not read
        {2, 10, 2, U"قُلُوبِهِم", {}},
        {2, 4, 4, U"أُنزِلَ", {}},
        {10, 1, 1, U"الٓرۚ", {}},                 // the name را before تِلۡكَ
    });
}

TEST(TajweedRules, Ikhfa)
{
    checkRule(TajweedRule::Ikhfa, {
        {2, 4, 4, U"أُنزِلَ", {2}},
        {2, 4, 8, U"مِن", {2}},
        {2, 10, 3, U"مَّرَضࣱ", {6}},             // the tanween before فَزَادَهُمُ
        {3, 66, 1, U"هَـٰٓأَنتُمۡ", {7}},
        {21, 88, 7, U"نُـۨجِي", {3}},            // the small noon
        {26, 63, 11, U"فِرۡقࣲ", {5}},
        {2, 22, 22, U"وَأَنتُمۡ", {4}},
        {2, 6, 6, U"ءَأَنذَرۡتَهُمۡ", {4}},
        {2, 10, 9, U"أَلِيمُۢ", {}},             // iqlab
        {2, 256, 13, U"وَيُؤۡمِنۢ", {}},
        {2, 10, 6, U"مَرَضࣰاۖ", {}},
        {1, 7, 3, U"أَنۡعَمۡتَ", {}},
        {2, 10, 8, U"عَذَابٌ", {}},              // the plain tanween before a hamza
        // Inside the disjoined letters: the noon of عين and سين before س ق ص.
        {42, 2, 1, U"عٓسٓقٓ", {0, 2}},
        {19, 1, 1, U"كٓهيعٓصٓ", {4}},
        {36, 1, 1, U"يسٓ", {}},
        {68, 1, 1, U"نٓۚ", {}},                  // نٓ وَٱلۡقَلَمِ is read plainly
    });
}

TEST(TajweedRules, IkhfaShafawi)
{
    checkRule(TajweedRule::IkhfaShafawi, {
        {105, 4, 1, U"تَرۡمِيهِم", {9}},
        {2, 8, 10, U"هُم", {2}},
        {2, 33, 3, U"أَنۢبِئۡهُم", {10}},
        {2, 33, 6, U"أَنۢبَأَهُم", {10}},
        {2, 10, 2, U"قُلُوبِهِم", {}},           // into a meem
        {2, 7, 4, U"قُلُوبِهِمۡ", {}},           // with sukun
        {2, 256, 13, U"وَيُؤۡمِنۢ", {}},
        {1, 7, 4, U"عَلَيۡهِمۡ", {}},
        {47, 14, 13, U"أَهۡوَآءَهُم", {}},       // at the aya end
    });
}

TEST(TajweedRules, Iqlab)
{
    checkRule(TajweedRule::Iqlab, {
        {2, 27, 5, U"مِنۢ", {2, 3}},
        {2, 10, 9, U"أَلِيمُۢ", {6, 7}},         // the damma and the small meem
        {2, 256, 13, U"وَيُؤۡمِنۢ", {8, 9}},
        {2, 41, 10, U"كَافِرِۭ", {6, 7}},         // the low meem
        {2, 33, 3, U"أَنۢبِئۡهُم", {2, 3}},
        {3, 169, 8, U"أَمۡوَٰتَۢاۚ", {8, 9}},     // past the tanween alef and the pause sign
        {106, 4, 7, U"خَوۡفِۭ", {}},              // at the aya end
        {4, 137, 20, U"سَبِيلَۢا", {}},
        {2, 4, 8, U"مِن", {}},
        {105, 4, 1, U"تَرۡمِيهِم", {}},
        {2, 10, 8, U"عَذَابٌ", {}},
    });
}

TEST(TajweedRules, MinorQalqala)
{
    checkRule(TajweedRule::MinorQalqala, {
        {2, 27, 8, U"وَيَقۡطَعُونَ", {4, 5}},
        {112, 3, 2, U"يَلِدۡ", {4, 5}},          // no pause after it
        {89, 1, 1, U"وَٱلۡفَجۡرِ", {7, 8}},
        {11, 41, 6, U"مَجۡرٜىٰهَا", {2, 3}},
        {96, 1, 1, U"ٱقۡرَأۡ", {1, 2}},
        {96, 19, 4, U"وَٱسۡجُدۡٓ", {7, 8}},
        {112, 3, 4, U"يُولَدۡ", {}},             // at the aya end: major
        {2, 2, 4, U"رَيۡبَۛ", {}},
        {1, 1, 1, U"بِسۡمِ", {}},
        {27, 22, 5, U"أَحَطتُ", {}},              // the ط merged, without sukun
        {2, 49, 7, U"سُوٓءَ", {}},
        {13, 15, 2, U"يَسۡجُدُٓ", {}},            // the sukun is on the س
    });
}

TEST(TajweedRules, MajorQalqala)
{
    checkRule(TajweedRule::MajorQalqala, {
        {112, 1, 4, U"أَحَدٌ", {4}},
        {112, 3, 4, U"يُولَدۡ", {5}},
        {113, 1, 4, U"ٱلۡفَلَقِ", {7}},
        {2, 2, 4, U"رَيۡبَۛ", {4}},              // at the paired dots
        {2, 61, 54, U"ٱلۡحَقِّۚ", {5}},           // doubled, at a pause sign
        {113, 2, 4, U"خَلَقَ", {4}},
        {85, 3, 2, U"وَمَشۡهُودࣲ", {9}},
        {3, 7, 46, U"ٱلۡأَلۡبَٰبِ", {10}},
        {2, 27, 8, U"وَيَقۡطَعُونَ", {}},
        {112, 3, 2, U"يَلِدۡ", {}},
        {50, 1, 1, U"قٓۚ", {}},                  // the name قاف ends in ف
        {38, 1, 1, U"صٓۚ", {0}},                 // صاد ends in د
        {19, 1, 1, U"كٓهيعٓصٓ", {6}},
        {7, 1, 1, U"الٓمٓصٓ", {5}},
        {4, 1, 28, U"رَقِيبࣰا", {}},              // the pause falls on the tanween alef
        {2, 2, 2, U"ٱلۡكِتَٰبُ", {}},
    });
}

TEST(TajweedRules, Tarqeeq)
{
    checkRule(TajweedRule::Tarqeeq, {
        {1, 1, 2, U"ٱللَّهِ", {2}},              // after بِسۡمِ
        {1, 2, 2, U"لِلَّهِ", {2}},
        {14, 10, 4, U"ٱللَّهِ", {2}},            // after أَفِي, whose ي is dropped
        {3, 26, 2, U"ٱللَّهُمَّ", {2}},           // after قُلِ
        {2, 49, 5, U"فِرۡعَوۡنَ", {2}},            // sukun after kasra
        {11, 41, 6, U"مَجۡرٜىٰهَا", {4}},         // imala
        {2, 20, 25, U"قَدِيرࣱ", {5}},             // at the aya end, after ي
        {7, 56, 13, U"قَرِيبࣱ", {2}},
        {2, 286, 49, U"ٱلۡكَٰفِرِينَ", {8}},
        {2, 41, 10, U"كَافِرِۭ", {5}},
        {89, 5, 6, U"حِجۡرٍ", {4}},               // stopped on after a kasra and a sukun
        {54, 17, 7, U"مُّدَّكِرࣲ", {8}},
        {89, 1, 1, U"وَٱلۡفَجۡرِ", {}},            // stopped on after a fatha and a sukun
        {54, 16, 4, U"وَنُذُرِ", {}},              // stopped on after a damma
        {103, 1, 1, U"وَٱلۡعَصۡرِ", {}},
        {2, 255, 1, U"ٱللَّهُ", {}},             // the aya's first word
        {2, 10, 5, U"ٱللَّهُ", {}},              // after فَزَادَهُمُ
        {78, 21, 4, U"مِرۡصَادࣰا", {}},           // a heavy letter follows
        {26, 63, 11, U"فِرۡقࣲ", {}},
        {62, 11, 16, U"ٱللَّهۡوِ", {}},           // not the name of Allah
        {53, 19, 2, U"ٱللَّـٰتَ", {}},
        {105, 4, 1, U"تَرۡمِيهِم", {}},          // sukun after fatha
    });
}

TEST(TajweedRules, NotRead)
{
    checkRule(TajweedRule::NotRead, {
        {2, 5, 1, U"أُو۟لَـٰٓئِكَ", {2, 3}},     // the rounded zero
        {2, 6, 3, U"كَفَرُوا۟", {7, 8}},
        {2, 258, 21, U"أَنَا۠", {4, 5}},          // the upright zero, continuing
        {14, 10, 3, U"أَفِي", {4}},              // before ٱللَّهِ
        {2, 21, 1, U"يَـٰٓأَيُّهَا", {12}},        // before ٱلنَّاسُ
        {1, 1, 4, U"ٱلرَّحِيمِ", {0, 1}},         // the alef wasla and the article's lam
        {75, 16, 6, U"بِهِۦٓ", {4, 5}},           // the link of the pronoun at the aya end
        {6, 143, 10, U"ءَآلذَّكَرَيۡنِ", {4}},
        {21, 88, 7, U"نُـۨجِي", {6}},
        {2, 255, 1, U"ٱللَّهُ", {1}},            // the alef wasla opening the aya is read
        {33, 10, 16, U"ٱلظُّنُونَا۠", {0, 1}},    // the upright zero at the aya end is read
        {1, 2, 4, U"ٱلۡعَٰلَمِينَ", {0}},          // the lam with sukun is read
        {2, 4, 10, U"وَبِٱلۡأٓخِرَةِ", {4}},
        {96, 1, 1, U"ٱقۡرَأۡ", {}},
        {1, 1, 1, U"بِسۡمِ", {}},
    });
}

TEST(TajweedRules, ClassesFollowTheMarkTable)
{
    const std::map<TajweedRule, int> table{
        {TajweedRule::NaturalMadd, 41},      {TajweedRule::ConnectedMadd, 42},
        {TajweedRule::SeparatedMadd, 43},    {TajweedRule::PauseMadd, 44},
        {TajweedRule::NecessaryMadd, 45},    {TajweedRule::IdghamWithoutGhunna, 46},
        {TajweedRule::Ghunna, 47},           {TajweedRule::IdghamWithGhunna, 48},
        {TajweedRule::Ikhfa, 49},            {TajweedRule::IkhfaShafawi, 49},
        {TajweedRule::MinorQalqala, 50},     {TajweedRule::MajorQalqala, 51},
        {TajweedRule::Tarqeeq, 52},          {TajweedRule::Iqlab, 53},
        {TajweedRule::NotRead, 54},
    };
    for (const auto& [rule, cls] : table)
        EXPECT_EQ(markClass(rule), cls) << static_cast<int>(rule);
}

// Over the whole text: each mark lies on its own letter and the signs on it;
// no code point carries two marks; a letter takes at most one madd, one rule
// of noon and meem (46, 48, 49, 53) and one qalqala, and a letter not read
// takes nothing else. A letter may carry marks of different groups on its
// own character and on its signs: a ra with tarqeeq and the ikhfa of its
// tanween (فِرۡقࣲ), a major qalqala and the idgham of the tanween at a pause
// sign (مَرَضࣰاۖ has the alef).
TEST(TajweedRules, MarksAreInsideTheirLettersAndAgree)
{
    const auto group = [](std::uint8_t cls) {
        if (cls >= 41 && cls <= 45)
            return 1;
        if (cls == 46 || cls == 48 || cls == 49 || cls == 53)
            return 2;
        if (cls == 50 || cls == 51)
            return 3;
        return static_cast<int>(cls);
    };
    text().forEachWord([&](const WordContext& c) {
        std::set<std::size_t> taken;
        std::map<std::size_t, std::set<int>> groups;
        std::map<std::size_t, int> marksOnLetter;
        for (const TajweedMark& m : tajweedMarks(c)) {
            ASSERT_LT(m.letter, c.size()) << describe(c.word);
            const Letter& l = c[m.letter];
            ASSERT_FALSE(m.positions.empty()) << describe(c.word);
            ASSERT_TRUE(std::is_sorted(m.positions.begin(), m.positions.end())) << describe(c.word);
            for (std::size_t p : m.positions) {
                ASSERT_LT(p, c.word.text.size()) << describe(c.word);
                EXPECT_TRUE(p >= l.at && p < l.end) << describe(c.word) << " position " << p;
                EXPECT_TRUE(taken.insert(p).second) << describe(c.word) << " position " << p << " marked twice";
            }
            EXPECT_TRUE(groups[m.letter].insert(group(m.cls)).second)
                << describe(c.word) << " letter " << m.letter << " class " << int(m.cls);
            ++marksOnLetter[m.letter];
            if (m.rule == TajweedRule::NotRead) {
                EXPECT_EQ(marksOnLetter[m.letter], 1) << describe(c.word) << " letter " << m.letter;
            }
        }
    });
}

// The text's own signs and the rules they show: every rounded zero is a
// letter not read, every doubled noon or meem has ghunna, every small meem
// before a following word is an iqlab.
TEST(TajweedRules, SignsOfTheTextAreMarked)
{
    text().forEachWord([&](const WordContext& c) {
        const std::vector<TajweedMark> marks = tajweedMarks(c);
        for (std::size_t k = 0; k < c.size(); ++k) {
            const auto has = [&](TajweedRule rule) {
                return std::any_of(marks.begin(), marks.end(),
                                   [&](const TajweedMark& m) { return m.rule == rule && m.letter == k; });
            };
            const Letter& l = c[k];
            if (l.zeroAt != kNoMark) {
                EXPECT_TRUE(has(TajweedRule::NotRead)) << describe(c.word) << " letter " << k;
            }
            if (l.shaddaAt != kNoMark && (l.base == U'ن' || l.base == U'م')) {
                EXPECT_TRUE(has(TajweedRule::Ghunna)) << describe(c.word) << " letter " << k;
            }
            if (l.smallMeemAt != kNoMark && c.next != nullptr) {
                EXPECT_TRUE(has(TajweedRule::Iqlab)) << describe(c.word) << " letter " << k;
            }
        }
    });
}
