/*
 * Turns an error code, file name and optional detail into one message for a runtime_error, keeping
 * code and name beside it.
 */
#include "pixkit/FileException.h"

namespace {

std::string describe(int code, const std::string& fileName, const std::string& detail)
{
    std::string text = fileName + ": ";
    switch (code) {
    case FileException::kFileNotFound: text += "cannot be opened"; break;
    case FileException::kEndOfFile: text += "ends early"; break;
    case FileException::kCorruptFile: text += "the file is corrupt"; break;
    default: text += "error " + std::to_string(code); break;
    }
    if (!detail.empty())
        text += " (" + detail + ")";
    return text;
}

} // namespace

// The base class is initialised first, so describe reads fileName before it is moved into the
// member.
FileException::FileException(int code, std::string fileName, const std::string& detail)
    : std::runtime_error(describe(code, fileName, detail)), m_code(code), m_fileName(std::move(fileName))
{
}
