#pragma once
// SDL's audio subsystem, started by the first device that needs it and
// ended with the last (SDL counts them).

#include <string>

namespace voxline {

// Throws SoundException kind 1 (kOpenFailed) with SDL's reason.
void acquireSdlAudio();
void releaseSdlAudio();

[[noreturn]] void throwSdlError(const std::string& call, const std::string& reason);

} // namespace voxline
