/*
 * Opens a book file and hands out checked pieces of it, which a cursor then splits into
 * little-endian fields. The open step records the size once, and later reads test their range
 * against that size before allocating or seeking. The cursor moves through one advancing step that
 * checks the bytes left, so a short record raises the file's corruption error.
 */
#include "BookFile.h"

#include <cerrno>
#include <filesystem>

namespace folio {

std::unique_ptr<BookFile> BookFile::open(const std::string& path, long* error)
{
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(path, sizeError);
    std::ifstream in(path, std::ios::binary);
    if (sizeError || !in) {
        // Windows' codes: 5 for a file that may not be read, 2 otherwise.
        const bool denied = sizeError ? sizeError.value() == EACCES : errno == EACCES;
        *error = denied ? 5 : FileException::kFileNotFound;
        return nullptr;
    }
    *error = 0;
    return std::make_unique<BookFile>(std::move(in), std::filesystem::path(path).filename().string(),
                                      static_cast<std::int64_t>(size));
}

BookFile::BookFile(std::ifstream in, std::string name, std::int64_t size)
    : m_in(std::move(in)), m_name(std::move(name)), m_size(size)
{
}

std::vector<std::uint8_t> BookFile::read(std::int64_t offset, std::int64_t count, std::int64_t width)
{
    if (count < 0)
        corrupt("a negative count at " + std::to_string(offset));
    // Dividing the bytes left by the width avoids a product that could overflow: with 10 bytes
    // left and a width of 4, two records pass and three are refused.
    if (offset < 0 || offset > m_size || count > (m_size - offset) / width)
        corrupt(std::to_string(count) + " × " + std::to_string(width) + " bytes at " + std::to_string(offset) +
                " lie outside the file of " + std::to_string(m_size));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count * width));
    // A failed earlier read leaves its error state on the shared stream, and the seek would then
    // fail too.
    m_in.clear();
    m_in.seekg(offset);
    m_in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!m_in)
        throw FileException(FileException::kEndOfFile, m_name, "read failed at " + std::to_string(offset));
    return bytes;
}

std::vector<std::uint8_t> BookFile::readAll()
{
    return read(0, m_size);
}

void BookFile::corrupt(const std::string& detail) const
{
    throw FileException(FileException::kCorruptFile, m_name, detail);
}

const std::uint8_t* Fields::take(std::size_t count)
{
    // The first test keeps the unsigned subtraction in the second from wrapping below zero.
    if (count > m_bytes.size() || m_at > m_bytes.size() - count)
        m_file.corrupt("a record ends before its fields");
    const std::uint8_t* p = m_bytes.data() + m_at;
    m_at += count;
    return p;
}

std::uint8_t Fields::u8()
{
    return *take(1);
}

std::uint16_t Fields::u16()
{
    const std::uint8_t* p = take(2);
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t Fields::u32()
{
    const std::uint8_t* p = take(4);
    // Each byte is widened before its shift, since a byte of 0x80 or more moved up 24 places would
    // not fit a signed int.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8
        | static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void Fields::skip(std::size_t count)
{
    take(count);
}

} // namespace folio
