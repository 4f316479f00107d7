#pragma once
// FileException: the one error of the data-file readers. It carries a
// Windows-style error code (1392 for a corrupt file) and the bare name of
// the file, as the engines' callers report them. Thrown by value, caught by
// reference.

#include "pixkit/Export.h"

#include <stdexcept>
#include <string>

class PIXKIT_API FileException : public std::runtime_error {
public:
    enum Code : int {
        kFileNotFound = 2,   // the file cannot be opened
        kEndOfFile = 38,     // a read went past the end of the file
        kCorruptFile = 1392, // the file's contents are not what they must be
    };

    FileException(int code, std::string fileName, const std::string& detail = {});

    int code() const { return m_code; }
    const std::string& fileName() const { return m_fileName; }

private:
    int m_code;
    std::string m_fileName;
};
