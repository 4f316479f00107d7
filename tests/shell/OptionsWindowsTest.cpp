// The reading and view options in the frame on the compiled data: a
// reciter's folder chosen in the dialog is the one the next PLAY recites
// from, Cancel goes back to the reciter of the opening, the volume follows
// the slider, the view options reach the page, and both are kept over a
// restart. Screenshots of both dialogs.

#include "FrameTest.h"
#include "commands/CommandTable.h"
#include "marks/CMarksDlg.h"
#include "navigation/GotoPageDlg.h"
#include "navigation/NavigationTarget.h"
#include "options/CReciterOptions.h"
#include "options/CViewOptionsDlg.h"
#include "shell/AppSettings.h"
#include "shell/MainFrame.h"
#include "skins/KLSlider.h"
#include "skins/SkinLibrary.h"
#include "skins/TriStateButton.h"
#include "skins/TriStateGroup.h"
#include "tafseer/TafseerDlg.h"
#include "support/SyntheticReciter.h"

#include "voxline/TableReader.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

// A fixture that drives the two options dialogs through a running frame. SetUp prepares
// `settings`, open() builds the frame from them, and withOptions() opens a dialog by command and
// works it from inside. A test that needs other start values must change `settings` before it
// calls open(), since the frame is given them there.
class OptionsWindows : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // Al-Fatiha by a reciter of one word a section; the folders the
        // settings name are empty.
        reciter = home.filePath(QStringLiteral("fatiha"));
        std::vector<support::SyntheticAya> ayas;
        // One section a word: the id range includes both ends, so ids 5 to 8 would give 8 - 5 + 1
        // = 4 sections. The range is dereferenced unchecked, so the compiled data must hold 1:1 to
        // 1:7.
        for (int aya = 1; aya <= 7; ++aya) {
            const auto ids = table().GetIdRange(1, aya, aya);
            ayas.push_back(support::evenAya(1, aya, static_cast<int>(ids->last - ids->first + 1), 1, 150, 300));
        }
        support::makeSyntheticReciter(reciter.toStdString(), ayas);
        QDir(home.path()).mkpath(QStringLiteral("empty"));
        settings = shell::defaultSettings();
        settings.reciterFolder501 = home.filePath(QStringLiteral("empty")).toStdString();
        // Both reciters share one empty folder, so a folder changed for either of them shows as a
        // difference from this value.
        settings.reciterFolder502 = settings.reciterFolder501;
    }

    // May be called again in one test after `frame` is reset, which is how a restart is played
    // out.
    void open() { showFrame(frame, settings, QStringLiteral(QINDAR_DATA_DIR), skins); }

    // Runs command `id` and `inside` on the options dialog it opens, which
    // `inside` closes.
    template <class Dialog>
    void withOptions(int id, const std::function<void(Dialog&)>& inside)
    {
        // The callback is connected before the command runs, because the signal comes while the
        // command is opening the dialog. `opened` turns a command that opens nothing into a
        // failure instead of a test whose checks silently never ran.
        bool opened = false;
        const auto connection = QObject::connect(frame.get(), &MainFrame::optionsDialogOpening, [&](QDialog* d) {
            opened = true;
            auto* dialog = qobject_cast<Dialog*>(d);
            ASSERT_NE(dialog, nullptr);
            // The zero timer puts `inside` off until the dialog's event loop runs, when the dialog
            // is up and can be clicked and closed. With the dialog as context, the call is dropped
            // if the dialog is destroyed first.
            QTimer::singleShot(0, dialog, [dialog, &inside] { inside(*dialog); });
        });
        frame->command(id);
        // The callback holds references to `opened` and `inside`, which end with this call, while
        // the frame lives on and may open another dialog.
        QObject::disconnect(connection);
        EXPECT_TRUE(opened);
        settle();
    }

    // Finds the button by object name, not by its visible text. The name must exist in the dialog,
    // as the result is used unchecked.
    static void press(QDialog& d, const char* name) { d.findChild<QAbstractButton*>(QString::fromLatin1(name))->click(); }

    // Drags the slider's thumb by its middle until its top is at `offset`.
    static void dragThumb(CKLSlider& slider, int offset)
    {
        const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
            // As Qt reports real mouse input, a move names no button of its own but lists the left
            // one as held, and the release names the left button with none held any more.
            QMouseEvent e(type, QPointF(at), QPointF(slider.mapToGlobal(at)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          held, Qt::NoModifier);
            QCoreApplication::sendEvent(&slider, &e);
        };
        const int grab = CKLSlider::kThumbHeight / 2;
        send(QEvent::MouseButtonPress, {11, slider.value() + grab}, Qt::LeftButton);
        send(QEvent::MouseMove, {11, offset + grab}, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, {11, offset + grab}, Qt::NoButton);
    }

    void saveScreen(QWidget& widget, const char* name)
    {
        // QPixmap::save does not create folders, so the folder has to be there first.
        QDir().mkpath(QStringLiteral(QINDAR_SCREENS_DIR));
        ASSERT_TRUE(widget.grab().save(QStringLiteral(QINDAR_SCREENS_DIR "/%1").arg(QString::fromLatin1(name))));
    }

    // Bytes the player has written to the device file so far. A file not yet there counts as 0, so
    // this can be polled before playback begins.
    std::uintmax_t played() const
    {
        const std::string device = home.filePath(QStringLiteral("device.raw")).toStdString();
        return std::filesystem::exists(device) ? std::filesystem::file_size(device) : 0;
    }

    QString reciter;
    shell::Settings settings;
};

