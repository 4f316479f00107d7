#pragma once
// A tafseer file written by the project's writer into a temporary folder:
// 114 suras with the compiled tables' aya counts, one text an aya ("s:a"),
// except that ayas 6 and 7 of sura 2 share one text. Tests change the
// description before writing it.

#include "navigation/QuranTables.h"
#include "writers/TafseerWriter.h"

#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

const QuranTables& compiledTables();

writers::TafseerOut fixtureTafseer();

class TafseerFile {
public:
    explicit TafseerFile(const writers::TafseerOut& tafseer, const char* name = "fixture.bin");
    explicit TafseerFile(const std::vector<std::uint8_t>& bytes, const char* name = "fixture.bin");
    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }
    std::vector<std::uint8_t> bytes() const;

private:
    QTemporaryDir m_dir;
    QString m_path;
};
