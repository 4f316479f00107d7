#pragma once
// WordMarkMap: the tajweed mark drawn beside a word, by the word's key
// page × 1024 + line × 32 + word (all 1-based). A hash map of 6001 buckets,
// bucket (key ÷ 16) mod 6001; a key set twice keeps its last value.

#include "qalora/Export.h"

#include <cstdint>
#include <utility>
#include <vector>

class QALORA_API WordMarkMap {
public:
    static constexpr std::uint32_t kBuckets = 6001;

    WordMarkMap();

    static std::uint32_t key(int page, int line, int word) { return static_cast<std::uint32_t>(page * 1024 + line * 32 + word); }

    void set(std::uint32_t key, std::uint8_t value);
    // The stored value (mark number + 1), 0 when the key is absent.
    std::uint8_t find(std::uint32_t key) const;
    std::size_t size() const { return m_size; }

private:
    std::vector<std::vector<std::pair<std::uint32_t, std::uint8_t>>> m_buckets;
    std::size_t m_size = 0;
};
