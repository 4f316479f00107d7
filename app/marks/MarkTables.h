#pragma once
// The tables of the tajweed marks windows: the 23 marks of the marks bar
// (control id, name, tooltip, description page), and the 21 toggles of the
// marks options with the bit each one holds in the page view's two masks.
// The show mask hides or shows the marks the compiler coloured (glyph
// classes 41-52); the colour mask draws the signs in their colours or in
// ink (classes 11-31).

#include <cstdint>
#include <span>

namespace marks {

// The two masks that the page view hands the engine with every drawing.
struct MarkMasks {
    std::uint16_t show = 0xFFFF;
    std::uint16_t colour = 0xFFFF;
    bool operator==(const MarkMasks&) const = default;
};

struct BarMark {
    int id = 0;
    const char* name = "";    // the button's base name
    const char* tooltip = ""; // UTF-8
    int page = 0;             // its description page, 638-645
    const char* glyph = "";   // what its button draws, UTF-8
    int glyphClass = 0;       // the compiled class whose colour the button takes
};

// The marks bar's buttons, left to right.
std::span<const BarMark> barMarks();
const BarMark* findBarMark(int id);

enum class Mask : std::uint8_t { Show, Colour };

struct MarkOption {
    int id = 0;         // 2000-2020
    Mask mask = Mask::Show;
    int bit = 0;        // 0-10
    const char* name = ""; // the base name of its images
    const char* label = ""; // what the toggle says, UTF-8
    int glyphClass = 0;
    int x = 0;          // its place in the dialog
    int y = 0;
};

// The 21 toggles in bit order: 2000-2009 the show mask, 2010-2020 the colour mask.
std::span<const MarkOption> markOptions();

bool isOn(const MarkMasks& masks, const MarkOption& option);
MarkMasks withOption(MarkMasks masks, const MarkOption& option, bool on);

} // namespace marks
