// The main window's frame pieces and the splash: opaque drawings that cover
// the window's border and the middle of the screen, the edges made to be
// stretched along their length.

#include "SkinChecks.h"

#include <gtest/gtest.h>

using namespace skintest;

namespace {

struct Piece {
    const char* name;
    QSize design;
};

// GoogleTest finds this through the argument's namespace and shows the name in its messages;
// otherwise it would print the structure's raw bytes.
void PrintTo(const Piece& value, std::ostream* out)
{
    *out << value.name;
}

class FramePiece : public ::testing::TestWithParam<Piece> {};

TEST_P(FramePiece, CoversItsPlaceOpaquely)
{
    const Piece piece = GetParam();
    EXPECT_EQ(skins().designSize(piece.name), piece.design);
    // The doubled size shows that a piece fills whatever size is asked for: one of 49 × 10 must
    // also cover all 1960 pixels of 98 × 20.
    for (const QSize size : {piece.design, piece.design * 2}) {
        const QImage image = skins().image(piece.name, size);
        // Stops here on a wrong size, because the colour check below reads pixel (0, 0) and needs
        // an image that has one.
        ASSERT_EQ(image.size(), size) << piece.name;
        EXPECT_EQ(opaquePixels(image), size.width() * size.height()) << piece.name;
        EXPECT_FALSE(allOneColour(image)) << piece.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Skin, FramePiece,
                         ::testing::Values(Piece{"179", {10, 10}}, Piece{"185", {49, 10}}, Piece{"184", {10, 10}},
                                           Piece{"181", {49, 10}}, Piece{"186", {10, 10}}, Piece{"183", {10, 10}},
                                           Piece{"180", {49, 10}}, Piece{"182", {10, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Edge {
    const char* name;
    QSize stretched;
    bool horizontal; // stretched along x: every column alike
};

void PrintTo(const Edge& value, std::ostream* out)
{
    *out << value.name;
}

class StretchedEdge : public ::testing::TestWithParam<Edge> {};

TEST_P(StretchedEdge, IsTheSameAllAlongItsLength)
{
    const Edge edge = GetParam();
    const QImage image = skins().image(edge.name, edge.stretched);
    ASSERT_EQ(image.size(), edge.stretched);
    const int length = edge.horizontal ? image.width() : image.height();
    const int across = edge.horizontal ? image.height() : image.width();
    for (int along = 1; along < length; ++along)
        for (int a = 0; a < across; ++a) {
            const QPoint here = edge.horizontal ? QPoint(along, a) : QPoint(a, along);
            const QPoint first = edge.horizontal ? QPoint(0, a) : QPoint(a, 0);
            // Fatal, so that a wrong edge reports its first differing pixel and not thousands of
            // them.
            ASSERT_EQ(image.pixel(here), image.pixel(first)) << edge.name << " at " << here.x() << "," << here.y();
        }
}

INSTANTIATE_TEST_SUITE_P(Skin, StretchedEdge,
                         ::testing::Values(Edge{"186", {681, 10}, true}, Edge{"182", {681, 10}, true},
                                           Edge{"183", {10, 580}, false}, Edge{"180", {49, 580}, false},
                                           Edge{"180", {98, 1160}, false}),
                         [](const auto& info) {
                             // The width keeps the test names distinct, as GoogleTest requires:
                             // piece 180 occurs twice and becomes 180_49 and 180_98.
                             return std::string(info.param.name) + "_" + std::to_string(info.param.stretched.width());
                         });

TEST(Splash, FillsItsPictureAtEightHundredBySixHundred)
{
    const QSize size(800, 600);
    EXPECT_EQ(skins().designSize("IDB_SPLASH"), size);
    const QImage splash = skins().image("IDB_SPLASH", size);
    ASSERT_EQ(splash.size(), size);
    EXPECT_EQ(opaquePixels(splash), size.width() * size.height());
    EXPECT_FALSE(allOneColour(splash));
}

TEST(Splash, IsDarkAtItsEdgesToSitOnBlack)
{
    const QImage splash = skins().image("IDB_SPLASH", QSize(800, 600));
    // The points lie two pixels in from both borders: 799 - 2 = 797 and 599 - 2 = 597. qGray
    // weighs the channels into one brightness from 0 to 255.
    for (const QPoint corner : {QPoint(2, 2), QPoint(797, 2), QPoint(2, 597), QPoint(797, 597)})
        EXPECT_LT(qGray(splash.pixel(corner)), 40) << corner.x() << "," << corner.y();
}

} // namespace
