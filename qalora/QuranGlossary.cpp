#include "qalora/QuranGlossary.h"

#include "qalora/QdfRecords.h"

namespace {

std::int64_t le32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8
                                     | static_cast<std::uint32_t>(b[at + 2]) << 16
                                     | static_cast<std::uint32_t>(b[at + 3]) << 24);
}

} // namespace

std::unique_ptr<QuranGlossary> QuranGlossary::fromBytes(std::vector<std::uint8_t> bytes)
{
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (size < qdf::kGlossaryHeaderSize)
        return nullptr;
    const std::int64_t table = le32(bytes, 8);
    const std::int64_t text = le32(bytes, 12);
    if (table < 0 || text < 0 || text > size || table > size - qdf::kSuras * qdf::kGlossarySuraSize)
        return nullptr;
    std::unique_ptr<QuranGlossary> glossary(new QuranGlossary);
    for (int s = 0; s < qdf::kSuras; ++s) {
        const auto at = static_cast<std::size_t>(table + s * qdf::kGlossarySuraSize);
        const int ayas = static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8);
        const std::int64_t offset = le32(bytes, at + 2);
        if (ayas < 0 || offset < 0 || offset > size - text)
            return nullptr;
        glossary->m_suras.push_back({ayas, static_cast<std::size_t>(offset)});
    }
    glossary->m_textArea = static_cast<std::size_t>(text);
    glossary->m_bytes = std::move(bytes);
    return glossary;
}

std::span<const std::uint8_t> QuranGlossary::suraText(int sura) const
{
    const std::size_t start = m_textArea + m_suras.at(static_cast<std::size_t>(sura - 1)).textOffset;
    return std::span<const std::uint8_t>(m_bytes).subspan(start);
}
