// qindar: the reader, started in the folder that holds its data.

#include "shell/StartUp.h"

#include <QDir>

int main(int argc, char** argv)
{
    return shell::runQindar(argc, argv, QDir::currentPath());
}
