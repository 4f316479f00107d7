/*
 * Loads a whole file into memory and reads little-endian values from it with bounds checks. Every
 * Reader method goes through take, which checks the range and moves the offset on; checkTable
 * tests a whole table beforehand. Failures are thrown as FileException with the file's name.
 */
#include "DataFile.h"

#include <filesystem>
#include <fstream>

namespace qalora {

Reader::Reader(const DataFile& file, std::int64_t offset) : m_file(file), m_offset(offset) {}

const std::uint8_t* Reader::take(std::int64_t count)
{
    // Compares with the bytes left instead of adding, which could overflow: at offset 90 of 100
    // bytes, a count of 10 passes and 11 throws. Reading 0 bytes at the very end is allowed.
    if (count < 0 || m_offset < 0 || m_offset > m_file.size() || count > m_file.size() - m_offset)
        m_file.endsEarly("read of " + std::to_string(count) + " bytes at " + std::to_string(m_offset));
    // Points into the DataFile's own bytes, so it is valid only while that object lives.
    const std::uint8_t* p = m_file.data() + m_offset;
    m_offset += count;
    return p;
}

std::uint8_t Reader::u8()
{
    return *take(1);
}

std::uint16_t Reader::u16()
{
    const std::uint8_t* p = take(2);
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::int16_t Reader::i16()
{
    return static_cast<std::int16_t>(u16());
}

std::uint32_t Reader::u32()
{
    const std::uint8_t* p = take(4);
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8
        | static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::int32_t Reader::i32()
{
    return static_cast<std::int32_t>(u32());
}

std::vector<std::uint8_t> Reader::bytes(std::int64_t count)
{
    const std::uint8_t* p = take(count);
    return {p, p + count};
}

void Reader::skip(std::int64_t count)
{
    take(count);
}

std::unique_ptr<DataFile> DataFile::open(const std::string& dir, const std::string& name)
{
    // Opening at the end lets tellg give the size.
    std::ifstream in(std::filesystem::path(dir) / name, std::ios::binary | std::ios::ate);
    if (!in)
        throw FileException(FileException::kFileNotFound, name);
    // One read of the whole file: the page file is megabytes, too many to take a byte at a time.
    const std::streamoff size = in.tellg();
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (size < 0 || !in.seekg(0) || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        throw FileException(FileException::kEndOfFile, name, "read failed");
    return std::make_unique<DataFile>(name, std::move(bytes));
}

std::unique_ptr<DataFile> DataFile::openIfPresent(const std::string& dir, const std::string& name)
{
    // With an error code, exists does not throw; a failed lookup counts as absent. A file that
    // exists but cannot be read still throws in open.
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::path(dir) / name, error))
        return nullptr;
    return open(dir, name);
}

DataFile::DataFile(std::string name, std::vector<std::uint8_t> bytes)
    : m_name(std::move(name)), m_bytes(std::move(bytes))
{
}

void DataFile::checkTable(std::int64_t offset, std::int64_t count, std::int64_t width, const char* what) const
{
    if (count < 0)
        corrupt(std::string("negative count of ") + what);
    // Dividing avoids an overflow in count * width; width must not be 0. With 60 bytes left and a
    // width of 8, 7 items pass and 8 do not.
    if (offset < 0 || offset > size() || count > (size() - offset) / width)
        endsEarly(std::to_string(count) + " " + what + " at " + std::to_string(offset));
}

void DataFile::corrupt(const std::string& detail) const
{
    throw FileException(FileException::kCorruptFile, m_name, detail);
}

void DataFile::endsEarly(const std::string& detail) const
{
    throw FileException(FileException::kEndOfFile, m_name, detail);
}

} // namespace qalora
