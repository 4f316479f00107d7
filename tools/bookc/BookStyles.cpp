/*
 * Binds each text format to a shaper, a size and line measures, and writes the matching font,
 * colour and format tables into a book. One table of looks feeds both jobs: the constructor turns
 * its rows into the styles that words are measured with, and describe turns the same rows into the
 * stored formats. A row's index is the format number that glyphs carry, so the rows must stay in
 * the order of Format.
 */
#include "BookStyles.h"

#include <fstream>
#include <iterator>

namespace bookc {

namespace {

// The last two fields count ems of the row's own size: body text at 150 has an em of 150 × 20 ÷ 3
// = 1000 glyph units, so its lines are 1850 high with the baseline 1300 down.
struct FormatLook {
    bool quranFont;
    int size;
    std::uint8_t style;
    ColourNumber colour;
    double lineEm;
    double baselineEm;
};

// By Format.
constexpr FormatLook kLooks[kFormatCount] = {
    {false, 150, 0, kInk, 1.85, 1.3},              // body
    {false, 230, 0, kGreen, 1.7, 1.2},             // heading 1
    {false, 185, 0, kGreen, 1.75, 1.25},           // heading 2
    {true, 170, 0, kQuranInk, 2.3, 1.55},          // quotation
    {true, 170, 0, kBrown, 2.3, 1.55},             // aya marker
    {false, 150, sdf::kUnderline, kBlue, 1.85, 1.3}, // link
    {false, 420, 0, kGreen, 1.8, 1.25},            // title
    {false, 200, 0, kBrown, 1.8, 1.25},            // subtitle
    {false, 110, 0, kInk, 1.6, 1.1},               // page number, running title
    {false, 130, 0, kBrown, 2.3, 1.55},            // a quotation's reference
};

std::vector<std::uint8_t> readFont(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

BookStyles::BookStyles(const std::string& proseFont, const std::string& quranFont)
    : m_prose(std::make_unique<mushafc::Shaper>(proseFont)), m_quran(std::make_unique<mushafc::Shaper>(quranFont))
{
    for (int f = 0; f < kFormatCount; ++f) {
        const FormatLook& look = kLooks[f];
        // The style holds a plain pointer to a shaper that this object owns, so no copy of it may
        // outlive the object.
        m_styles[f] = {look.quranFont ? m_quran.get() : m_prose.get(), static_cast<std::int16_t>(f), look.size,
                       look.lineEm, look.baselineEm};
    }
}

void BookStyles::describe(writers::SdfBookOut& book, const std::string& proseFont, const std::string& quranFont) const
{
    // Fonts 0 and 1 are the numbers the formats below select, and the colours stand in
    // ColourNumber order. Formats are appended, so the book must arrive with none or their numbers
    // shift.
    book.fonts = {{"Amiri", readFont(proseFont)}, {"Amiri Quran", readFont(quranFont)}};
    book.colours = {{0x22, 0x22, 0x22}, {0x1B, 0x5E, 0x20}, {0x0D, 0x3B, 0x66}, {0x8B, 0x5A, 0x2B}, {0x15, 0x65, 0xC0}};
    for (const FormatLook& look : kLooks)
        book.formats.push_back({static_cast<std::int16_t>(look.quranFont ? 1 : 0), static_cast<std::int16_t>(look.size),
                                look.style, look.colour});
}

void paint(SDFBlock_& block, int pen, std::uint32_t penColour, std::uint32_t fill)
{
    block.penWidth = static_cast<std::int16_t>(pen);
    block.penRed = static_cast<std::uint8_t>(penColour >> 16);
    block.penGreen = static_cast<std::uint8_t>(penColour >> 8);
    block.penBlue = static_cast<std::uint8_t>(penColour);
    // The fill is stored lowest byte first, unlike the pen: 0xF6EFDC becomes DC, EF, F6. A fill of
    // 0 leaves the block's fill bytes as they were.
    if (fill != 0) {
        block.fill[0] = static_cast<std::uint8_t>(fill);
        block.fill[1] = static_cast<std::uint8_t>(fill >> 8);
        block.fill[2] = static_cast<std::uint8_t>(fill >> 16);
        block.fill[3] = 1;
    }
}

} // namespace bookc
