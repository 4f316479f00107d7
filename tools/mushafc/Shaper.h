#pragma once
// Shapes words of the mushaf text with HarfBuzz in the mushaf font, one
// character per cluster, and reports the glyphs in visual order (left to
// right) with their advances and offsets in font units.

#include <hb.h>

#include <cstdint>
#include <string>
#include <vector>

namespace mushafc {

struct ShapedGlyph {
    std::uint32_t id = 0;
    std::uint32_t cluster = 0; // index of the glyph's first character in the shaped text
    std::int32_t advance = 0;
    std::int32_t xOffset = 0;
    std::int32_t yOffset = 0; // upwards, as HarfBuzz gives it
    bool tatweelSafe = false; // a tatweel may go before this cluster without breaking the shaping
};

// A glyph's ink box in font units, y upwards from the baseline as the font
// gives it; empty (all zero) for a glyph without ink.
struct GlyphInk {
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    std::int32_t top = 0;
};

class Shaper {
public:
    // Throws SourceError when the font cannot be read.
    explicit Shaper(const std::string& fontPath);
    ~Shaper();
    Shaper(const Shaper&) = delete;
    Shaper& operator=(const Shaper&) = delete;

    int unitsPerEm() const { return m_upem; }
    std::vector<ShapedGlyph> shape(const std::u32string& text, bool rightToLeft) const;
    GlyphInk ink(std::uint32_t glyph) const;
    // The advance of a glyph sequence.
    static std::int32_t width(const std::vector<ShapedGlyph>& glyphs);
    // The font's ascender and descender (descender negative), font units.
    int ascender() const { return m_ascender; }
    int descender() const { return m_descender; }

private:
    hb_blob_t* m_blob = nullptr;
    hb_face_t* m_face = nullptr;
    hb_font_t* m_font = nullptr;
    int m_upem = 1000;
    int m_ascender = 0;
    int m_descender = 0;
};

} // namespace mushafc
