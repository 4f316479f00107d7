// The skin's images of the check boxes, radio buttons, volume slider and
// selectors: each at its design size, drawn, and each state unlike the
// others.

#include "SkinChecks.h"

#include <gtest/gtest.h>

using namespace skintest;

namespace {

TEST(SkinControls, EveryStateOfTheCheckBoxAndRadioIsItsOwnImage)
{
    for (const char* base : {"CHECKBOX", "RADIO"}) {
        // Starts empty for each base, so a check box is compared with the other check box states
        // but not with the radio's.
        std::vector<QImage> seen;
        for (const char* state : {"U", "D", "UF", "DF", "X"}) {
            const QString name = QLatin1String(base) + QLatin1String(state);
            ASSERT_TRUE(SkinLibrary::controlImageNames().contains(name)) << name.toStdString();
            ASSERT_TRUE(skins().hasImage(name)) << name.toStdString();
            EXPECT_EQ(skins().designSize(name), QSize(14, 14)) << name.toStdString();
            // Twice the 14 x 14 design size, so the drawing is also tried enlarged. More than 28 *
            // 28 / 3 = 261 of its 784 pixels must be opaque.
            const QImage image = skins().image(name, {28, 28});
            EXPECT_GT(opaquePixels(image), 28 * 28 / 3) << name.toStdString();
            for (const QImage& other : seen)
                EXPECT_NE(image, other) << name.toStdString();
            // Added after the comparison, so an image never meets itself and each pair is compared
            // once.
            seen.push_back(image);
        }
    }
}

TEST(SkinControls, TheSliderAndSelectorsHaveTheirImagesAtTheirSizes)
{
    struct Case {
        const char* name;
        QSize design;
    };
    const Case cases[] = {{"SLIDERTRACK", {8, 76}}, {"SLIDERTHUMB", {22, 12}}, {"213", {114, 23}}, {"214", {114, 23}},
                          {"239", {80, 17}},        {"249", {80, 17}},         {"221", {94, 23}},   {"229", {94, 23}},
                          {"250", {80, 17}},        {"240", {80, 17}},         {"581", {44, 20}}};
    for (const Case& c : cases) {
        const QString name = QLatin1String(c.name);
        // Ends the whole test on a missing image, before the hover pairs are looked at.
        ASSERT_TRUE(skins().hasImage(name)) << c.name;
        EXPECT_EQ(skins().designSize(name), c.design) << c.name;
        const QImage image = skins().image(name, c.design);
        EXPECT_FALSE(allOneColour(image)) << c.name;
    }
    // Under the pointer a face lights.
    for (const auto& [normal, hover] : {std::pair{"213", "214"}, {"239", "249"}, {"221", "229"}, {"250", "240"}}) {
        // One size serves both images: QImages of different sizes are unequal anyway, so only a
        // common size makes the check about pixels. The table above gives both of a pair the same
        // design size.
        const QSize size = skins().designSize(QLatin1String(normal));
        EXPECT_NE(skins().image(QLatin1String(normal), size), skins().image(QLatin1String(hover), size)) << normal;
    }
}

} // namespace
