/*
 * Packs a place in a tafseer into one 32-bit number and keeps a short list of such numbers, newest
 * first. The constructor replays stored values through add(), so loading and bookmarking share one
 * rule for commands, and oldestFirst() gives back the order that the constructor takes.
 */
#include "TafseerBookmarks.h"

#include <algorithm>

namespace {

constexpr int kAyaBits = 10;
constexpr int kSuraBits = 8;
constexpr std::int32_t kAyaMask = (1 << kAyaBits) - 1;
constexpr std::int32_t kSuraMask = (1 << kSuraBits) - 1;

} // namespace

// Aya 5 of sura index 1 in tafseer 2 gives 2 * 262144 + 1 * 1024 + 5 = 525317.
std::int32_t bookmarkValue(const TafseerPlace& place)
{
    return (place.tafseer << (kAyaBits + kSuraBits)) | ((place.suraIndex & kSuraMask) << kAyaBits) | (place.aya & kAyaMask);
}

TafseerPlace bookmarkPlace(std::int32_t value)
{
    return {value >> (kAyaBits + kSuraBits), (value >> kAyaBits) & kSuraMask, value & kAyaMask};
}

TafseerBookmarks::TafseerBookmarks(std::span<const std::int32_t> oldestFirst)
{
    for (std::size_t i = 0; i < oldestFirst.size() && i < kCapacity; ++i)
        add(oldestFirst[i]);
}

const TafseerBookmarks::Item& TafseerBookmarks::add(std::int32_t value)
{
    // Commands are handed out in turn until the list is full; from then on the displaced item's
    // command is reused, so no two items share one.
    int command = kFirstCommand + m_nextSlot;
    if (static_cast<int>(m_items.size()) == kCapacity) {
        command = m_items.back().command;
        m_items.pop_back();
    }
    m_nextSlot = (m_nextSlot + 1) % kCapacity;
    m_items.insert(m_items.begin(), {command, value});
    return m_items.front();
}

std::optional<std::int32_t> TafseerBookmarks::valueOf(int command) const
{
    const auto found = std::ranges::find(m_items, command, &Item::command);
    if (found == m_items.end())
        return std::nullopt;
    return found->value;
}

std::vector<std::int32_t> TafseerBookmarks::oldestFirst() const
{
    std::vector<std::int32_t> values;
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
        values.push_back(it->value);
    return values;
}
