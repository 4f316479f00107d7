#pragma once
// SoundException: the one error of the audio libraries, the recitation
// library voxline and the book narration player narrator; both link the
// small shared library `soundexception` that holds it. It carries a kind, a
// code and an extra code and builds its text from the libraries' string
// table. Thrown by value, caught by reference.
//
// Kinds and their texts:
//   1 a system call failed: the call's name, ": ", then the system's
//     description of errno as it was at construction, or `detail` when given
//   2 an argument out of range: the text of the code alone
//   3 an audio compression call failed: the call's name, ": ", the text of
//     the extra code
//   4 a multimedia command failed: the command, " (mciSendString) : ", then
//     `detail` (the command layer's description of the extra code)
//   5 an operation that this build of the library does not have yet
// Codes past a kind's last text take its last text. A text that would
// reach 1,024 characters with the separator is the description alone.

#if defined(_WIN32)
#  if defined(SOUNDEXCEPTION_BUILD)
#    define SOUNDEXCEPTION_API __declspec(dllexport)
#  else
#    define SOUNDEXCEPTION_API __declspec(dllimport)
#  endif
#else
#  define SOUNDEXCEPTION_API __attribute__((visibility("default")))
#endif

#include <exception>
#include <string>

class SOUNDEXCEPTION_API SoundException : public std::exception {
public:
    enum Kind : int { kUnknown = 0, kSystem = 1, kArgument = 2, kCompression = 3, kCommand = 4, kNotAvailable = 5 };
    // The codes that voxline throws.
    enum Code : int {
        kLoadFailed = 7,  // kind 1: a table's contents are damaged
        kOpenFailed = 8,  // kind 1: a file cannot be opened or read
        kWrongSize = 9,   // kind 1: a file has the wrong size
        kBadSura = 3,     // kind 2: a sura outside 1-114
        kNoSuchReader = 4, // kind 2: a reciter voxline does not know
        kBadId = 5,       // kind 2: a recitation id outside the table, or an aya with none
    };

    // Kind 0, "unknown Error".
    SoundException();
    // Kind 1.
    explicit SoundException(int code);
    SoundException(int kind, int code, int extra = 0, const std::string& detail = {});

    // Kind 5: `operation` is not built in this library yet.
    static SoundException notAvailable(const std::string& operation);

    int GetKind() const { return m_kind; }
    int GetCode() const { return m_code; }
    int GetExtraCode() const { return m_extra; }
    const std::string& ToString() const { return m_text; }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    SoundException(int kind, std::string text);

    int m_kind;
    int m_code;
    int m_extra;
    std::string m_text;
};
