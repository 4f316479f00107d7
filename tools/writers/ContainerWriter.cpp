/*
 * Builds a chunked file in one growing byte sink. The constructor writes a header with an empty
 * directory offset, beginChunk notes where each chunk starts, and finish() appends the list of
 * those places and fills in the offset.
 */
#include "ContainerWriter.h"

#include "FieldChecks.h"

#include <stdexcept>

namespace writers {

namespace {

// Where the header keeps the directory offset.
constexpr std::size_t kDirectoryField = 6;

// Magics and tags are compared as whole 4-byte values.
void checkTag(std::string_view tag)
{
    if (tag.size() != 4)
        throw std::invalid_argument("chunk tag or magic \"" + std::string(tag) + "\" is not 4 letters");
}

void putTag(ByteSink& out, std::string_view tag)
{
    checkTag(tag);
    out.bytes({reinterpret_cast<const std::uint8_t*>(tag.data()), tag.size()});
}

} // namespace

ContainerWriter::ContainerWriter(std::string_view magic)
    : m_magic(magic)
{
    putTag(m_out, magic);
    // Four bytes of magic and these two put the offset at byte 6, which is kDirectoryField.
    m_out.u16(0);
    m_out.i32(0); // patched by finish()
}

void ContainerWriter::beginChunk(std::string_view tag, std::int16_t itemCount)
{
    // The place is noted before the count is written, so the directory entry points at the count
    // and not at the first item.
    beginChunk(tag);
    m_out.i16(itemCount);
}

void ContainerWriter::beginChunk(std::string_view tag)
{
    const std::string name(tag);
    const std::int32_t at = offset32(m_out.size(), "\"" + m_magic + "\" file, chunk \"" + name + "\"");
    checkTag(tag);
    m_entries.push_back({name, at});
}

std::vector<std::uint8_t> ContainerWriter::finish()
{
    const std::string where = "\"" + m_magic + "\" file";
    // Must come before anything of the directory is appended, since the current size is where it
    // starts: after 20 bytes of body that is 30.
    m_out.patchI32(kDirectoryField, offset32(m_out.size(), where + ", directory"));
    m_out.i16(count16(m_entries.size(), where, "directory entries"));
    for (const Entry& e : m_entries) {
        putTag(m_out, e.tag);
        m_out.i32(e.offset);
    }
    return m_out.take();
}

} // namespace writers
