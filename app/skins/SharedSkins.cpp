/*
 * Keeps a process-wide library of its own, separate from SkinLibrary::shared().
 */
#include "SharedSkins.h"

#include "SkinLibrary.h"

namespace skins {

const SkinLibrary& sharedSkins()
{
    static const SkinLibrary library;
    return library;
}

} // namespace skins
