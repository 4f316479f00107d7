#pragma once
// DataFile: one of the engine's data files, read whole into memory and kept
// for the engine's life, with a bounds-checked cursor over it. Every read
// past the end raises FileException(kEndOfFile) naming the file; a record
// that cannot be right raises FileException(kCorruptFile).

#include "pixkit/FileException.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qalora {

class DataFile;

class Reader {
public:
    Reader(const DataFile& file, std::int64_t offset);

    std::uint8_t u8();
    std::int16_t i16();
    std::uint16_t u16();
    std::int32_t i32();
    std::uint32_t u32();
    std::vector<std::uint8_t> bytes(std::int64_t count);
    void skip(std::int64_t count);
    std::int64_t offset() const { return m_offset; }

private:
    const std::uint8_t* take(std::int64_t count);

    const DataFile& m_file;
    std::int64_t m_offset;
};

class DataFile {
public:
    // The whole of `dir`/`name`. Throws FileException(kFileNotFound) when it
    // cannot be read.
    static std::unique_ptr<DataFile> open(const std::string& dir, const std::string& name);
    // As open, but none when the file does not exist.
    static std::unique_ptr<DataFile> openIfPresent(const std::string& dir, const std::string& name);

    DataFile(std::string name, std::vector<std::uint8_t> bytes);

    const std::string& name() const { return m_name; }
    std::int64_t size() const { return static_cast<std::int64_t>(m_bytes.size()); }
    const std::uint8_t* data() const { return m_bytes.data(); }

    Reader at(std::int64_t offset) const { return Reader(*this, offset); }

    // Checks that `count` records of `width` bytes from `offset` lie inside
    // the file, so that a hostile count cannot make the reader allocate or
    // read without bound.
    void checkTable(std::int64_t offset, std::int64_t count, std::int64_t width, const char* what) const;

    [[noreturn]] void corrupt(const std::string& detail) const;
    [[noreturn]] void endsEarly(const std::string& detail) const;

private:
    std::string m_name;
    std::vector<std::uint8_t> m_bytes;
};

} // namespace qalora
