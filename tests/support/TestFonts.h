#pragma once
// The real font files that tests draw and install with.

#include "pixkit/ByteBlock.h"

#include <fstream>
#include <iterator>
#include <vector>

inline const char* const kAmiriQuranPath = QINDAR_AMIRI_QURAN;
inline const char* const kAmiriQuranFamily = "Amiri Quran";
inline const char* const kAmiriRegularPath = QINDAR_AMIRI_REGULAR;

inline std::vector<std::uint8_t> readTestFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
