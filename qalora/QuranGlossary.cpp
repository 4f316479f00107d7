/*
 * Opens a glossary held as bytes and hands out the text of single ayas as views into them.
 * fromBytes checks the header and the sura table once and keeps the aya counts and text offsets.
 * ayaView then scans a sura's text for the bounds of its ayas and remembers them for the last sura
 * asked for, so going through one sura scans it once. The views must not outlive the object.
 */
#include "qalora/QuranGlossary.h"

#include "qalora/QdfRecords.h"

#include <algorithm>

namespace {

// Low byte first, and signed, so that the caller can reject negative offsets. The caller makes
// sure that four bytes are there.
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
        // An offset equal to size - text passes: suraText then gives an empty span.
        if (ayas < 0 || offset < 0 || offset > size - text)
            return nullptr;
        glossary->m_suras.push_back({ayas, static_cast<std::size_t>(offset)});
    }
    glossary->m_textArea = static_cast<std::size_t>(text);
    glossary->m_bytes = std::move(bytes);
    return glossary;
}

// The span runs to the end of the glossary, not of the sura; the aya count is what ends the scan
// in ayaView.
std::span<const std::uint8_t> QuranGlossary::suraText(int sura) const
{
    const std::size_t start = m_textArea + m_suras.at(static_cast<std::size_t>(sura - 1)).textOffset;
    return std::span<const std::uint8_t>(m_bytes).subspan(start);
}

namespace {

constexpr std::uint8_t kAyaEnd = '#';
constexpr std::uint8_t kQuarterMark = 0xD7;
constexpr std::size_t kBasmalaLength = 39;

} // namespace

std::string_view QuranGlossary::ayaView(int sura, int aya) const
{
    if (sura < 1 || sura > static_cast<int>(m_suras.size()) || aya < 1 || aya > m_suras[static_cast<std::size_t>(sura - 1)].ayaCount)
        return {};
    const std::span<const std::uint8_t> text = suraText(sura);
    if (m_cachedSura != sura) {
        m_ayaRanges.clear();
        std::size_t start = 0;
        for (int a = 0; a < m_suras[static_cast<std::size_t>(sura - 1)].ayaCount; ++a) {
            std::size_t end = start;
            while (end < text.size() && text[end] != kAyaEnd)
                ++end;
            m_ayaRanges.emplace_back(start, end);
            // The next aya starts after this one's marker and its space.
            std::size_t next = end;
            while (next < text.size() && text[next] != ' ')
                ++next;
            // In "ab#1 cd#2 " the first range is 0 to 2, the space is found at 4, and the next aya
            // starts at 5.
            start = std::min(text.size(), next + 1);
        }
        m_cachedSura = sura;
    }
    auto [start, end] = m_ayaRanges[static_cast<std::size_t>(aya - 1)];
    if (end >= text.size())
        return {}; // the aya's "#" is missing: a glossary cut short
    if (aya == 1 && sura != 1 && sura != 9) {
        if (start < end && text[start] == kQuarterMark) {
            ++start;
            if (start < end && text[start] == ' ')
                ++start;
        }
        start = std::min(end, start + kBasmalaLength);
    }
    // The + 1 takes the closing "#" into the view; ayaText turns it into a space.
    return {reinterpret_cast<const char*>(text.data()) + start, end - start + 1};
}

std::string QuranGlossary::ayaText(int sura, int aya) const
{
    std::string text(ayaView(sura, aya));
    if (!text.empty())
        text.back() = ' ';
    return text;
}
