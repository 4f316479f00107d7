#pragma once
// QuranGlossary: the decompressed search glossary "Quran.srh": a header,
// a table of the 114 suras (aya count and the offset of the sura's text) and
// the text area, in code page 1256. Built only from a block whose tables
// lie inside it.

#include "qalora/Export.h"

#include <cstdint>
#include <memory>
#include <span>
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

private:
    QuranGlossary() = default;

    std::vector<std::uint8_t> m_bytes;
    std::size_t m_textArea = 0;
    std::vector<Sura> m_suras;
};
