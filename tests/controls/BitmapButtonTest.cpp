// The dialogs' caption button: the plate its caption takes, the image of
// each state and the caption written over the plate.

#include "CaptionFont.h"
#include "skins/BitmapButton.h"
#include "skins/ButtonFace.h"
#include "skins/SkinLibrary.h"

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Builds caption buttons on a plain window and compares them with what the skin library holds: the
// plate chosen for a caption's width, the image name for each state, and the pixels drawn. A
// plate's name plus a state suffix names an image, and the tests lean on that pairing throughout.
// The window gets the caption font before its buttons are made, because the plate depends on the
// width of the text in that font.
TEST(BitmapButton, TakesTheNarrowestPlateItsCaptionFitsAndItsSize)
{
    QWidget window;
    window.setFont(captionFont());
    const QStringList plates = SkinLibrary::plateNames();
    ASSERT_GE(plates.size(), 2);
    // The index of the widest plate so far. The captions run from short to long and the plates
    // from narrow to wide, so the index may stay or rise but never fall.
    int widest = 0;
    for (const char* caption : {"موافق", "النتائج السابقة", "خيارات علامات التجويد والقراءة والعرض كلها معا"}) {
        SCOPED_TRACE(caption);
        CMyBitmapButton button(QString::fromUtf8(caption), &window);
        const QString plate = button.plateName();
        ASSERT_TRUE(plates.contains(plate));
        const QSize design = SkinLibrary::shared().designSize(plate + QLatin1Char('U'));
        EXPECT_EQ(button.sizeHint(), design);
        const int needed = button.fontMetrics().horizontalAdvance(button.text());
        const int index = static_cast<int>(plates.indexOf(plate));
        // The last plate is let off: a caption too long for every plate still takes it, there
        // being none wider.
        if (index + 1 < plates.size()) {
            EXPECT_LT(needed, design.width()) << "it fits its plate";
        }
        if (index > 0) {
            // The caption with a margin on both sides must be too wide for the next narrower
            // plate, or that one should have been taken.
            EXPECT_GT(needed + 2 * skins::kPlateCaptionMargin, SkinLibrary::shared().designSize(plates[index - 1] + QLatin1Char('U')).width())
                << "and no narrower one";
        }
        EXPECT_GE(index, widest) << "a longer caption never takes a narrower plate";
        widest = index;
    }
    EXPECT_EQ(widest, plates.size() - 1) << "the longest caption takes the widest plate";
}

TEST(BitmapButton, EachStateShowsItsPlateImage)
{
    struct Case {
        const char* what;
        bool enabled;
        bool pressed;
        bool checked;
        bool hovered;
        const char* suffix;
    };
    // Disabled outranks everything, so checked and hovered still give X. Pressed and checked share
    // D, and the pointer turns U into F and D into DF.
    const Case cases[] = {
        {"at rest", true, false, false, false, "U"},
        {"pressed", true, true, false, false, "D"},
        {"under the pointer", true, false, false, true, "F"},
        {"checked", true, false, true, false, "D"},
        {"checked under the pointer", true, false, true, true, "DF"},
        {"disabled", false, false, false, false, "X"},
        {"disabled and checked", false, false, true, true, "X"},
    };
    QWidget window;
    window.setFont(captionFont());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMyBitmapButton button(QString::fromUtf8("انتقال"), &window);
        // This must come before setChecked(), which Qt ignores on a button that is not checkable.
        button.setCheckable(true);
        button.setEnabled(c.enabled);
        button.setDown(c.pressed);
        button.setChecked(c.checked);
        if (c.hovered) {
            // The enter event is sent straight to the button, so the test does not depend on where
            // the real pointer is.
            QEnterEvent event(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
            QApplication::sendEvent(&button, &event);
        }
        EXPECT_EQ(button.imageName(), button.plateName() + QLatin1String(c.suffix));
    }
}

TEST(BitmapButton, WritesItsCaptionOverItsPlate)
{
    QWidget window;
    window.setFont(captionFont());
    CMyBitmapButton button(QString::fromUtf8("بحث"), &window);
    button.resize(button.sizeHint());
    // Both images take the same format, so their pixels can be compared value by value.
    const QImage shown = button.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The plate alone, on the ground the window paints behind the button
    // (its corners are clear).
    QImage plate(shown.size(), QImage::Format_ARGB32_Premultiplied);
    // The pixel at (0, 0) lies in a clear corner of the plate and so gives the window's ground
    // colour.
    plate.fill(shown.pixel(0, 0));
    {
        // The block ends the painter before the image is read.
        QPainter p(&plate);
        p.drawImage(0, 0, SkinLibrary::shared().image(button.imageName(), button.size()));
    }
    // The plate shows at its ends, where the lozenges are; the caption
    // changes its middle.
    auto differing = [&](int x0, int x1) {
        // Counts the pixels that differ in the columns from x0 up to, but not including, x1, over
        // the full height.
        int n = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = x0; x < x1; ++x)
                n += shown.pixel(x, y) != plate.pixel(x, y);
        return n;
    };
    const int w = shown.width();
    // The outer 12 columns on each side must match the bare plate exactly, while the middle third
    // must differ in more than 20 pixels, enough to show that a caption was written.
    EXPECT_EQ(differing(0, 12), 0);
    EXPECT_EQ(differing(w - 12, w), 0);
    EXPECT_GT(differing(w / 3, 2 * w / 3), 20);
}

TEST(BitmapButton, ScreenReadersHearAPushButtonNamedByItsCaption)
{
    QWidget window;
    CMyBitmapButton button(QString::fromUtf8("إلغاء"), &window);
    // Qt keeps the interface in its own cache, so it is not deleted here.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&button);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), QAccessible::PushButton);
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8("إلغاء"));
}

} // namespace
