// Which data folder the reader opens on: the working folder when it holds
// the data, else the installed one, else the build tree's.

#include "shell/DataFolderChoice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DataFolderChoice, TheWorkingFolderFirstThenTheFoldersBesideTheProgram)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir top(root.path());
    // One root holds an installed layout, a build layout and two candidate working folders, so
    // each case differs only in where it starts.
    for (const char* folder : {"work", "empty", "prefix/bin", "prefix/share/qindar", "build/bin", "build/data"})
        ASSERT_TRUE(top.mkpath(QString::fromLatin1(folder)));
    // Opening for writing is enough to create an empty file, so the choice rests on Pages.qdf
    // being there, not on its contents.
    for (const char* pages : {"work/Pages.qdf", "prefix/share/qindar/Pages.qdf", "build/data/Pages.qdf"}) {
        QFile file(top.filePath(QString::fromLatin1(pages)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The path is relative to the program's folder: from prefix/bin it leads to
    // prefix/share/qindar, but from build/bin to build/share/qindar, which does not exist, leaving
    // build/data.
    const QString installed = QStringLiteral("../share/qindar");
    const auto path = [&top](const char* folder) { return top.filePath(QString::fromLatin1(folder)); };

    const struct {
        const char* name;
        const char* working;
        const char* program;
        const char* chosen;
    } cases[] = {
        {"working folder with data", "work", "prefix/bin", "work"},
        {"installed", "empty", "prefix/bin", "prefix/share/qindar"},
        {"build tree", "empty", "build/bin", "build/data"},
        {"none: the working folder, which reports what it lacks", "empty", "empty", "empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shell::chooseDataFolder(path(c.working), shell::dataFoldersBeside(path(c.program), installed)),
                  path(c.chosen));
    }
}

} // namespace
