// qindar: the reader, started in the folder that holds its data or with the
// data installed beside it.

#include "shell/StartUp.h"

#include <QDir>

int main(int argc, char** argv)
{
    return shell::runQindar(argc, argv, QDir::currentPath(), QStringLiteral(QINDAR_DATA_FROM_PROGRAM));
}
