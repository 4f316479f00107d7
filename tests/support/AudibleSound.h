#pragma once
// What SDL's disk driver played, read from its output file (16-bit samples)
// without the silent ones: the device writes silence while nothing plays.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace support {

inline std::vector<std::int16_t> audibleSound(const std::filesystem::path& deviceFile)
{
    std::ifstream in(deviceFile, std::ios::binary);
    std::vector<std::int16_t> sound;
    std::int16_t s = 0;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s))
        if (s != 0)
            sound.push_back(s);
    return sound;
}

} // namespace support
