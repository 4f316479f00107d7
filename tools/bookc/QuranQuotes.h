#pragma once
// The Qur'an passages that a book quotes, from the compiled text's source
// (quran-json, as the mushaf compiler reads it), shaped in the mushaf font
// word by word, each aya followed by its end marker.

#include "Typesetter.h"

#include "mushafc/QuranSource.h"

#include <string>
#include <vector>

namespace bookc {

class QuranQuotes {
public:
    // Throws mushafc::SourceError when the sources cannot be read.
    explicit QuranQuotes(const std::string& sourcesFolder);

    // Ayas first…last of sura `sura` in `text`'s style, their markers in
    // `marker`'s. Throws SourceError naming `where` for a passage the sura
    // does not hold.
    std::vector<Piece> passage(int sura, int first, int last, const TextStyle& text, const TextStyle& marker,
                               const std::string& where) const;
    // The sura's name, as the source spells it.
    std::u32string suraName(int sura) const;

private:
    std::vector<mushafc::SourceSura> m_suras;
};

} // namespace bookc
