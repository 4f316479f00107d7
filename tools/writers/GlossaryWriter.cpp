/*
 * Builds the search glossary in memory and codes it as one block. writeGlossary gathers the aya
 * texts in one sink while noting, for each sura, its aya count and the offset of its first aya;
 * header, sura table and text area are then joined and compressed. checkAya runs before an aya is
 * added, because the text area holds no lengths, only the "#" and space separators.
 */
#include "GlossaryWriter.h"

#include "FieldChecks.h"
#include "LittleEndian.h"

#include "pixkit/ByteBlock.h"
#include "pixkit/StoredBlock.h"
#include "qalora/QdfRecords.h"

#include <stdexcept>

namespace writers {

namespace {

constexpr const char* kFile = "Quran.srh";

void putText(ByteSink& out, const std::string& text)
{
    out.bytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// The engine cuts an aya out at its "#" and skips the marker up to the
// first space, so neither may appear earlier.
void checkAya(const GlossaryAya& aya, const std::string& where)
{
    if (aya.text.find('#') != std::string::npos)
        throw std::invalid_argument(where + ": the text holds a \"#\", which would end the aya there");
    if (aya.marker.find_first_of("# ") != std::string::npos)
        throw std::invalid_argument(where + ": the marker \"" + aya.marker +
                                    "\" holds a \"#\" or a space, which would end it there");
}

} // namespace

std::vector<std::uint8_t> writeGlossary(const std::vector<std::vector<GlossaryAya>>& suras)
{
    requireCount(suras.size(), qdf::kSuras, kFile, "suras");

    struct SuraEntry {
        std::int16_t ayaCount = 0;
        std::int32_t textOffset = 0; // within the text area
    };
    std::vector<SuraEntry> entries;
    ByteSink text;
    for (std::size_t s = 0; s < suras.size(); ++s) {
        const std::string where = std::string(kFile) + ", sura " + std::to_string(s + 1);
        SuraEntry entry;
        entry.ayaCount = count16(suras[s].size(), where, "ayas");
        // Taken before the sura's ayas are added, and counted from the start of the text area.
        // With one aya "ab" and marker "12" in sura 1, stored as "ab#12 ", sura 2 starts at 6.
        entry.textOffset = offset32(text.size(), where);
        for (std::size_t a = 0; a < suras[s].size(); ++a) {
            const GlossaryAya& aya = suras[s][a];
            checkAya(aya, where + ", aya " + std::to_string(a + 1));
            putText(text, aya.text);
            text.u8('#');
            putText(text, aya.marker);
            text.u8(' ');
        }
        entries.push_back(entry);
    }

    constexpr std::size_t suraTableAt = qdf::kGlossaryHeaderSize;
    constexpr std::size_t textAreaAt = suraTableAt + qdf::kSuras * qdf::kGlossarySuraSize;
    // Called for its check alone, the result is not used: the end of the text area has to fit an
    // offset too.
    offset32(textAreaAt + text.size(), kFile);

    ByteSink out;
    out.fixedText("", 8);
    out.i32(static_cast<std::int32_t>(suraTableAt));
    out.i32(static_cast<std::int32_t>(textAreaAt));
    for (const SuraEntry& e : entries) {
        out.i16(e.ayaCount);
        out.i32(e.textOffset);
        out.i32(0);
    }
    out.bytes(text.data());

    ByteBlock block(out.take());
    // Codes the block in place, so the bytes returned below are the coded ones.
    CompressHandle(block, storedkind::kGlossaryKind, storedkind::kGlossaryPrefix);
    return {block.bytes().begin(), block.bytes().end()};
}

} // namespace writers
