#pragma once
// The skin for windows that are not handed the program's own library: one
// library for the process, made on first use.

class SkinLibrary;

namespace skins {

const SkinLibrary& sharedSkins();

} // namespace skins