TEST_F(OptionsWindows, AFolderChosenInTheDialogIsRecitedByTheNextPlay)
{
    open();
    withOptions<CReciterOptions>(cmd::ReaderOptions, [&](CReciterOptions& d) {
        // U+2068 and U+2069 isolate the folder's name, so its Latin letters do not disturb the
        // order of the Arabic text around it.
        EXPECT_EQ(d.folderLabel(501)->text(), QStringLiteral("\u2068empty\u2069: 0 آية من 6236"));
        // Stands in for the folder picker, which would wait for a user. It also checks that the
        // choice starts from the folder now set.
        d.setFolderChooser([&](const QString& start) {
            EXPECT_EQ(start, home.filePath(QStringLiteral("empty")));
            return reciter;
        });
        d.chooseFolder(501);
        EXPECT_EQ(d.folderLabel(501)->text(), QStringLiteral("\u2068fatiha\u2069: 7 آية من 6236"));
        saveScreen(d, "options-reading-skinned.png");
        press(d, "OK");
    });
    EXPECT_EQ(frame->currentSettings().reciterFolder501, reciter.toStdString());

    // Starts at 1:1 because the synthetic reciter has sura 1 and nothing else.
    frame->selectRecitationAya(table().GetId(1, 1), table().GetId(1, 1));
    frame->command(cmd::Play);
    EXPECT_TRUE(waitUntil([&] { return frame->reciting(); }, 5)) << "the player started";
    EXPECT_TRUE(waitUntil([&] { return played() > 0; }, 10)) << "the chosen reciter reached the device";
    frame->command(cmd::Stop);
}

TEST_F(OptionsWindows, CancelGoesBackToTheReciterOfTheOpeningAndKeepsTheRest)
{
    open();
    withOptions<CReciterOptions>(cmd::ReaderOptions, [&](CReciterOptions& d) {
        d.reciterButton(502)->click();
        EXPECT_EQ(frame->reciter(), 502) << "a reciter chosen is used at once";
        d.setFolderChooser([&](const QString&) { return reciter; });
        d.chooseFolder(502);
        // The volume expected for offset 32 depends on the slider's range, so the range is pinned
        // first.
        ASSERT_EQ(d.volumeSlider()->maximum(), options::kSliderRange);
        dragThumb(*d.volumeSlider(), 32);
        EXPECT_EQ(d.volumeSlider()->value(), 32);
        EXPECT_EQ(frame->volume(), 0x7FFF) << "the volume follows the slider";
        press(d, "CANCEL");
    });
    // Cancel undoes the reciter and his folder, though 502 was already in use while the dialog was
    // open. The volume is the exception and is not put back.
    EXPECT_EQ(frame->reciter(), 501);
    EXPECT_EQ(frame->currentSettings().reciterFolder502, settings.reciterFolder502);
    EXPECT_EQ(frame->volume(), 0x7FFF) << "the slider's last volume stays";
}

