#include "DataFolderChoice.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

namespace {

// The file that every data folder holds and that the reader cannot do without.
constexpr char kPageFile[] = "Pages.qdf";

bool holdsData(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(QDir(folder).filePath(QString::fromLatin1(kPageFile))).isFile();
}

} // namespace

QString chooseDataFolder(const QString& working, const QStringList& others)
{
    if (holdsData(working))
        return working;
    for (const QString& folder : others)
        if (holdsData(folder))
            return QDir(folder).absolutePath();
    return working;
}

QStringList dataFoldersBeside(const QString& programFolder, const QString& installedFromProgram)
{
    const QDir program(programFolder);
    return {QDir::cleanPath(program.filePath(installedFromProgram)), QDir::cleanPath(program.filePath(QStringLiteral("../data")))};
}

} // namespace shell
