/*
 * Turns a range of ayas into shaped pieces ready for line breaking. The constructor loads the
 * suras once; each passage then looks up its sura, checks the range's end and shapes the ayas word
 * by word. Suras and ayas count from 1, so lookups subtract one.
 */
#include "QuranQuotes.h"

#include "BookSource.h"

namespace bookc {

QuranQuotes::QuranQuotes(const std::string& sourcesFolder) : m_suras(mushafc::readQuranText(sourcesFolder)) {}

std::u32string QuranQuotes::suraName(int sura) const
{
    return m_suras.at(static_cast<std::size_t>(sura - 1)).name;
}

std::vector<Piece> QuranQuotes::passage(int sura, int first, int last, const TextStyle& text,
                                        const TextStyle& marker, const std::string& where) const
{
    const std::vector<std::u32string>& ayas = m_suras.at(static_cast<std::size_t>(sura - 1)).ayas;
    // Callers must pass a first of at least 1; a first above last gives no pieces.
    if (last > static_cast<int>(ayas.size()))
        throw SourceError(where + ": sura " + std::to_string(sura) + " has " + std::to_string(ayas.size()) +
                          " ayas, not " + std::to_string(last));
    std::vector<Piece> pieces;
    for (int a = first; a <= last; ++a) {
        const std::u32string aya = mushafc::normaliseForFont(ayas[static_cast<std::size_t>(a - 1)]);
        for (const std::u32string& word : splitWords(aya))
            pieces.push_back(quranPiece(mushafc::shapeWord(word, *text.shaper, false), word, text));
        // The end sign goes before the digits for shaping only; the piece's stored text is the
        // digits alone.
        const std::u32string number = mushafc::arabicDigits(a);
        pieces.push_back(quranPiece(mushafc::shapeWord(U"\u06DD" + number, *marker.shaper, true), number, marker));
    }
    return pieces;
}

} // namespace bookc
