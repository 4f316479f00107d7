#pragma once
// The bounds check of the structure-table look-ups.

#include <stdexcept>
#include <string>

namespace navigation {

// Throws std::out_of_range unless first <= value <= last.
inline void requireWithin(int value, int first, int last, const char* what)
{
    if (value < first || value > last)
        throw std::out_of_range(std::string(what) + " " + std::to_string(value) + " is outside " +
                                std::to_string(first) + "-" + std::to_string(last));
}

} // namespace navigation
