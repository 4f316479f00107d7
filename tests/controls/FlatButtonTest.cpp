// The tool button: which skin image each state shows, the pointer taking and
// giving back the focus, double-clicks, the menu-open look and its name for
// screen readers.

#include "commands/CommandTable.h"
#include "skins/FlatButton.h"
#include "skins/SkinLibrary.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The library is built on the first call and then shared, so it outlives the buttons, which are
// handed a reference to it. Expected pixels are read from this same library.
const SkinLibrary& skins()
{
    static const SkinLibrary library;
    return library;
}

// Sends the event straight to the widget instead of moving the real cursor, so the result does not
// depend on where the pointer is. sendEvent returns after delivery, so the caller can check the
// state at once.
void enter(QWidget* w)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(w, &event);
}

void leave(QWidget* w)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(w, &event);
}

// What the window system sends for a double-click: a click, then the
// second press as a double-click, then its release.
void doubleClick(QWidget* w)
{
    const QPoint at(5, 5);
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    // This second press is built by hand to control the exact sequence: press, release,
    // double-click, release. There is no plain press before the double-click, so a second clicked
    // signal can come only from how the button treats the double-click itself.
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(w, &second);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

// A window holding one tool button, active so that the focus can move.
class FlatButton : public ::testing::Test {
protected:
    // Builds a fresh window and button, and may be called many times in one test. Assigning the
    // new window destroys the old one with its button, so pointers and interfaces taken from an
    // earlier button must not be used afterwards.
    void make(const char* base, int id)
    {
        window = std::make_unique<QWidget>();
        window->setFocusPolicy(Qt::StrongFocus);
        window->resize(200, 100);
        button = new CFlatButton(skins(), QString::fromLatin1(base), id, window.get());
        button->setGeometry(10, 10, 40, 30);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The focus is set last because hasFocus() is true only inside the active window. Each
        // test thus starts with the focus on the window and not on the button.
        window->setFocus();
    }

    std::unique_ptr<QWidget> window;
    // Owned by the window through its parent, so it must not be deleted here. It is valid from
    // make() until the next make() or the end of the test.
    CFlatButton* button = nullptr;
};

// The rows fix how a name is made from the base. Pressed, latched or menu open gives D, otherwise
// U; the pointer gives F, or DF together with D; disabled gives X whatever else is set. CLOSE
// falls back to CLOSEU or CLOSED where the F and X images do not exist.
TEST_F(FlatButton, EachStateShowsItsImage)
{
    struct Case {
        const char* what;
        const char* base;
        bool enabled;
        bool pressed;
        bool hovered;
        bool on;
        bool menuOpen;
        const char* image;
    };
    const Case cases[] = {
        {"at rest", "INDEX", true, false, false, false, false, "INDEXU"},
        {"pressed", "INDEX", true, true, false, false, false, "INDEXD"},
        {"under the pointer", "INDEX", true, false, true, false, false, "INDEXF"},
        {"pressed under the pointer", "INDEX", true, true, true, false, false, "INDEXDF"},
        {"disabled", "INDEX", false, false, false, false, false, "INDEXX"},
        {"disabled under the pointer", "INDEX", false, false, true, false, false, "INDEXX"},
        {"latched", "TAJMARK", true, false, false, true, false, "TAJMARKD"},
        {"latched and focused", "TAJMARK", true, false, true, true, false, "TAJMARKDF"},
        {"latched and disabled", "TAJMARK", false, false, false, true, false, "TAJMARKX"},
        {"its menu open", "BROWSE", true, false, false, false, true, "BROWSED"},
        // The caption buttons have no focus or disabled images.
        {"caption button under the pointer", "CLOSE", true, false, true, false, false, "CLOSEU"},
        {"caption button disabled", "CLOSE", false, false, false, false, false, "CLOSEU"},
        {"caption button pressed", "CLOSE", true, true, true, false, false, "CLOSED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new button for each row keeps the state of one case out of the next.
        make(c.base, cmd::Index);
        button->setEnabled(c.enabled);
        button->setDown(c.pressed);
        button->setOn(c.on);
        button->setMenuOpen(c.menuOpen);
        // The pointer enters last, after the button has been enabled or disabled, because a
        // disabled button must not react to it. Entering an enabled button also gives it the
        // focus.
        if (c.hovered)
            enter(button);
        EXPECT_EQ(button->imageName(), QLatin1String(c.image));
        // What an enabled button paints is that image (where it is opaque).
        const QImage painted = button->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QRgb drawn = skins().image(QLatin1String(c.image), button->size()).pixel(20, 15);
        // A translucent pixel would be mixed with the background behind the button and could not
        // equal the skin's own pixel, so only opaque ones are compared.
        if (c.enabled && qAlpha(drawn) == 255) {
            EXPECT_EQ(painted.pixel(20, 15), drawn);
        }
    }
}

TEST_F(FlatButton, ThePointerTakesTheFocusAndLeavingGivesItBack)
{
    make("INDEX", cmd::Index);
    // Giving the focus back can be seen only if the window held it first, so the test stops here
    // if it did not.
    ASSERT_TRUE(window->hasFocus());
    enter(button);
    EXPECT_TRUE(button->hasFocus());
    EXPECT_EQ(button->imageName(), QStringLiteral("INDEXF"));
    leave(button);
    EXPECT_TRUE(window->hasFocus());
    EXPECT_EQ(button->imageName(), QStringLiteral("INDEXU"));
    // A disabled button does not take it.
    button->setEnabled(false);
    enter(button);
    EXPECT_TRUE(window->hasFocus());
}

// The first press and release give the one click; the double-click and its release add none, but
// leave the pressed image waiting for the next paint. startsWith accepts INDEXD and INDEXDF, so
// the focus does not matter here.
TEST_F(FlatButton, ADoubleClickDrawsPressedOnceAndIsNoSecondClick)
{
    make("INDEX", cmd::Index);
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    doubleClick(button);
    EXPECT_EQ(clicks.count(), 1) << "the first click of the two";
    EXPECT_TRUE(button->imageName().startsWith(QStringLiteral("INDEXD")));
    // The picture is thrown away: grab() is called for the paint it forces, which uses up the
    // pressed look.
    button->grab();
    EXPECT_FALSE(button->imageName().startsWith(QStringLiteral("INDEXD"))) << "pressed for one drawing only";
}

// The same four events as for INDEX give two clicks here, because the double-click counts as a
// second press and its release completes a click.
TEST_F(FlatButton, OnBrowseADoubleClickIsAPress)
{
    make("BROWSE", cmd::Browse);
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    doubleClick(button);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(FlatButton, TheMenuLookLastsUntilTheFocusGoesElsewhere)
{
    make("BROWSE", cmd::Browse);
    button->setFocus();
    button->setMenuOpen(true);
    EXPECT_EQ(button->imageName(), QStringLiteral("BROWSEDF"));
    // The menu's popup takes the focus for a while: the look stays.
    QFocusEvent toPopup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(button, &toPopup);
    EXPECT_TRUE(button->isMenuOpen());
    window->setFocus();
    EXPECT_FALSE(button->isMenuOpen());
    EXPECT_EQ(button->imageName(), QStringLiteral("BROWSEU"));
}

TEST_F(FlatButton, ArrowKeysAskToMoveTheFocus)
{
    make("INDEX", cmd::Index);
    button->setFocus();
    QSignalSpy asked(button, &CFlatButton::focusMoveAsked);
    QTest::keyClick(button, Qt::Key_Down);
    QTest::keyClick(button, Qt::Key_Up);
    // Stops the test before asked[0] and asked[1] are read from a list that is too short. The
    // signal carries the button's id and a flag, true for Down and false for Up.
    ASSERT_EQ(asked.count(), 2);
    EXPECT_EQ(asked[0], (QList<QVariant>{cmd::Index, true}));
    EXPECT_EQ(asked[1], (QList<QVariant>{cmd::Index, false}));
}

TEST_F(FlatButton, ScreenReadersHearAPushButtonNamedInArabic)
{
    make("INDEX", cmd::Index);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), QAccessible::PushButton);
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8("فهرس السور"));
    EXPECT_EQ(button->toolTip(), a->text(QAccessible::Name));
    // A tooltip that changes with the view's layout is what is heard.
    button->setToolTip(QString::fromUtf8("الآية التالية"));
    // The interface fetched before the change is asked again, so the name must be looked up on
    // each question and not kept from the first one.
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8("الآية التالية"));
    EXPECT_FALSE(a->state().checkable);
    // Pressing it through the interface is a click.
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    ASSERT_TRUE(a->actionInterface());
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(FlatButton, ScreenReadersHearWhetherAToggleIsOnAndThatAMenuOpens)
{
    struct Case {
        const char* base;
        int id;
        bool toggle;
        bool on;
        bool checkable;
        bool checked;
        bool popup;
    };
    // The second row is a toggle that is off: checkable but not checked. That is what lets a
    // screen reader tell it from a plain button such as BROWSE, which is neither.
    const Case cases[] = {
        {"TAJMARK", cmd::TajweedMarks, true, true, true, true, false},
        {"TAJMARK", cmd::TajweedMarks, true, false, true, false, false},
        {"BROWSE", cmd::Browse, false, false, false, false, true},
        {"OPTIONS", cmd::Options, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        make(c.base, c.id);
        if (c.toggle)
            button->setOn(c.on);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->state().checkable, c.checkable);
        EXPECT_EQ(a->state().checked, c.checked);
        EXPECT_EQ(a->state().hasPopup, c.popup);
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty());
    }
}

} // namespace
