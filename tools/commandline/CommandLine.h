#pragma once
// The command-line tools' argument rules: a bad argument is a UsageError
// (the tools exit 2 with its message), and a number is read whole, in base
// 10 or 16 (a hexadecimal one with or without its "0x").

#include <charconv>
#include <cstdint>
#include <string>

namespace cli {

struct UsageError {
    std::string message;
};

// `text` as a number in `base` of at most `max`; a UsageError naming `flag` otherwise.
inline std::uint32_t number(const std::string& text, int base, std::uint32_t max, const std::string& flag)
{
    std::uint32_t value = 0;
    const bool prefixed = base == 16 && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* begin = text.data() + (prefixed ? 2 : 0);
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value, base);
    if (begin == end || ec != std::errc() || ptr != end || value > max)
        throw UsageError{flag + ": bad value \"" + text + "\""};
    return value;
}

} // namespace cli
