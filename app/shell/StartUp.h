#pragma once
// The run of the program, from start to shutdown: the dialog font, the
// splash, the settings, the main frame on the working folder's data, the
// intro screen, the event loop, and the settings written back at the end.

namespace shell {

int runQindar(int argc, char** argv);

} // namespace shell
