#pragma once
// A folder of the five structure tables written by the mushaf compiler's
// table writer into a temporary directory, with a different value in nearly
// every field, for the loader's round trip and failure tests. Tests change
// the tables before writing them to make the case they need.

#include "mushafc/StructureTables.h"
#include "writers/StructureTableWriters.h"

#include <QString>
#include <QTemporaryDir>

#include <string>

// Quarters start three to a page, every seventh page, and none after page 554.
mushafc::StructureTables standardTables();

class TableFolder {
public:
    explicit TableFolder(const mushafc::StructureTables& tables);

    QString path() const { return m_dir.path(); }
    std::string file(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)).toStdString(); }

private:
    QTemporaryDir m_dir;
};