TEST_F(OptionsWindows, TheViewOptionsReachThePageAndBothAreKeptOverARestart)
{
    open();
    frame->command(cmd::WidePage);
    settle();
    withOptions<CReciterOptions>(cmd::ReaderOptions, [&](CReciterOptions& d) {
        d.reciterButton(502)->click();
        // The boxes are found by their visible text. A label that matches no button clicks nothing
        // here, and shows up only in the checks of `hideTextInUsersTurn` and `basmala` after the
        // restart.
        for (const char* box : {"اخفاء الكلمات عند القراءة", "قراءة البسملة في بداية كل سورة"})
            for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
                if (b->text() == QString::fromUtf8(box))
                    b->click();
        press(d, "OK");
    });
    withOptions<CViewOptionsDlg>(cmd::ViewOptions, [&](CViewOptionsDlg& d) {
        // The starting choices are checked so that the clicks below are real changes: bar 1 to 2,
        // colour 0 to 1.
        EXPECT_EQ(d.group("bar")->checkedId(), 1);
        EXPECT_EQ(d.group("colour")->checkedId(), 0);
        d.group("colour")->button(1)->click();
        d.group("bar")->button(2)->click();
        d.group("tafseer")->button(1)->click();
        d.group("marking")->button(1)->click();
        saveScreen(d, "options-view-skinned.png");
        press(d, "OK");
    });
    EXPECT_EQ(frame->pageView().options().textColour, 0x000080u);
    EXPECT_EQ(frame->pageView().options().marksBarMode, 2);
    EXPECT_TRUE(frame->pageView().options().dimWhileReciting);
    EXPECT_TRUE(frame->marksBar()->isVisible()) << "always there in the wide page";

    shell::AppSettings saved;
    saved.LoadSettings();
    saved.SaveSettings(frame->currentSettings());
    frame.reset();
    // A second AppSettings, loaded after the frame is gone, so the values checked come from what
    // was stored and not from the object that saved them.
    shell::AppSettings next;
    next.LoadSettings();
    const shell::Settings& s = next.values();
    EXPECT_EQ(s.readerId, 502);
    // Expected as the opposite of the default, because the click toggled the box: a default of
    // true must come back false. The check holds whichever way the default is set.
    EXPECT_EQ(s.hideTextInUsersTurn, !shell::defaultSettings().hideTextInUsersTurn);
    EXPECT_EQ(s.basmala, !shell::defaultSettings().basmala);
    EXPECT_EQ(s.textColour, 0x000080u);
    EXPECT_EQ(s.marksBarMode, 2);
    EXPECT_TRUE(s.severalTafseerWindows);
    EXPECT_TRUE(s.dimWhileReciting);
    settings = s;
    open();
    EXPECT_EQ(frame->reciter(), 502);
    EXPECT_EQ(frame->pageView().options().textColour, 0x000080u);
}

