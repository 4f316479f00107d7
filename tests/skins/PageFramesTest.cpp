// The page view's ornamental frames: drawn on the page colour at the view's
// sizes, they leave the places where the view sets the page text, the
// footers and the tajweed bar as plain page colour.

#include "SkinChecks.h"

#include <gtest/gtest.h>

#include <vector>

using namespace skintest;

namespace {

const QRgb kPage = qRgb(255, 255, 230);

struct Frame {
    const char* name;
    QSize design;
    std::vector<QRect> clear; // in the frame's own units
};

void PrintTo(const Frame& value, std::ostream* out)
{
    *out << value.name;
}

// Where the view draws over each frame: the places of its 740 × 580 canvas
// less the frame's own x there (75 for the wide frames, 44 for the narrow).
const Frame kFrames[] = {
    {"single wide", {649, 580}, {QRect(81, 35, 556, 355), QRect(81, 401, 556, 88), QRect(81, 490, 556, 88), QRect(8, 67, 65, 302)}},
    {"single wide with ahkam", {649, 580}, {QRect(81, 35, 556, 535), QRect(8, 67, 65, 487)}},
    {"single left", {377, 580}, {QRect(51, 18, 326, 560), QRect(7, 30, 35, 544)}},
};

// The rectangle `r` at `scale`, shrunk by a pixel at each side for the
// anti-aliased edges of what borders it.
QRect scaled(const QRect& r, double scale)
{
    return QRect(QPoint(static_cast<int>(r.left() * scale) + 1, static_cast<int>(r.top() * scale) + 1),
                 QPoint(static_cast<int>((r.right() + 1) * scale) - 2, static_cast<int>((r.bottom() + 1) * scale) - 2));
}

class PageFrame : public ::testing::TestWithParam<Frame> {};

TEST_P(PageFrame, HasItsDesignSize)
{
    EXPECT_EQ(skins().frameDesignSize(GetParam().name), GetParam().design);
}

TEST_P(PageFrame, KeepsThePlacesOfTheViewClearAtEveryScale)
{
    const Frame& f = GetParam();
    // The view asks for the frame's width and height times its scale, three
    // pixels more, and draws the frame at that scale.
    for (const double scale : {1.0, 0.75, 1.6}) {
        const QSize size(static_cast<int>(f.design.width() * scale) + 3, static_cast<int>(f.design.height() * scale) + 3);
        const QImage image = skins().frame(f.name, size);
        ASSERT_EQ(image.size(), size) << f.name;
        EXPECT_EQ(opaquePixels(image), size.width() * size.height()) << f.name;
        for (const QRect& area : f.clear) {
            const std::optional<QPoint> other = firstOtherThan(image, scaled(area, scale), kPage);
            EXPECT_FALSE(other) << f.name << " at scale " << scale << ": (" << other->x() << ", " << other->y() << ")";
        }
    }
}

TEST_P(PageFrame, IsOrnamentedOutsideThosePlaces)
{
    const Frame& f = GetParam();
    const QImage image = skins().frame(f.name, f.design);
    // The top left corner holds the corner rosette in every frame.
    EXPECT_TRUE(firstOtherThan(image, QRect(0, 0, 40, 16), kPage)) << f.name;
    EXPECT_FALSE(allOneColour(image));
}

INSTANTIATE_TEST_SUITE_P(Skin, PageFrame, ::testing::ValuesIn(kFrames), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ')
            c = '_';
    return name;
});

TEST(PageFrames, UnknownFramesAndEmptySizesGiveNullImages)
{
    EXPECT_TRUE(skins().frame("single right", QSize(377, 580)).isNull());
    EXPECT_TRUE(skins().frame("INDEXU", QSize(40, 30)).isNull());
    EXPECT_TRUE(skins().frame("single left", QSize()).isNull());
    EXPECT_FALSE(skins().frameDesignSize("single right").isValid());
}

} // namespace
