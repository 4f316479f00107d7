#pragma once
// QuranGlossary: the decompressed search glossary "Quran.srh": a header,
// a table of the 114 suras (aya count and the offset of the sura's text) and
// the text area, in code page 1256. Built only from a block whose tables
// lie inside it.

#include "qalora/Export.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QALORA_API QuranGlossary {
public:
    struct Sura {
        int ayaCount = 0;
        std::size_t textOffset = 0; // within the text area
    };

    // The glossary of a decompressed block, or null when its header or sura
    // table does not fit inside it.
    static std::unique_ptr<QuranGlossary> fromBytes(std::vector<std::uint8_t> bytes);

    const std::vector<Sura>& suras() const { return m_suras; }
    // The text area from a sura's text to the end of the glossary.
    std::span<const std::uint8_t> suraText(int sura) const;

    // The text of aya `aya` of sura `sura` as the search reads it: its
    // characters up to its "#", which becomes a space; aya 1 of suras other
    // than 1 and 9 without the quarter mark and basmala that head it. Empty
    // when the aya is not in the glossary. The positions of the last sura
    // asked for are kept, so that queries on one sura are fast.
    std::string ayaText(int sura, int aya) const;
    // The same text in place, its last character the aya's "#" (which the
    // search reads as a space); empty when the aya is not in the glossary.
    std::string_view ayaView(int sura, int aya) const;

private:
    QuranGlossary() = default;

    // Where each aya of the cached sura starts and ends in the text area.
    mutable int m_cachedSura = 0;
    mutable std::vector<std::pair<std::size_t, std::size_t>> m_ayaRanges;

    std::vector<std::uint8_t> m_bytes;
    std::size_t m_textArea = 0;
    std::vector<Sura> m_suras;
};
