#pragma once
// The view options as the view options dialog edits them: whether the wide
// page's tajweed column goes with the marks (or with the hints), the marks
// bar's mode, the Qur'an text's colour, how the recited text is marked and
// whether the tafseer windows move.

#include <cstdint>

namespace options {

struct ViewOptions {
    bool tajweedColumnWithMarks = true;
    int marksBarMode = 1;           // 0 never, 1 on hover, 2 always
    std::uint32_t textColour = 0;   // 0x00BBGGRR
    bool shadeTheRest = false;      // else a red line under the recited text
    bool movableTafseer = false;
    bool operator==(const ViewOptions&) const = default;
};

} // namespace options
