#pragma once
// BookFile: the open book file, kept open while the book is, and read piece
// by piece. A read that does not lie wholly inside the file raises
// FileException(kCorruptFile) naming the file, so that no offset or count
// of a damaged book can make the engine read outside it or allocate without
// bound. Fields is a little-endian cursor over bytes read from it, with the
// same guard.

#include "pixkit/FileException.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace folio {

class BookFile {
public:
    // The file, or null with the error code in `error` (2: cannot be opened).
    static std::unique_ptr<BookFile> open(const std::string& path, long* error);

    BookFile(std::ifstream in, std::string name, std::int64_t size);

    const std::string& name() const { return m_name; }
    std::int64_t size() const { return m_size; }

    // `count` records of `width` bytes at `offset`.
    std::vector<std::uint8_t> read(std::int64_t offset, std::int64_t count, std::int64_t width = 1);
    std::vector<std::uint8_t> readAll();

    [[noreturn]] void corrupt(const std::string& detail) const;

private:
    std::ifstream m_in;
    std::string m_name;
    std::int64_t m_size;
};

class Fields {
public:
    Fields(const BookFile& file, const std::vector<std::uint8_t>& bytes, std::size_t at = 0)
        : m_file(file), m_bytes(bytes), m_at(at)
    {
    }

    std::uint8_t u8();
    std::uint16_t u16();
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
    std::uint32_t u32();
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    void skip(std::size_t count);
    std::size_t at() const { return m_at; }

private:
    const std::uint8_t* take(std::size_t count);

    const BookFile& m_file;
    const std::vector<std::uint8_t>& m_bytes;
    std::size_t m_at;
};

} // namespace folio
