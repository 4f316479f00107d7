#pragma once
// The look of the project's books: their page geometry in page units, the
// fonts, colours and text formats, and the text style of each kind of item.

#include "Typesetter.h"

#include "mushafc/Shaper.h"

#include "writers/SdfWriter.h"

#include <memory>
#include <string>

namespace bookc {

namespace page {
inline constexpr std::int32_t kWidth = 450000;
inline constexpr std::int32_t kHeight = 600000;
inline constexpr std::int32_t kLeft = 48000;
inline constexpr std::int32_t kRight = kWidth - 48000;
inline constexpr std::int32_t kTop = 66000;
inline constexpr std::int32_t kBottom = 522000;
inline constexpr std::int32_t kColumn = kRight - kLeft;
inline constexpr std::int32_t kGlyph = 15; // page units of a glyph unit
inline constexpr std::int32_t kColumnGlyphs = kColumn / kGlyph;
inline constexpr std::int32_t kIndent = 21000; // of list items
} // namespace page

enum Format : std::int16_t {
    kBody,
    kHeading1,
    kHeading2,
    kQuran,
    kAyaMarker,
    kLinkText,
    kTitle,
    kSubtitle,
    kSmall,
    kReference,
    kFormatCount
};

enum ColourNumber : std::int16_t { kInk, kGreen, kQuranInk, kBrown, kBlue };

// A block colour as 0xRRGGBB.
inline constexpr std::uint32_t kFrameColour = 0xB09A6A;
inline constexpr std::uint32_t kNoteFill = 0xF6EFDC;
inline constexpr std::uint32_t kQuoteFill = 0xEEF6EA;
inline constexpr std::uint32_t kQuotePen = 0x7FA37A;
inline constexpr std::uint32_t kMedallionFill = 0xF3E9CF;

class BookStyles {
public:
    explicit BookStyles(const std::string& proseFont, const std::string& quranFont);

    const TextStyle& style(Format f) const { return m_styles[f]; }
    void describe(writers::SdfBookOut& book, const std::string& proseFont, const std::string& quranFont) const;

private:
    std::unique_ptr<mushafc::Shaper> m_prose;
    std::unique_ptr<mushafc::Shaper> m_quran;
    TextStyle m_styles[kFormatCount];
};

// A block's pen and fill from 0xRRGGBB colours (fill 0: none).
void paint(SDFBlock_& block, int pen, std::uint32_t penColour, std::uint32_t fill);

} // namespace bookc