TEST_F(OptionsWindows, AnOpenTafseerWindowReopensInTheNewKindAtTheSameAya)
{
    open();
    // Page 50 is well away from the start, so a window that merely reopened at 1:1 could not pass.
    frame->pageView().Move(NavigationTarget{positionOfPage(frame->tables(), 50), std::nullopt});
    settle();
    frame->command(cmd::Tafseer);
    settle();
    ASSERT_EQ(frame->tafseerWindows().size(), 1u);
    const CTafseerDlg& docked = *frame->tafseerWindows().front();
    ASSERT_EQ(docked.layout(), CTafseerDlg::Docked);
    // Copied now, because `docked` refers to a window that the change of kind replaces. Don't use
    // `docked` after the dialog closes.
    const std::pair shown{docked.sura(), docked.firstAya()};
    ASSERT_NE(shown, std::pair(1, 1));
    withOptions<CViewOptionsDlg>(cmd::ViewOptions, [&](CViewOptionsDlg& d) {
        d.group("tafseer")->button(1)->click();
        press(d, "OK");
    });
    QApplication::processEvents();
    ASSERT_EQ(frame->tafseerWindows().size(), 1u);
    const CTafseerDlg& floating = *frame->tafseerWindows().front();
    EXPECT_EQ(floating.layout(), CTafseerDlg::Floating);
    EXPECT_EQ(std::pair(floating.sura(), floating.firstAya()), shown);
}

// The accessible interfaces under `root`, depth first.
void collect(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& into)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        into.push_back(child);
        collect(child, into);
    }
}

// What a screen reader finds in an options dialog: every check box, radio
// button and slider named, with its kind and state.
void expectSkinnedControlsHeard(QDialog& d)
{
    // Without this, a dialog with no such buttons could pass with 0 controls found and 0 expected.
    ASSERT_FALSE(d.findChildren<CTriStateButton*>().empty());
    std::vector<QAccessibleInterface*> all;
    collect(QAccessible::queryAccessibleInterface(&d), all);
    int found = 0;
    for (QAccessibleInterface* face : all) {
        QObject* object = face->object();
        // An interface may have no QObject behind it. The cast of null gives null, so such a face
        // is passed over.
        if (auto* b = qobject_cast<CTriStateButton*>(object)) {
            ++found;
            EXPECT_EQ(face->role(), b->autoToggle() ? QAccessible::CheckBox : QAccessible::RadioButton);
            EXPECT_EQ(face->text(QAccessible::Name), b->text());
            EXPECT_FALSE(b->text().isEmpty());
            // Only a check value of 1 counts as checked; any other state must be announced as
            // unchecked.
            EXPECT_EQ(bool(face->state().checked), b->check() == 1) << b->text().toStdString();
        } else if (auto* slider = qobject_cast<CKLSlider*>(object)) {
            ++found;
            EXPECT_EQ(face->role(), QAccessible::Slider);
            EXPECT_FALSE(face->text(QAccessible::Name).isEmpty());
            EXPECT_EQ(face->valueInterface()->currentValue().toInt(), slider->value());
        }
    }
    // Compares two separate walks, the accessibility tree and the QObject tree. With ten controls
    // in the dialog and nine reachable by a screen reader, this fails although the nine passed
    // their own checks.
    EXPECT_EQ(found, static_cast<int>(d.findChildren<CTriStateButton*>().size() + d.findChildren<CKLSlider*>().size()))
        << "every control is reached from the dialog";
}

TEST_F(OptionsWindows, AScreenReaderHearsEachCheckBoxRadioButtonAndTheSlider)
{
    open();
    withOptions<CReciterOptions>(cmd::ReaderOptions, [&](CReciterOptions& d) {
        expectSkinnedControlsHeard(d);
        press(d, "CANCEL");
    });
    withOptions<CViewOptionsDlg>(cmd::ViewOptions, [&](CViewOptionsDlg& d) {
        expectSkinnedControlsHeard(d);
        press(d, "CANCEL");
    });
}

TEST_F(OptionsWindows, ATextColourNotOfferedSelectsNoneAndStays)
{
    // Set before open() so that the frame starts with a colour that no button stands for.
    settings.textColour = 0x123456;
    open();
    withOptions<CViewOptionsDlg>(cmd::ViewOptions, [&](CViewOptionsDlg& d) {
        // -1 is the group's answer when no button is checked. OK must then leave the colour alone,
        // not take that of some default button.
        EXPECT_EQ(d.group("colour")->checkedId(), -1);
        press(d, "OK");
    });
    EXPECT_EQ(frame->pageView().options().textColour, 0x123456u);
}

} // namespace
