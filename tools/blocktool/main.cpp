// blocktool: packs and unpacks stored blocks, and writes font packs.
//   blocktool pack   --kind K --prefix P IN OUT
//   blocktool unpack --kind K --prefix P IN OUT
//   blocktool fontpack OUT FONT...
//   blocktool rename-font IN OUT FAMILY
// Exit 0 on success; 1 with a one-line message when a block cannot be read
// as asked or a file cannot be read or written; 2 on a usage error.

#include "writers/FontPackWriter.h"
#include "writers/FontRename.h"

#include "pixkit/StoredBlock.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kFailed = 1;
constexpr int kUsage = 2;

const std::string kUsageText = "usage: blocktool pack --kind K --prefix P IN OUT\n"
                               "       blocktool unpack --kind K --prefix P IN OUT\n"
                               "       blocktool fontpack OUT FONT...\n"
                               "       blocktool rename-font IN OUT FAMILY\n"
                               "K and P are 0-255; fonts go in as stored blocks of kind "
    + std::to_string(storedkind::kFontKind) + ", prefix " + std::to_string(storedkind::kFontPrefix) + ".\n";

// What the commands throw to give up. An empty message stands for a usage error: main then prints
// the usage text and returns 2, and otherwise prints the message and returns 1.
struct Failure {
    std::string message;
};

std::vector<std::uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Failure{"cannot read " + path};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushed before the check, because a short write may still sit in the buffer and an error in
    // the destructor would go unseen. A failed open is caught here too.
    if (!out.flush())
        throw Failure{"cannot write " + path};
}

// A decimal number from 0 to 255 that takes up the whole text: "255" gives 255, while "256",
// "12x", "-1" and the empty text give nothing.
std::optional<std::uint8_t> byteValue(const std::string& text)
{
    unsigned value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value > 255)
        return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

// Why a block that DecompressHandle refused cannot be read, in one line.
std::string refusal(std::span<const std::uint8_t> block, std::uint8_t kind, std::uint8_t prefix)
{
    // Comes first because the checks below read the first two bytes. The block must still hold its
    // stored bytes, so codeBlock relies on a refused DecompressHandle leaving it as it was.
    if (block.size() < 3)
        return "damaged block: shorter than its 3-byte header";
    if (block[0] != kind)
        return "wrong kind: the block has kind " + std::to_string(block[0]) + ", expected " + std::to_string(kind);
    if (block[1] != prefix)
        return "wrong prefix length: the block has " + std::to_string(block[1]) + ", expected "
            + std::to_string(prefix);
    // Reached by elimination: size, kind and prefix all fit, so the stream is at fault.
    return "damaged block: the stream ends before its end symbol";
}

// The options have a fixed order: --kind K --prefix P IN OUT are args 0 to 5.
int codeBlock(bool pack, const std::vector<std::string>& args)
{
    if (args.size() != 6 || args[0] != "--kind" || args[2] != "--prefix")
        throw Failure{};
    const auto kind = byteValue(args[1]);
    const auto prefix = byteValue(args[3]);
    if (!kind || !prefix)
        throw Failure{};
    // Packed or unpacked in place. OUT is opened only after that, so a refused block leaves an
    // existing OUT untouched.
    ByteBlock block(readFile(args[4]));
    if (pack) {
        CompressHandle(block, *kind, *prefix);
    } else if (DecompressHandle(block, *kind, *prefix) != 0) {
        std::cerr << "blocktool: " << args[4] << ": " << refusal(block.bytes(), *kind, *prefix) << "\n";
        return kFailed;
    }
    writeFile(args[5], block.bytes());
    return 0;
}

int fontPack(const std::vector<std::string>& args)
{
    if (args.size() < 2)
        throw Failure{};
    std::vector<writers::FontPackEntry> fonts;
    // Fonts are named by file name without folders, so "fonts/a.ttf" goes in as "a.ttf". They are
    // all read before OUT is opened, so one that cannot be read leaves OUT as it was.
    for (std::size_t i = 1; i < args.size(); ++i)
        fonts.push_back({std::filesystem::path(args[i]).filename().string(), readFile(args[i])});
    writeFile(args[0], writers::writeFontPack(fonts));
    return 0;
}

int renameFont(const std::vector<std::string>& args)
{
    if (args.size() != 3)
        throw Failure{};
    try {
        writeFile(args[1], writers::renameFont(readFile(args[0]), args[2]));
    } catch (const std::invalid_argument& e) {
        // The exception's own text does not name the file, so IN is put before it. A Failure from
        // reading or writing is no std::invalid_argument and goes straight to main.
        throw Failure{args[0] + ": " + e.what()};
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Skips the program name and the command. With no command, min gives argc itself and the list
    // is empty instead of starting past the end.
    const std::vector<std::string> args(argv + std::min(argc, 2), argv + argc);
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "pack" || command == "unpack")
            return codeBlock(command == "pack", args);
        if (command == "fontpack")
            return fontPack(args);
        if (command == "rename-font")
            return renameFont(args);
        // An unknown or absent command counts as a usage error.
        throw Failure{};
    } catch (const Failure& f) {
        if (f.message.empty()) {
            std::cerr << kUsageText;
            return kUsage;
        }
        std::cerr << "blocktool: " << f.message << "\n";
        return kFailed;
    }
}
