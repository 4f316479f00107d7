#pragma once
// The run of the program, from start to shutdown: the dialog font, the
// splash, the settings, the main frame on the data folder's data, the intro
// screen, the event loop, and the settings written back at the end.

#include <QString>

namespace shell {

// Runs the program on the data files of `workingFolder`, or, when it holds
// none, of the data folder installed at `installedFromProgram` (a path
// relative to the program's folder) or of the build tree's.
int runQindar(int argc, char** argv, const QString& workingFolder, const QString& installedFromProgram);

} // namespace shell
