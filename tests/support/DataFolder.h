#pragma once
// A small but complete data folder, written by the project's writers into a
// temporary directory: every table at its fixed size, a few pages with a
// main text block each, two fonts (one embedded), an 8-bit picture, colours,
// formats, a footer block, hit and mark records and a glossary. Tests change
// the description before writing it to make the case they need.

#include "writers/QdfWriters.h"

#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

struct DataFolderSpec : writers::DataFolderOut {
    // The description of a folder whose page file holds the last `pageCount` pages.
    static DataFolderSpec standard(int pageCount = 604);
    // The page written for page `page` (1-based) of the standard description.
    static writers::PageOut standardPage(int page);
    // The standard folder whose page 3 carries tajweed marks: its first word
    // mark 0, its second line's second word mark 1, each described by three
    // glyphs of the page's tajweed bar (left out when not `pageHasBar`). Its
    // first footer block has a size. 2:21 is exactly those two lines.
    static DataFolderSpec marked(bool pageHasBar = true);
};

// A little-endian int32 of a file's bytes.
std::int32_t le32(const std::vector<std::uint8_t>& bytes, std::size_t at);
// The offset of the directory entry of `tag` in a chunked container file.
std::size_t directoryEntry(const std::vector<std::uint8_t>& file, const char* tag);

class DataFolder {
public:
    explicit DataFolder(const DataFolderSpec& spec);

    const std::string& path() const { return m_path; }
    std::string file(const char* name) const { return m_path + "/" + name; }

    std::vector<std::uint8_t> read(const char* name) const;
    void write(const char* name, const std::vector<std::uint8_t>& bytes) const;
    void remove(const char* name) const;
    // Rewrites a file through `change`.
    void patch(const char* name, const std::function<void(std::vector<std::uint8_t>&)>& change) const;
    // Damages the page file: page `page` (whose first block is its main text
    // in the standard description) keeps no main text block.
    void loseMainText(int page) const;

private:
    QTemporaryDir m_dir;
    std::string m_path;
};
