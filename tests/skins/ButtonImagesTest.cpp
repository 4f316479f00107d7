// The skin's button images: every tool button in its four states and every
// caption button in its two, at the design size and at twice it.

#include "SkinChecks.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace skintest;

namespace {

// The names under which the main frame's column asks for its buttons.
TEST(SkinButtons, ListsEveryButtonOfTheColumn)
{
    const QStringList column = {
        "INDEX",    "SEARCH",  "BROWSE",       "WIDEPAGE", "FULLPAGE",     "ONEAYA",     "TAJMARK",
        "HINTS",    "TAFSEER", "TAHFEEDHBOOK", "TAJBOOK",  "MINISTRYBOOK", "MANHAJBOOK", "PLAY",
        "STOP",     "NEXTAYA", "PREVAYA",      "TAHFEEDH", "PRINT",        "OPTIONS",    "QINDAR",
        "BOOKSNEXTPAGE", "BOOKSPREVPAGE", "RETURN", "BOOKPLAY", "BOOKSTOP",
    };
    for (const QString& name : column)
        EXPECT_TRUE(SkinLibrary::buttonNames().contains(name)) << name.toStdString();
}

class ToolButton : public ::testing::TestWithParam<QString> {};

TEST_P(ToolButton, HasFourStatesThatDrawAtOneAndTwoTimesTheirSize)
{
    const QString base = GetParam();
    const QSize design = skins().designSize(base + "U");
    // The column's full and half buttons, the page view bar's buttons in
    // the page layouts and over the facing pages, and the book window's
    // speaker.
    const QSize sizes[] = {{40, 30}, {20, 30}, {15, 23}, {15, 17}, {32, 32}};
    ASSERT_NE(std::find(std::begin(sizes), std::end(sizes), design), std::end(sizes))
        << design.width() << " x " << design.height();
    for (const char* state : {"U", "D", "F", "DF"}) {
        const QString name = base + state;
        ASSERT_TRUE(skins().hasImage(name)) << name.toStdString();
        EXPECT_EQ(skins().designSize(name), design) << name.toStdString();
        for (const QSize size : {design, design * 2}) {
            const QImage image = skins().image(name, size);
            ASSERT_EQ(image.size(), size) << name.toStdString();
            EXPECT_GT(opaquePixels(image), size.width() * size.height() / 2) << name.toStdString();
            EXPECT_FALSE(allOneColour(image)) << name.toStdString();
        }
    }
}

TEST_P(ToolButton, PressedAndFocusedLookOtherThanAtRest)
{
    const QString base = GetParam();
    const QSize size = skins().designSize(base + "U");
    const QImage up = skins().image(base + "U", size);
    EXPECT_NE(up, skins().image(base + "D", size));
    EXPECT_NE(up, skins().image(base + "F", size));
    // A toggle that is on shows D, and DF with the focus: the focus must show there too.
    EXPECT_NE(skins().image(base + "D", size), skins().image(base + "DF", size));
}

TEST_P(ToolButton, LeavesItsCornersClear)
{
    // The plates are rounded: the column behind them shows at the corners.
    const QString name = GetParam() + "U";
    const QImage image = skins().image(name, skins().designSize(name) * 2);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
}

INSTANTIATE_TEST_SUITE_P(Skin, ToolButton, ::testing::ValuesIn(SkinLibrary::buttonNames()),
                         [](const auto& info) { return info.param.toStdString(); });

class CaptionButton : public ::testing::TestWithParam<QString> {};

TEST_P(CaptionButton, HasAnUpAndADownStateOnly)
{
    const QString base = GetParam();
    const QSize size(14, 14);
    EXPECT_EQ(skins().designSize(base + "U"), size);
    const QImage up = skins().image(base + "U", size);
    const QImage down = skins().image(base + "D", size);
    EXPECT_GT(opaquePixels(up), 0);
    EXPECT_FALSE(allOneColour(up));
    EXPECT_NE(up, down);
    // The frame's buttons ask for a focus image and fall back to U and D.
    EXPECT_FALSE(skins().hasImage(base + "F"));
    EXPECT_FALSE(skins().hasImage(base + "DF"));
}

INSTANTIATE_TEST_SUITE_P(Skin, CaptionButton, ::testing::ValuesIn(SkinLibrary::captionButtonNames()),
                         [](const auto& info) { return info.param.toStdString(); });

TEST(SkinButtons, UnknownNamesGiveNullImages)
{
    for (const char* name : {"", "INDEX", "INDEXX", "INDEXUU", "NOSUCHU", "indexu", "178", "187", "IDB_SPLASHU"}) {
        EXPECT_FALSE(skins().hasImage(name)) << name;
        EXPECT_TRUE(skins().image(name, QSize(40, 30)).isNull()) << name;
        EXPECT_FALSE(skins().designSize(name).isValid()) << name;
    }
}

TEST(SkinButtons, AnEmptySizeGivesANullImage)
{
    EXPECT_TRUE(skins().image("INDEXU", QSize(0, 30)).isNull());
    EXPECT_TRUE(skins().image("INDEXU", QSize()).isNull());
}

} // namespace
