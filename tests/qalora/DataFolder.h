#pragma once
// A small but complete data folder, written by the project's writers into a
// temporary directory: every table at its fixed size, a few pages with a
// main text block each, two fonts (one embedded), an 8-bit picture, colours,
// formats, a footer block, hit and mark records and a glossary. Tests change
// the description before writing it to make the case they need.

#include "QdfWriters.h"

#include <QTemporaryDir>

#include <string>
#include <vector>

struct DataFolderSpec : writers::DataFolderOut {
    // The description of a folder whose page file holds the last `pageCount` pages.
    static DataFolderSpec standard(int pageCount = 604);
    // The page written for page `page` (1-based) of the standard description.
    static writers::PageOut standardPage(int page);
};

class DataFolder {
public:
    explicit DataFolder(const DataFolderSpec& spec);

    const std::string& path() const { return m_path; }
    std::string file(const char* name) const { return m_path + "/" + name; }

    std::vector<std::uint8_t> read(const char* name) const;
    void write(const char* name, const std::vector<std::uint8_t>& bytes) const;
    void remove(const char* name) const;

private:
    QTemporaryDir m_dir;
    std::string m_path;
};
