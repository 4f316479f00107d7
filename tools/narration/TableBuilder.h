#pragma once
// The narration timing table from a folder of narrated books: each
// subfolder NAME holds a book's marks ("pages.txt") and its wave files
// P001.wav, P002.wav, ...; the books are taken in the order of their names.
// A page's paragraphs start where its marks say, scaled to the length of
// the wave file that is there now (a recording may have replaced the
// synthetic one); a page without a wave file has one row without audio.

#include "writers/BooksTableWriter.h"

#include <filesystem>
#include <vector>

namespace narration {

// Throws std::runtime_error naming the file that cannot be read.
std::vector<writers::NarratedBookOut> narratedBooks(const std::filesystem::path& soundsFolder);

// The wave file of `page` in a book's folder.
std::filesystem::path pageWave(const std::filesystem::path& bookFolder, int page);

} // namespace narration
