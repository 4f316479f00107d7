#include "pixkit/GlyphFontCache.h"

#include <thread>

#include <QFont>
#include <QFontDatabase>

namespace {

// The installed family whose name equals `face` in upper case, or an empty
// string.
QString installedFamily(const QString& face)
{
    const QString wanted = face.toUpper();
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families)
        if (family.toUpper() == wanted)
            return family;
    return {};
}

} // namespace

const QRawFont* GlyphFontCache::find(const FontSpec& spec)
{
    if (spec.pixelHeight <= 0)
        return nullptr;
    // Qt's font engines belong to the thread that made them: each thread
    // that draws through the cache has fonts of its own.
    std::map<Key, QRawFont>& fonts = m_fonts[std::this_thread::get_id()];
    const Key key{spec.face.toUpper(), spec.pixelHeight, spec.bold, spec.italic};
    if (auto it = fonts.find(key); it != fonts.end())
        return &it->second;

    const QString family = installedFamily(spec.face);
    if (family.isEmpty())
        return nullptr;
    QFont font(family);
    font.setPixelSize(spec.pixelHeight);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferFullHinting);
    QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.familyName().toUpper() != std::get<0>(key))
        return nullptr;

    if (fonts.size() >= kMaxFonts)
        fonts.clear();
    return &fonts.emplace(key, std::move(raw)).first->second;
}

const GlyphMask& GlyphFontCache::mask(const QRawFont& font, std::uint32_t glyph)
{
    const auto key = std::make_tuple(font.familyName(), font.pixelSize(), static_cast<int>(font.weight()),
                                     static_cast<int>(font.style()), glyph);
    if (auto it = m_masks.find(key); it != m_masks.end())
        return it->second;
    // Qt's raster engine blits glyphs up to this many pixels from its cache
    // and fills the outlines of larger ones each time they are drawn: the
    // masks are made the same way.
    constexpr double kQtCachedGlyphPixels = 64;
    GlyphMask made = font.pixelSize() > kQtCachedGlyphPixels ? GlyphMask::fromOutline(font, glyph)
                                                             : GlyphMask::fromGlyphRun(font, glyph);
    if (m_maskBytes + made.bytes() > kMaxMaskBytes) {
        m_masks.clear();
        m_maskBytes = 0;
    }
    m_maskBytes += made.bytes();
    return m_masks.emplace(key, std::move(made)).first->second;
}
