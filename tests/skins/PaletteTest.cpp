// The skin's palette: its colours are Qt's opaque QRgb values, and their
// 0x00BBGGRR form, which the page view hands to the page engine, holds the
// same channels in the other order.

#include "qindar/SkinPalette.h"

#include <QColor>
#include <QRgb>

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

namespace {

using namespace skins::palette;

// Checked at compile time, so that the entries can go straight into qAlpha and QColor below
// without a conversion that might change them.
static_assert(std::is_same_v<Rgb, QRgb>, "the palette's colours are QRgb values");

struct Entry {
    const char* name;
    Rgb colour;
};

const Entry kEntries[] = {
    {"page", kPage},           {"teal", kTeal},           {"deep teal", kTealDeep},   {"light teal", kTealLight},
    {"bright teal", kTealBright}, {"gold", kGold},        {"light gold", kGoldLight}, {"deep gold", kGoldDeep},
    {"gold ink", kGoldInk},    {"ivory", kIvory},         {"night", kNight},          {"frame pen", kFramePen},
    {"accent", kAccent},       {"bar ground", kBarGround},
};

TEST(SkinPalette, ColoursAreOpaqueQtColoursAndTheirColourRefsSwapRedAndBlue)
{
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.name);
        const QColor qt(e.colour);
        // A QColor made from a plain QRgb ignores its alpha, so opacity has to be read from the
        // value itself.
        EXPECT_EQ(qAlpha(e.colour), 255);
        EXPECT_EQ(e.colour, qRgb(red(e.colour), green(e.colour), blue(e.colour)));
        EXPECT_EQ((std::vector<int>{red(e.colour), green(e.colour), blue(e.colour)}),
                  (std::vector<int>{qt.red(), qt.green(), qt.blue()}));
        const std::uint32_t ref = bgr(e.colour);
        // The blue byte is compared without a mask: anything in the top eight bits, such as an
        // alpha carried over from the QRgb, would push it above 255 and fail.
        EXPECT_EQ((std::vector<std::uint32_t>{ref & 0xFF, ref >> 8 & 0xFF, ref >> 16}),
                  (std::vector<std::uint32_t>{static_cast<std::uint32_t>(qt.red()), static_cast<std::uint32_t>(qt.green()),
                                              static_cast<std::uint32_t>(qt.blue())}));
    }
}

TEST(SkinPalette, ThePageIsTheCreamThatTheEngineDrawsOn)
{
    // Blue moves to the high end: 230 is 0xE6, followed by 0xFF for green and 0xFF for red. The
    // QRgb itself is 0xFFFFFFE6.
    EXPECT_EQ(bgr(kPage), 0xE6FFFFu) << "red 255, green 255, blue 230";
}

} // namespace
