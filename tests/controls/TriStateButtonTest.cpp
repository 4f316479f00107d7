// The check boxes and radio buttons: which image each state shows, what a
// click does to each kind, that setting the state it has repaints nothing,
// the radio group of a dialog, and what assistive technology is told.

#include "ControlsSupport.h"

#include "skins/TriStateButton.h"
#include "skins/TriStateGroup.h"

#include <QAccessible>
#include <QVBoxLayout>

using namespace controlstest;

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // The counter filters the widget from construction until it is destroyed, when Qt drops the
    // filter, so one made inside a loop counts for that round only.
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Adds 1 for a paint event and 0 for any other. Returning false passes the event on, so
        // the widget still paints.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Each test gets a fresh window with two buttons, built with true for the one that toggles itself
// and false for the one that does not, and a plain widget to take the focus away. The window owns
// all three, so nothing here deletes them.
class TriState : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setLayoutDirection(Qt::RightToLeft);
        auto* column = new QVBoxLayout(&window);
        box = new CTriStateButton(skins(), QStringLiteral("CHECKBOX"), true, QStringLiteral("اهمال الحركات"), &window);
        radio = new CTriStateButton(skins(), QStringLiteral("RADIO"), false, QStringLiteral("القارئ الأول"), &window);
        other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        column->addWidget(box);
        column->addWidget(radio);
        column->addWidget(other);
        // Comes last, once the layout is filled. A widget has the focus only while its window is
        // active, and the image tests depend on that.
        showActive(window);
    }

    QWidget window;
    CTriStateButton* box = nullptr;
    CTriStateButton* radio = nullptr;
    QWidget* other = nullptr;
};

TEST_F(TriState, EachStateShowsItsImage)
{
    struct Case {
        int state; // as set
        bool focused;
        bool pressed;
        bool enabled;
        const char* image;
    };
    // The image is a suffix to the base name, so the first row expects CHECKBOXU and RADIOU. Being
    // disabled changes the unchecked image to X but leaves a checked one at D. The last row sets
    // 7, which must read back as 1.
    const Case cases[] = {
        {0, false, false, true, "U"},     {0, true, false, true, "UF"},   {1, false, false, true, "D"},
        {1, true, false, true, "DF"},     {0, false, false, false, "X"},  {1, false, false, false, "D"},
        // Held down, a checked button looks unchecked.
        {1, true, true, true, "UF"},      {0, true, true, true, "UF"},    {1, false, true, true, "U"},
        {7, false, false, true, "D"},
    };
    for (CTriStateButton* button : {box, radio}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(button->baseName().toStdString() + " state " + std::to_string(c.state) + " focus " +
                         std::to_string(c.focused) + " pressed " + std::to_string(c.pressed) + " enabled " +
                         std::to_string(c.enabled));
            (c.focused ? button : other)->setFocus();
            // Without the focus asked for, the expected image would be wrong, so the test stops
            // here. The focus moves before setEnabled because a disabled widget cannot take it.
            ASSERT_EQ(button->hasFocus(), c.focused);
            button->setCheck(c.state);
            button->setDown(c.pressed);
            button->setEnabled(c.enabled);
            EXPECT_EQ(button->check(), c.state >= 1 ? 1 : 0);
            EXPECT_EQ(button->imageName().toStdString(), (button->baseName() + QLatin1String(c.image)).toStdString());
            EXPECT_TRUE(skins().hasImage(button->imageName()));
            // Undone for the next row: a row that needs the focus follows the disabled ones, and a
            // button left disabled would refuse it.
            button->setDown(false);
            button->setEnabled(true);
        }
    }
}

TEST_F(TriState, FocusChangesTheImagesAndIndeterminateKeepsThem)
{
    box->setFocus();
    box->setCheck(1);
    EXPECT_EQ(box->imageName(), QStringLiteral("CHECKBOXDF"));
    other->setFocus();
    EXPECT_EQ(box->imageName(), QStringLiteral("CHECKBOXD")) << "losing the focus shows D";

    // Indeterminate: the images stay as they were, through focus changes too.
    box->setCheck(0x8000);
    EXPECT_EQ(box->check(), -1);
    EXPECT_EQ(box->imageName(), QStringLiteral("CHECKBOXD"));
    box->setFocus();
    EXPECT_EQ(box->imageName(), QStringLiteral("CHECKBOXD"));
    // Like 0x8000, both must read back as -1. Taken as signed 16-bit numbers all three are
    // negative, unlike the 7 that reads as 1 in the test above.
    for (int indeterminate : {0x8001, -5}) {
        box->setCheck(indeterminate);
        EXPECT_EQ(box->check(), -1) << indeterminate;
    }
    // The box took the focus while indeterminate and kept its old image. Leaving that state must
    // choose the image from the present focus, hence UF and not U.
    box->setCheck(0);
    EXPECT_EQ(box->imageName(), QStringLiteral("CHECKBOXUF"));
    EXPECT_FALSE(box->isChecked());
}

