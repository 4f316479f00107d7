// The skin's button images: every tool button and dialog plate in its five
// states and every caption button in its two, at the design size and at
// twice it, and the state each button's look asks for.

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

TEST_P(ToolButton, HasFiveStatesThatDrawAtOneAndTwoTimesTheirSize)
{
    const QString base = GetParam();
    const QSize design = skins().designSize(base + "U");
    // The column's full and half buttons, the page view bar's buttons in
    // the page layouts and over the facing pages, and the book window's
    // speaker.
    const QSize sizes[] = {{40, 30}, {20, 30}, {15, 23}, {15, 17}, {32, 32}};
    ASSERT_NE(std::find(std::begin(sizes), std::end(sizes), design), std::end(sizes))
        << design.width() << " x " << design.height();
    for (const char* state : {"U", "D", "F", "DF", "X"}) {
        const QString name = base + state;
        ASSERT_TRUE(skins().hasImage(name)) << name.toStdString();
        EXPECT_EQ(skins().designSize(name), design) << name.toStdString();
        for (const QSize size : {design, design * 2}) {
            const QImage image = skins().image(name, size);
            ASSERT_EQ(image.size(), size) << name.toStdString();
            EXPECT_FALSE(allOneColour(image)) << name.toStdString();
            // Disabled, the face lets what is behind it show through.
            if (QLatin1String(state) == QLatin1String("X")) {
                EXPECT_GT(paintedPixels(image), size.width() * size.height() / 2) << name.toStdString();
                EXPECT_TRUE(noneMoreOpaqueThan(image, 200)) << name.toStdString();
            } else {
                EXPECT_GT(opaquePixels(image), size.width() * size.height() / 2) << name.toStdString();
            }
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
    // Disabled differs from every state that can be pressed.
    for (const char* state : {"U", "D", "F", "DF"})
        EXPECT_NE(skins().image(base + "X", size), skins().image(base + state, size)) << state;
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

class Plate : public ::testing::TestWithParam<QString> {};

TEST_P(Plate, IsTwentySixHighAndLooksOtherInEachState)
{
    const QString base = GetParam();
    const QSize size = skins().designSize(base + "U");
    EXPECT_EQ(size.height(), 26);
    QList<QImage> faces;
    for (const char* state : {"U", "D", "F", "DF", "X"}) {
        const QString name = base + state;
        ASSERT_EQ(skins().designSize(name), size) << name.toStdString();
        const QImage image = skins().image(name, size);
        EXPECT_GT(paintedPixels(image), size.width() * size.height() / 2) << name.toStdString();
        EXPECT_FALSE(faces.contains(image)) << name.toStdString();
        faces.append(image);
    }
    EXPECT_EQ(qAlpha(faces[0].pixel(0, 0)), 0) << "rounded corners";
}

TEST(Plates, GrowWiderFromTheNarrowest)
{
    const QStringList plates = SkinLibrary::plateNames();
    ASSERT_FALSE(plates.isEmpty());
    for (qsizetype i = 1; i < plates.size(); ++i)
        EXPECT_GT(skins().designSize(plates[i] + "U").width(), skins().designSize(plates[i - 1] + "U").width());
}

INSTANTIATE_TEST_SUITE_P(Skin, Plate, ::testing::ValuesIn(SkinLibrary::plateNames()),
                         [](const auto& info) { return info.param.toStdString(); });

TEST(SkinButtons, EachLookAsksForItsState)
{
    struct Case {
        const char* base;
        bool enabled;
        bool down;
        bool focused;
        const char* image;
    };
    const Case cases[] = {
        {"INDEX", true, false, false, "INDEXU"},      {"INDEX", true, true, false, "INDEXD"},
        {"INDEX", true, false, true, "INDEXF"},       {"INDEX", true, true, true, "INDEXDF"},
        {"INDEX", false, true, true, "INDEXX"},       {"PLATE96", false, false, false, "PLATE96X"},
        {"PLATE96", true, true, true, "PLATE96DF"},
        // The caption buttons fall back to the states they have.
        {"CLOSE", true, false, true, "CLOSEU"},       {"CLOSE", true, true, true, "CLOSED"},
        {"CLOSE", false, false, false, "CLOSEU"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(skins().stateImage(c.base, c.enabled, c.down, c.focused), QLatin1String(c.image)) << c.image;
}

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
    EXPECT_FALSE(skins().hasImage(base + "X"));
}

INSTANTIATE_TEST_SUITE_P(Skin, CaptionButton, ::testing::ValuesIn(SkinLibrary::captionButtonNames()),
                         [](const auto& info) { return info.param.toStdString(); });

TEST(SkinButtons, UnknownNamesGiveNullImages)
{
    for (const char* name : {"", "INDEX", "INDEXXX", "INDEXUX", "INDEXUU", "PLATE96", "PLATE97U", "NOSUCHU", "indexu", "178", "187", "IDB_SPLASHU"}) {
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
