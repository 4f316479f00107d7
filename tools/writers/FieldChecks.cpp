/*
 * Guards the narrowing casts of the writers: each function compares the value while it is still a
 * size_t and casts only after it has passed. The caller's `where` and `what` go into the message,
 * so a failure names the spot in the file.
 */
#include "FieldChecks.h"

#include <limits>
#include <stdexcept>

namespace writers {

namespace {

// The limits are held as size_t so that the comparisons stay unsigned on both sides.
constexpr auto kMax16 = static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max());
constexpr auto kMax32 = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

} // namespace

std::int16_t count16(std::size_t count, const std::string& where, const char* what)
{
    // 32767 passes and 32768 throws; cast unchecked, the latter would turn negative in the field.
    if (count > kMax16)
        throw std::invalid_argument(where + ": " + std::to_string(count) + " " + what +
                                    " do not fit a 16-bit count (at most 32767)");
    return static_cast<std::int16_t>(count);
}

std::int32_t count32(std::size_t count, const std::string& where, const char* what)
{
    if (count > kMax32)
        throw std::invalid_argument(where + ": " + std::to_string(count) + " " + what +
                                    " do not fit a 32-bit count");
    return static_cast<std::int32_t>(count);
}

std::int32_t offset32(std::size_t at, const std::string& where)
{
    if (at > kMax32)
        throw std::invalid_argument(where + ": offset " + std::to_string(at) + " lies past 2 GiB");
    return static_cast<std::int32_t>(at);
}

std::int32_t size32(std::size_t size, const std::string& where)
{
    if (size > kMax32)
        throw std::invalid_argument(where + ": size " + std::to_string(size) + " is over 2 GiB");
    return static_cast<std::int32_t>(size);
}

void requireCount(std::size_t count, std::size_t expected, const char* file, const char* what)
{
    // Too few is refused as well as too many, since a table of fixed length has no room for
    // either.
    if (count != expected)
        throw std::invalid_argument(std::string(file) + ": " + std::to_string(count) + " " + what +
                                    " given, exactly " + std::to_string(expected) + " needed");
}

} // namespace writers