TEST_F(TriState, SettingTheStateItHasRepaintsNothing)
{
    for (CTriStateButton* button : {box, radio}) {
        // Delivers the paints still pending from showing the window, which would otherwise be
        // counted against the first state set.
        QApplication::processEvents();
        PaintCounter counter(*button);
        // Starting from 0, these read back as 0, -1, -1, 1, 1, -1, -1: three changes and four
        // repeats. -3 and 0x8000 are different numbers but the same state, so going from one to
        // the other must not paint.
        for (int state : {0, -3, 0x8000, 1, 1, 0x8000, 0x8000}) {
            const int before = button->check();
            const int paintsBefore = counter.paints;
            button->setCheck(state);
            QApplication::processEvents();
            if (button->check() == before)
                EXPECT_EQ(counter.paints, paintsBefore) << state;
            else
                EXPECT_GT(counter.paints, paintsBefore) << state;
        }
    }
}

TEST_F(TriState, ACheckBoxTogglesItselfAndARadioButtonDoesNot)
{
    std::vector<int> reported;
    QObject::connect(box, &CTriStateButton::stateChanged, [&](int s) { reported.push_back(s); });
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(box->check(), 1);
    EXPECT_TRUE(box->isChecked());
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(box->check(), 0);
    EXPECT_EQ(reported, (std::vector<int>{1, 0}));

    int clicks = 0;
    QObject::connect(radio, &CTriStateButton::clicked, [&] { ++clicks; });
    QTest::mouseClick(radio, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(radio->check(), 0) << "a radio button is switched by its dialog";
    radio->setCheck(1);
    QTest::mouseClick(radio, Qt::LeftButton);
    // A click leaves a radio button as it is in both directions: 0 stayed 0 above, and 1 stays 1
    // here.
    EXPECT_EQ(radio->check(), 1);
}

TEST_F(TriState, AGroupSwitchesTheButtonClickedOnAndTheOthersOff)
{
    TriStateGroup group(&window);
    auto* second = new CTriStateButton(skins(), QStringLiteral("RADIO"), false, QStringLiteral("القارئ الثاني"), &window);
    window.layout()->addWidget(second);
    group.addButton(radio, 501);
    group.addButton(second, 502);
    EXPECT_EQ(group.checkedId(), -1);
    std::vector<int> chosen;
    QObject::connect(&group, &TriStateGroup::idClicked, [&](int id) { chosen.push_back(id); });

    group.check(501);
    EXPECT_EQ(group.checkedId(), 501);
    EXPECT_TRUE(chosen.empty()) << "only clicks are reported";
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_EQ(group.checkedId(), 502);
    EXPECT_EQ(radio->check(), 0);
    radio->setChecked(true);
    EXPECT_EQ(second->check(), 0) << "a button set on from outside turns the others off";
    EXPECT_EQ(group.checkedId(), 501);
    group.check(-1);
    EXPECT_EQ(group.checkedId(), -1);
    // The group's buttons changed four times, through check(501), the click, setChecked and
    // check(-1), and only the click was reported.
    EXPECT_EQ(chosen, (std::vector<int>{502}));
}

TEST_F(TriState, AssistiveTechnologyHearsTheCaptionTheKindAndTheState)
{
    struct Case {
        CTriStateButton* button;
        QAccessible::Role role;
        const char* name;
    };
    const Case cases[] = {{box, QAccessible::CheckBox, "اهمال الحركات"}, {radio, QAccessible::RadioButton, "القارئ الأول"}};
    for (const Case& c : cases) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c.button);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), c.role);
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(c.name));
        for (int state : {1, 0, 0x8000}) {
            c.button->setCheck(state);
            // The state is a snapshot, so it is fetched again after each setCheck. For 0x8000 it
            // must be mixed and not checked.
            const QAccessible::State s = face->state();
            EXPECT_TRUE(s.checkable);
            EXPECT_EQ(bool(s.checked), c.button->check() == 1) << state;
            EXPECT_EQ(bool(s.checkStateMixed), c.button->check() == -1) << state;
        }
    }
    box->setCheck(0);
    QAccessible::queryAccessibleInterface(box)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(box->check(), 1) << "pressing through the accessible action clicks";
}

} // namespace
