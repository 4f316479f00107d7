/*
 * Builds the search's spelling file in memory: the magic, a table of aya counts, then the aya
 * lines run together. No offsets are stored, so finding an aya means counting lines, with the
 * table telling where each sura's lines stop.
 */
#include "SpellingWriter.h"

#include "FieldChecks.h"

#include "qalora/OrdinarySpelling.h"
#include "qalora/QdfRecords.h"

#include <iterator>
#include <stdexcept>

namespace writers {

std::vector<std::uint8_t> writeSpelling(const std::vector<std::vector<std::string>>& suras)
{
    constexpr const char* kFile = "Spelling.srh";
    requireCount(suras.size(), qdf::kSuras, kFile, "suras");
    std::vector<std::uint8_t> out(std::begin(qalora::spelling::kFileMagic), std::end(qalora::spelling::kFileMagic));
    for (std::size_t s = 0; s < suras.size(); ++s) {
        const std::size_t count = suras[s].size();
        // The count goes out in two bytes, low byte first, so 65535 is the most it can say; 286
        // becomes 1E 01.
        if (count > 0xFFFF)
            throw std::invalid_argument(std::string(kFile) + ": sura " + std::to_string(s + 1) + " has too many ayas");
        out.push_back(static_cast<std::uint8_t>(count & 0xFF));
        out.push_back(static_cast<std::uint8_t>(count >> 8));
    }
    for (std::size_t s = 0; s < suras.size(); ++s)
        for (std::size_t a = 0; a < suras[s].size(); ++a) {
            const std::string& line = suras[s][a];
            // An extra line end would also shift every later aya by one line.
            if (line.find('\n') != std::string::npos)
                throw std::invalid_argument(std::string(kFile) + ": aya " + std::to_string(s + 1) + ":" + std::to_string(a + 1)
                                            + " holds a line end, which would end it there");
            out.insert(out.end(), line.begin(), line.end());
            out.push_back('\n');
        }
    return out;
}

} // namespace writers
