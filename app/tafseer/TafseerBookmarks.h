#pragma once
// TafseerBookmarks: the tafseer window's eight bookmarks, newest first as
// its menu shows them, each with its menu command 20000-20007. A bookmark's
// value holds the aya in bits 0-9, the sura index in bits 10-17 and the
// tafseer's slot from bit 18. The settings keep the values oldest first, so
// that the age order, and with it which bookmark a new one displaces,
// survives a restart.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct TafseerPlace {
    int tafseer = 0;   // catalogue slot
    int suraIndex = 0; // 0-113
    int aya = 0;       // 0 for the sura's header

    bool operator==(const TafseerPlace&) const = default;
};

std::int32_t bookmarkValue(const TafseerPlace& place);
TafseerPlace bookmarkPlace(std::int32_t value);

class TafseerBookmarks {
public:
    static constexpr int kCapacity = 8;
    static constexpr int kFirstCommand = 20000;

    struct Item {
        int command = 0;
        std::int32_t value = 0;
    };

    // From the stored values, oldest first; past the eighth they are dropped.
    explicit TafseerBookmarks(std::span<const std::int32_t> oldestFirst = {});

    const std::vector<Item>& items() const { return m_items; }
    // Adds a bookmark at the top; with eight already, the oldest goes and
    // the new one takes its command.
    const Item& add(std::int32_t value);
    std::optional<std::int32_t> valueOf(int command) const;
    std::vector<std::int32_t> oldestFirst() const;

private:
    std::vector<Item> m_items; // newest first
    int m_nextSlot = 0;
};
