#pragma once
// CPixkit: bitmap creation and anti-aliased down-scaling (static members),
// and, per object, the fonts that the object installed for this process.
// Every bitmap returned is a new DibHandle owned by the caller. An object's
// fonts are removed, and their temporary files deleted, when it is
// destroyed; objects move but do not copy, so each font has one owner.

#include "pixkit/ByteBlock.h"
#include "pixkit/Dib.h"
#include "pixkit/Export.h"

#include <QStringList>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

// The cancel flag of page drawing: owned by the caller, raised (> 0) when
// the bitmap being made is no longer wanted.
using CancelFlag = std::atomic<char>;

class PIXKIT_API CPixkit {
public:
    static constexpr int kMaxFonts = 512;

    CPixkit() = default;
    ~CPixkit();
    CPixkit(CPixkit&& other) noexcept;
    CPixkit& operator=(CPixkit&& other) noexcept;
    CPixkit(const CPixkit&) = delete;
    CPixkit& operator=(const CPixkit&) = delete;

    // A zero-filled bitmap. Bit counts 1, 4 and 8 get a colour table (copied
    // from `palette`, or a grey ramp when it is null), 32 is kept, any other
    // value makes a 24-bit bitmap. `resolution` is in dots per inch. Null
    // when the size is not positive or the memory cannot be had.
    static DibHandle Px_CreateDib(long width, long height, void** bits, const RgbQuad* palette,
                                  std::uint16_t bitCount, long resolution);

    // Shrinks a 24-bit bitmap by `factor` with the weighted box filter of
    // `kernelSize` (3 with 4, or 2 with 3), polling `cancel` unless it is
    // null. The result's resolution is resolution ÷ factor. Null when the
    // source is not 24-bit, the pair is not one of those two, the memory
    // cannot be had, or `cancel` is raised.
    static DibHandle antiAlias(const Dib& source, const CancelFlag* cancel, unsigned factor, unsigned kernelSize,
                               short resolution, short* outResolution);
    // The three named forms differ only in what they are used for: the shrink
    // by three of a page drawing, the same without a cancel flag, and the
    // shrink by two.
    static DibHandle AntiAliasImage(const Dib& source, const CancelFlag* cancel, unsigned factor,
                                    unsigned kernelSize, short resolution, short* outResolution)
    {
        return antiAlias(source, cancel, factor, kernelSize, resolution, outResolution);
    }
    static DibHandle AntiAliasImage2(const Dib& source, unsigned factor, unsigned kernelSize,
                                     short resolution, short* outResolution)
    {
        return antiAlias(source, nullptr, factor, kernelSize, resolution, outResolution);
    }
    static DibHandle AntiAliasImage_2(const Dib& source, const CancelFlag* cancel, unsigned factor,
                                      unsigned kernelSize, short resolution, short* outResolution)
    {
        return antiAlias(source, cancel, factor, kernelSize, resolution, outResolution);
    }

    // Installs a complete TrueType file for this process through a temporary
    // file. A font that does not load or that the font database refuses is
    // not kept, and counted as refused. Needs a QGuiApplication.
    void installFont(const ByteBlock& font);

    // Decodes a stored block of the given kind byte and prefix length and
    // installs the font it holds; a block that does not decode is counted
    // as refused.
    void installStoredFont(ByteBlock block, std::uint8_t kind, std::uint8_t prefixLength);

    // Installs every font of a "udf1" font pack whose stored blocks have the
    // given kind byte and prefix length; a block that does not decode is
    // counted as refused. True when the file was read and had at least one
    // entry.
    bool installFonts(const std::string& fileName, std::uint8_t kind, std::uint8_t prefixLength);

    // Deletes the temporary font files that processes which have ended left
    // behind (a process killed before its objects were destroyed); the
    // files of live processes stay. The number of files deleted.
    static int removeStaleFonts();

    int installedCount() const { return m_count; }
    // The fonts offered to this object that it could not install.
    int refusedCount() const { return m_refused; }
    // The glyph count of the installed font of family `family` (compared in
    // upper case) that has the most glyphs; 0 when none of this object's has it.
    int glyphCount(const std::string& family) const;
    // The temporary-file numbers of the installed fonts, in install order.
    std::vector<std::uint32_t> installedNumbers() const;
    // The family names that the installed fonts brought, in install order.
    std::vector<std::string> installedFamilies() const;

private:
    void removeAll();

    struct Installed {
        std::uint32_t number = 0;
        int fontId = -1;
        int glyphs = 0;
        // As the font database named them when the font was added: it may
        // forget them for a while after another font is removed.
        QStringList families;
    };
    Installed m_fonts[kMaxFonts] = {};
    std::int16_t m_count = 0;
    int m_refused = 0;
};
