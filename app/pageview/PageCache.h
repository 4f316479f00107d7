#pragma once
// PageCache: the final drawings of the pages a reader is likely to turn to
// next, each kept under everything that changes its bitmaps. All entries
// share one style (every field but the page): an entry of another style is
// dropped as soon as a request of a new style comes. At most `maxEntries`
// entries and `maxBytes` bytes of bitmaps; the oldest entry goes first.
//
// The footers of an entry are the engine's own bitmaps, one a block and
// height, replaced only when the engine draws footers of another height;
// every drawing through the renderer of another style drops the entries
// first, so those of the remaining style still point at live footers.

#include "qalora/Qalora.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

// Everything of a page request (not a one-aya one) that changes its final bitmaps.
struct PageKey {
    short page = -1;
    int width = -1;
    int footerHeight = -1;
    std::uint32_t ink = 0;
    std::uint32_t background = 0;
    std::uint32_t barColour = 0;
    char level = 0;
    short markFilter = 0;
    short colourFilter = 0;
    bool twoPages = false;
    bool dimmed = false;
    bool words = true;

    bool operator==(const PageKey&) const = default;
    // Equal in every field but the page.
    bool sameStyle(const PageKey& other) const;
    // The key of a page drawn in `style`.
    static PageKey of(short page, const PageStyle& style);
};

class PageCache {
public:
    static constexpr std::size_t kMaxEntries = 4;
    static constexpr std::size_t kMaxBytes = std::size_t{48} << 20;

    explicit PageCache(std::size_t maxEntries = kMaxEntries, std::size_t maxBytes = kMaxBytes)
        : m_maxEntries(maxEntries), m_maxBytes(maxBytes)
    {
    }

    // Drops every entry whose style is not that of `key`.
    void keepStyleOf(const PageKey& key);
    bool contains(const PageKey& key) const;
    // Removes the entry of `key` and hands over its bitmaps, if there is one.
    std::optional<QDFPageShape_> take(const PageKey& key);
    // Keeps `drawing` under `key` (replacing an entry of that key), after
    // dropping entries of another style; a drawing larger than the whole
    // bound is not kept.
    void put(const PageKey& key, QDFPageShape_ drawing);
    void clear() { m_entries.clear(); }

    std::size_t size() const { return m_entries.size(); }
    std::size_t bytes() const;
    // The bytes of the bitmaps that an entry owns (not the engine's footers).
    static std::size_t bytesOf(const QDFPageShape_& drawing);

private:
    struct Entry {
        PageKey key;
        QDFPageShape_ drawing;
        std::size_t bytes = 0;
    };
    std::deque<Entry> m_entries; // the oldest first
    std::size_t m_maxEntries;
    std::size_t m_maxBytes;
};
