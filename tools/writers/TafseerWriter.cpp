/*
 * Builds a tafseer file around tables of offsets, written as zeros first and patched once the
 * block they point at has its place. `tafseerFile` checks every sura's groups before it writes
 * anything, then appends the introduction and the sections; `section` works in a sink of its own,
 * which makes its offsets relative to the section.
 */
#include "TafseerWriter.h"

#include "LittleEndian.h"

#include "pixkit/StoredBlock.h"

#include <stdexcept>

namespace writers {

namespace {

constexpr int kSuras = 114;
// How far from its end the reader looks for a line feed to cut a block at.
constexpr std::size_t kCutReach = 9;

std::vector<std::uint8_t> storedText(std::string text)
{
    // For a text of 20 bytes the search starts at byte 11. An empty text finds nothing, so
    // `back()` is not reached on it.
    const std::size_t from = text.size() > kCutReach ? text.size() - kCutReach : 0;
    if (text.find('\n', from) != std::string::npos && text.back() != '\n')
        text += "\r\n";
    ByteBlock block(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    CompressHandle(block, storedkind::kTafseerKind, storedkind::kTafseerPrefix);
    return {block.data(), block.data() + block.size()};
}

// `next` is the aya the following group must start at: groups 1-2 and 3-3 take it from 1 to 3 to
// 4, which closes a sura of 3 ayas. Gaps, overlaps and reversed groups throw. `section` relies on
// this, since an uncovered aya would keep offset 0.
void checkGroups(const TafseerSuraOut& sura, int number)
{
    int next = 1;
    for (const TafseerGroup& g : sura.groups) {
        if (g.first != next || g.last < g.first)
            throw std::invalid_argument("sura " + std::to_string(number) + ": a group starts at aya " +
                                        std::to_string(g.first) + ", expected " + std::to_string(next));
        next = g.last + 1;
    }
    if (next != sura.ayaCount + 1)
        throw std::invalid_argument("sura " + std::to_string(number) + ": the groups end at aya " +
                                    std::to_string(next - 1) + " of " + std::to_string(sura.ayaCount));
}

std::vector<std::uint8_t> section(const TafseerSuraOut& sura)
{
    // The two extra entries are the header's start and the end of the last block: 7 ayas give 9
    // entries, and the header starts at 2 + 9 × 4 = 38.
    const int entries = sura.ayaCount + 2;
    ByteSink out;
    out.i16(static_cast<std::int16_t>(entries));
    const std::size_t table = out.size();
    for (int i = 0; i < entries; ++i)
        out.i32(0);
    auto entry = [&](int i, std::size_t offset) {
        out.patchI32(table + 4 * static_cast<std::size_t>(i), static_cast<std::int32_t>(offset));
    };
    entry(0, out.size());
    out.bytes(storedText(sura.header));
    for (const TafseerGroup& g : sura.groups) {
        for (int aya = g.first; aya <= g.last; ++aya)
            entry(aya, out.size());
        out.bytes(storedText(g.text));
    }
    entry(entries - 1, out.size());
    return out.take();
}

} // namespace

std::vector<std::uint8_t> tafseerFile(const TafseerOut& tafseer)
{
    if (tafseer.suras.size() != kSuras)
        throw std::invalid_argument(std::to_string(tafseer.suras.size()) + " suras, expected 114");
    for (std::size_t s = 0; s < tafseer.suras.size(); ++s)
        checkGroups(tafseer.suras[s], static_cast<int>(s + 1));

    constexpr int kEntries = kSuras + 1;
    ByteSink out;
    out.i16(kEntries);
    const std::size_t table = out.size();
    for (int i = 0; i < kEntries; ++i)
        out.i32(0);
    if (tafseer.utf8)
        out.bytes(std::span(reinterpret_cast<const std::uint8_t*>(kTafseerUtf8Mark), sizeof kTafseerUtf8Mark));
    // Taken after the optional mark, so the introduction starts at 2 + 115 × 4 = 462, or at 466 in
    // a UTF-8 file.
    out.patchI32(table, static_cast<std::int32_t>(out.size()));
    out.bytes(storedText(tafseer.introduction));
    for (std::size_t s = 0; s < tafseer.suras.size(); ++s) {
        out.patchI32(table + 4 * (s + 1), static_cast<std::int32_t>(out.size()));
        out.bytes(section(tafseer.suras[s]));
    }
    return out.take();
}

} // namespace writers
