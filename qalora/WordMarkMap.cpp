/*
 * Maps keys to bytes in hashed buckets searched linearly; setting an existing key replaces its
 * value, so keys stay unique.
 */
#include "qalora/WordMarkMap.h"

WordMarkMap::WordMarkMap() : m_buckets(kBuckets) {}

void WordMarkMap::set(std::uint32_t key, std::uint8_t value)
{
    auto& bucket = m_buckets[(key / 16) % kBuckets];
    for (auto& entry : bucket) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    bucket.emplace_back(key, value);
    ++m_size;
}

std::uint8_t WordMarkMap::find(std::uint32_t key) const
{
    for (const auto& entry : m_buckets[(key / 16) % kBuckets])
        if (entry.first == key)
            return entry.second;
    // An absent key reads like a stored 0.
    return 0;
}
