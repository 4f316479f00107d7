/*
 * Reads the tag directory of a container file once, in the constructor, and later finds chunks in
 * it by tag. The DataFile is kept by reference, so it must outlive the Container.
 */
#include "Container.h"

#include "qalora/QdfRecords.h"

namespace qalora {

namespace {

// A tag is compared as one 4-byte value, read as the file stores it.
std::uint32_t tagValue(const char (&tag)[5])
{
    // "ABCD" gives 0x44434241, matching what Reader::u32 makes of the same four bytes. The casts
    // to uint8_t keep a char above 0x7F from spreading its sign into the higher bytes.
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(tag[0]))
        | static_cast<std::uint32_t>(static_cast<std::uint8_t>(tag[1])) << 8
        | static_cast<std::uint32_t>(static_cast<std::uint8_t>(tag[2])) << 16
        | static_cast<std::uint32_t>(static_cast<std::uint8_t>(tag[3])) << 24;
}

} // namespace

Container::Container(const DataFile& file, const char (&magic)[5]) : m_file(file)
{
    if (file.size() < qdf::kContainerHeaderSize)
        file.corrupt("shorter than its header");
    Reader header = file.at(0);
    if (header.u32() != tagValue(magic))
        file.corrupt(std::string("not a '") + magic + "' file");
    header.skip(2);
    Reader directory = file.at(header.i32());
    const int count = directory.i16();
    // A negative or oversized count is refused before any entry is read.
    file.checkTable(directory.offset(), count, qdf::kDirectoryEntrySize, "directory entries");
    for (int i = 0; i < count; ++i) {
        const std::uint32_t tag = directory.u32();
        m_entries.emplace_back(tag, directory.i32());
    }
}

Container::Chunk Container::chunk(const char (&tag)[5], int itemWidth) const
{
    const std::uint32_t wanted = tagValue(tag);
    for (const auto& [entryTag, offset] : m_entries) {
        if (entryTag != wanted)
            continue;
        // The directory's offsets are stored unchecked; a bad one throws here, when its chunk is
        // first asked for.
        Reader items = m_file.at(offset);
        const int count = items.i16();
        m_file.checkTable(items.offset(), count, itemWidth, tag);
        return {count, items};
    }
    m_file.corrupt(std::string("no '") + tag + "' chunk");
}

} // namespace qalora
