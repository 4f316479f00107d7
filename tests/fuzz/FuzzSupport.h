#pragma once
// What the fuzz targets share: a scratch copy of the compiled data folder,
// in which a target replaces the one file it fuzzes before loading the
// folder, the offscreen application that drawing and fonts need, and the
// check that stops a target on a value a loader must never hand out.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace fuzz {

using Input = std::span<const std::uint8_t>;

// The compiled data folder copied once into a temporary folder, which lives
// as long as the process.
const std::filesystem::path& scratchFolder();

// Writes `bytes` as the file `name` of the scratch folder, and puts back the
// compiled file that the last call replaced, if it was another.
void putFile(const std::string& name, Input bytes);
// Writes `bytes` as `path`, replacing it.
void writeBytes(const std::filesystem::path& path, Input bytes);

// The first byte of an input chooses one of `choices` files; the rest is the
// file. False for an empty input.
bool splitChoice(Input input, int choices, int& choice, Input& rest);

// An offscreen QGuiApplication, made on the first call, that knows only the
// mushaf's font, installed for drawing.
void guiApplication();

// Stops the target with a message when `holds` is false: a loader that
// succeeded handed out a value it must never have.
void require(bool holds, const char* what);

} // namespace fuzz
