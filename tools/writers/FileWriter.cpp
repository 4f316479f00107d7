/*
 * Replaces a file with the given bytes, in binary mode so that no line-end translation alters
 * them.
 */
#include "FileWriter.h"

#include <fstream>
#include <stdexcept>

namespace writers {

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        throw std::runtime_error("cannot open \"" + path + "\" for writing");
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check after it also catches errors that surface only
    // then.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write \"" + path + "\"");
}

} // namespace writers
