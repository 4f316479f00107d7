#pragma once
// GlyphFontCache: the fonts that canvases draw glyphs with, found by face
// name (compared in upper case), pixel height and style among the fonts
// installed in this process, loaded once and shared. A face that is not
// installed is reported as such; no other face stands in for it.
// Calls must not overlap; each thread that draws through a cache gets fonts
// of its own, since Qt's font engines belong to the thread that made them.

#include "pixkit/Export.h"
#include "pixkit/GlyphMask.h"

#include <QRawFont>
#include <QString>

#include <cstddef>
#include <map>
#include <thread>
#include <tuple>

struct FontSpec {
    QString face;
    int pixelHeight = 0; // the em height in pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class PIXKIT_API GlyphFontCache {
public:
    // A font past this count clears the thread's fonts before it is added.
    static constexpr std::size_t kMaxFonts = 64;

    // The raw font for `spec` (underline is drawn by the canvas), or null
    // when the face is not installed or the height is not positive. The
    // pointer stays valid until the cache is cleared, which a find past
    // kMaxFonts fonts does.
    const QRawFont* find(const FontSpec& spec);

    // The mask of a glyph of a font that find() gave, made once. The
    // reference stays valid until the masks pass kMaxMaskBytes and are
    // cleared, which a later call may do.
    const GlyphMask& mask(const QRawFont& font, std::uint32_t glyph);
    static constexpr std::size_t kMaxMaskBytes = 32u << 20;

    // The fonts that the calling thread has loaded.
    std::size_t size() const
    {
        const auto found = m_fonts.find(std::this_thread::get_id());
        return found == m_fonts.end() ? 0 : found->second.size();
    }
    void clear()
    {
        m_fonts.clear();
        m_masks.clear();
        m_maskBytes = 0;
    }

private:
    using Key = std::tuple<QString, int, bool, bool>;
    std::map<std::thread::id, std::map<Key, QRawFont>> m_fonts;
    std::map<std::tuple<QString, double, int, int, std::uint32_t>, GlyphMask> m_masks;
    std::size_t m_maskBytes = 0;
};
