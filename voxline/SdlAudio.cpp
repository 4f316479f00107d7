/*
 * Each acquireSdlAudio() that returns needs one releaseSdlAudio(), since SDL ends the subsystem
 * only when its count of users falls to zero.
 */
#include "SdlAudio.h"

#include "qindar/SoundException.h"

#include <SDL2/SDL.h>

namespace voxline {

void acquireSdlAudio()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throwSdlError("SDL_InitSubSystem", SDL_GetError());
}

void releaseSdlAudio()
{
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void throwSdlError(const std::string& call, const std::string& reason)
{
    throw SoundException(SoundException::kSystem, SoundException::kOpenFailed, 0, call + ": " + reason);
}

} // namespace voxline
