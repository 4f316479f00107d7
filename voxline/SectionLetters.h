#pragma once
// The reader of the data folder's section letter counts: how many base
// letters each section holds, the share of its aya's time it is given.

#include <cstdint>
#include <filesystem>
#include <vector>

// One count per section, by recitation id − 1; none when the file is not
// there. A file of the wrong size or that cannot be read throws
// SoundException kind 1 naming it.
std::vector<std::uint16_t> readSectionLetters(const std::filesystem::path& file);
