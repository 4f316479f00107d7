/*
 * Wraps a HarfBuzz font for the life of the object and turns text into glyph records. The
 * constructor loads blob, face and font in that order, each built on the one before, and reads the
 * metrics once; shape and ink then only query the font. No scale is set, so HarfBuzz keeps its
 * default, the face's units per em, and positions come out in font units.
 */
#include "Shaper.h"

#include "QuranSource.h"

namespace mushafc {

Shaper::Shaper(const std::string& fontPath)
{
    m_blob = hb_blob_create_from_file_or_fail(fontPath.c_str());
    if (!m_blob)
        throw SourceError(fontPath + ": the mushaf font cannot be read");
    m_face = hb_face_create(m_blob, 0);
    m_upem = static_cast<int>(hb_face_get_upem(m_face));
    // HarfBuzz makes a face even from data that is no font; having no glyphs is what gives it
    // away.
    if (hb_face_get_glyph_count(m_face) == 0)
        throw SourceError(fontPath + ": not a font");
    m_font = hb_font_create(m_face);
    hb_font_extents_t extents;
    hb_font_get_h_extents(m_font, &extents);
    m_ascender = extents.ascender;
    m_descender = extents.descender;
}

Shaper::~Shaper()
{
    hb_font_destroy(m_font);
    hb_face_destroy(m_face);
    hb_blob_destroy(m_blob);
}

std::vector<ShapedGlyph> Shaper::shape(const std::u32string& text, bool rightToLeft) const
{
    hb_buffer_t* buffer = hb_buffer_create();
    // At this level a mark keeps a cluster of its own instead of joining its letter's, so a glyph
    // can be traced to the very character it came from.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
                        static_cast<int>(text.size()));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_ARABIC);
    hb_buffer_set_language(buffer, hb_language_get_default());
    // Without this flag HarfBuzz does not work out the tatweel information read from the glyph
    // flags below.
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_PRODUCE_SAFE_TO_INSERT_TATWEEL);
    hb_shape(m_font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    // HarfBuzz leaves right-to-left text in visual order, so the first glyph here belongs to the
    // end of the word.
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({info[i].codepoint, info[i].cluster, pos[i].x_advance, pos[i].x_offset, pos[i].y_offset,
                          (hb_glyph_info_get_glyph_flags(&info[i]) & HB_GLYPH_FLAG_SAFE_TO_INSERT_TATWEEL) != 0});
    hb_buffer_destroy(buffer);
    return glyphs;
}

GlyphInk Shaper::ink(std::uint32_t glyph) const
{
    hb_glyph_extents_t e{};
    if (!hb_font_get_glyph_extents(m_font, glyph, &e))
        return {};
    // HarfBuzz measures height downwards from the top as a negative number: a bearing of 700 and a
    // height of -900 give top 700 and bottom -200.
    return {e.x_bearing, e.x_bearing + e.width, e.y_bearing + e.height, e.y_bearing};
}

std::int32_t Shaper::width(const std::vector<ShapedGlyph>& glyphs)
{
    std::int32_t w = 0;
    for (const ShapedGlyph& g : glyphs)
        w += g.advance;
    return w;
}

} // namespace mushafc
