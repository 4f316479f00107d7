/*
 * Builds the message carried by a sound exception from a kind, a code and optional detail. The
 * constructor taking a detail passes everything to compose(), which picks a block of the numbered
 * texts by kind and joins the parts. The other constructors end there or in the one that stores a
 * finished text.
 */
#include "qindar/SoundException.h"

#include "SoundTexts.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace {

// The message text has room for 1,024 characters with its terminator.
constexpr std::size_t kTextRoom = 1024;

// The text of number base + code, the code kept within 1 and `last`.
std::string numbered(int base, int code, int last)
{
    // Codes outside the range take the nearest end: with base 1000 and last 10, code 0 gives text
    // 1001 and code 12 gives 1010.
    return std::string(sound::soundText(base + std::clamp(code, 1, last)));
}

// `head`, `separator` and `description`, or the description alone when the
// three would not fit.
std::string joined(const std::string& head, const char* separator, const std::string& description)
{
    std::string text = head + separator + description;
    // Strictly less, so 1,023 characters still leave room for the terminator.
    if (text.size() < kTextRoom)
        return text;
    return description.substr(0, kTextRoom - 1);
}

// `extra` is a text number above 1200 for kCompression, but is printed as a plain number for
// kCommand, and only without a detail.
std::string compose(int kind, int code, int extra, const std::string& detail, int systemError)
{
    switch (kind) {
    case SoundException::kSystem:
        return joined(numbered(1000, code, 10), ": ",
                      detail.empty() ? std::generic_category().message(systemError) : detail);
    case SoundException::kArgument:
        return numbered(1100, code, 5);
    case SoundException::kCompression:
        return numbered(1250, code, 5) + ": " + numbered(1200, extra, 21);
    case SoundException::kCommand:
        return joined(numbered(1350, code, 8), " (mciSendString) : ",
                      detail.empty() ? "error " + std::to_string(extra) : detail);
    default:
        return "unknown Error";
    }
}

} // namespace

SoundException::SoundException() : SoundException(kUnknown, "unknown Error") {}

SoundException::SoundException(int code) : SoundException(kSystem, code) {}

// errno is read here, so a library call between the failure and this constructor can change the
// message.
SoundException::SoundException(int kind, int code, int extra, const std::string& detail)
    : m_kind(kind), m_code(code), m_extra(extra), m_text(compose(kind, code, extra, detail, errno))
{
}

SoundException::SoundException(int kind, std::string text) : m_kind(kind), m_code(0), m_extra(0), m_text(std::move(text))
{
}

SoundException SoundException::notAvailable(const std::string& operation)
{
    return SoundException(kNotAvailable, operation + ": not available yet in this build of the recitation library");
}
