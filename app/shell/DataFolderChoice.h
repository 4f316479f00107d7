#pragma once
// Which folder the reader takes its data from: the working folder when it
// holds the data, else the folder installed beside the program.

#include <QString>
#include <QStringList>

namespace shell {

// The first of `working` and then `others` (in order) that holds the page
// file; `working` when none does, so that its absence is what is reported.
QString chooseDataFolder(const QString& working, const QStringList& others);

// The data folders that go with a program in `programFolder`: the installed
// one (`installedFromProgram` is its path relative to the program's folder)
// and the build tree's.
QStringList dataFoldersBeside(const QString& programFolder, const QString& installedFromProgram);

} // namespace shell
