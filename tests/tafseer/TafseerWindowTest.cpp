// The tafseer windows in the main frame on the compiled data, as a reader
// uses them: docked under the page and floating over it, following the
// current aya, stepping through the ayas, copying, keeping bookmarks across
// a restart, and on files made to show groups and damage.

#include "TafseerFixture.h"

#include "commands/CommandTable.h"
#include "navigation/GotoPageDlg.h"
#include "pixkit/Pixkit.h"
#include "pixkit/StoredBlock.h"
#include "shell/AppSettings.h"
#include "shell/MainFrame.h"
#include "shell/TempHome.h"
#include "skins/CustomScrollBar.h"
#include "skins/MskEdit.h"
#include "skins/ScrollBarBtn.h"
#include "skins/ScrollBodyMSK.h"
#include "skins/ScrollThumbMSK.h"
#include "skins/SkinLibrary.h"
#include "tafseer/FontDialog.h"
#include "tafseer/SplitterFrame.h"
#include "tafseer/TafseerDlg.h"
#include "tafseer/TafseerView.h"
#include "support/WindowDrag.h"
#include "writers/FileWriter.h"
#include "writers/TafseerCatalogueWriter.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

const QString kData = QStringLiteral(QINDAR_DATA_DIR);

// Keeps a picture of the widget for people to look at; nothing compares it. The folder is made if
// needed. ASSERT leaves only this function, so the calling test goes on but counts as failed.
void saveScreen(QWidget& widget, const char* name)
{
    QDir().mkpath(QStringLiteral(QINDAR_SCREENS_DIR));
    ASSERT_TRUE(widget.grab().save(QStringLiteral(QINDAR_SCREENS_DIR "/%1").arg(QString::fromLatin1(name))));
}

// The plain Qur'an text of an aya, as the compiled file holds it.
QString quranText(int sura, int aya)
{
    // Opens the file anew at each call, so the expected text does not depend on the windows' own
    // readers.
    CTafseerReader reader(compiledTables());
    reader.Open(kData + "/Quran output.bin", 0);
    int first = 0;
    int last = 0;
    // A failed read gives an empty string, as the callers join the text into longer ones.
    return reader.GetAyaText(sura, aya, first, last, true).value_or(QString());
}

// Gives each test a main frame on a data folder. The order is open(), then a command that shows a
// tafseer window, then window(); settle() is called wherever the page may still be drawing.
class TafseerWindow : public TempHome {
protected:
    // Installing the fonts is done once for a suite, not for each test. MadeTafseer inherits this,
    // so they are installed again for its suite.
    static void SetUpTestSuite()
    {
        fonts() = std::make_unique<CPixkit>();
        ASSERT_TRUE(fonts()->installFonts(QINDAR_DATA_DIR "/udf.udf", storedkind::kFontKind, storedkind::kFontPrefix));
    }
    // Lets the fonts go at the end of the suite rather than in the program's static destruction.
    static void TearDownTestSuite() { fonts().reset(); }

    void open(shell::Settings settings, const QString& folder = kData)
    {
        // The old frame is gone before the new one is made, so two never stand side by side.
        frame.reset();
        frame = std::make_unique<MainFrame>(settings, folder, skins, 0);
        frame->resize(1280, 800);
        frame->show();
        // Waits for the window system to show the frame, since drawing and mouse tests need a
        // window that is really on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        settle();
    }

    // The first round of events can start drawing, the wait lets the renderer end, and the second
    // round handles what was queued in the meantime. Without the second, a test could look at a
    // state before the result arrived.
    void settle()
    {
        QApplication::processEvents();
        frame->renderer().waitUntilStopped();
        QApplication::processEvents();
    }

    CTafseerDlg& window(std::size_t i = 0) { return *frame->tafseerWindows().at(i); }

    void goToPage(int page)
    {
        frame->pageView().Move(NavigationTarget{positionOfPage(frame->tables(), page), std::nullopt});
        settle();
    }

    // Types real keys into the emptied box, so the corrections that hang on typing run as they
    // would for a user: "300" arrives as 3, 30 and 300.
    void typeAya(CTafseerDlg& w, const char* typed)
    {
        QLineEdit* box = w.ayaList()->lineEdit();
        box->clear();
        QTest::keyClicks(box, QString::fromLatin1(typed));
    }

    // Declared before the frame that is built with it, so it is destroyed after it.
    SkinLibrary skins;
    std::unique_ptr<MainFrame> frame;

private:
    // Holds the installed fonts in a static inside a function, which spares a definition outside
    // the class.
    static std::unique_ptr<CPixkit>& fonts()
    {
        static std::unique_ptr<CPixkit> installed;
        return installed;
    }
};

TEST_F(TafseerWindow, DocksUnderTheWidePageAndShowsTheAyaAndItsTranslation)
{
    open(shell::defaultSettings());
    // The command has to be enabled in the frame's present state before it is given.
    ASSERT_TRUE(cmd::enabled(cmd::Tafseer, frame->commandState()));
    frame->command(cmd::Tafseer);
    settle();
    ASSERT_EQ(frame->tafseerWindows().size(), 1u);
    CTafseerDlg& w = window();
    EXPECT_EQ(w.layout(), CTafseerDlg::Docked);
    EXPECT_EQ(frame->pageView().layout(), PageView::Wide);
    // The strip lies over the page view's area and does not shrink it; the next check puts its top
    // in the lower half.
    EXPECT_TRUE(frame->pageView().geometry().intersects(w.geometry()));
    EXPECT_GT(w.geometry().top(), frame->pageView().geometry().top() + frame->pageView().height() / 2);
    // Page 1 is al-Fatiha: its first aya in brackets, then the English.
    EXPECT_EQ(w.shownText(), "[" + quranText(1, 1) + " (1) ]\r\nSura Al-Fatihah (The Opener), Aya 1\r\n"
                                 "In the name of Allah, the Entirely Merciful, the Especially Merciful");
    // The direction comes from the tafseer shown, here the English one, which the catalogue lists
    // first.
    EXPECT_EQ(w.textPane().direction(), CTafseerView::kLatin);
    EXPECT_TRUE(w.button(CTafseerDlg::Print)->isEnabled());
    EXPECT_FALSE(w.button(CTafseerDlg::Print)->toolTip().isEmpty());
    saveScreen(*frame, "tafseer-docked.png");
    // The command closes the docked strip again.
    frame->command(cmd::Tafseer);
    settle();
    // In this setting the command is a switch: the second call closes what the first one opened.
    EXPECT_TRUE(frame->tafseerWindows().empty());
}

TEST_F(TafseerWindow, FollowsTheCurrentAya)
{
    open(shell::defaultSettings());
    frame->command(cmd::Tafseer);
    goToPage(50); // 3:1 starts on page 50, below the end of sura 2
    // The frame says which aya is current, and the window must show that one. The test does not
    // fix the number itself.
    const auto [sura, aya] = frame->currentAya();
    EXPECT_EQ(window().sura(), sura);
    EXPECT_EQ(window().firstAya(), aya);
    EXPECT_TRUE(window().shownText().contains(QStringLiteral("Aya %1\r\n").arg(aya)));
    goToPage(604);
    EXPECT_EQ(window().sura(), frame->currentAya().first);
    // The last page holds suras 112 to 114, so a window that had stayed behind would fail here.
    EXPECT_GE(window().sura(), 112);
    // The recitation's current aya.
    const long id = frame->recitationAyaId();
    // The same id twice selects a range of one section, in sura 3, away from the last page shown
    // before.
    frame->selectRecitationAya(Qalora::getFirstSectionId(3) + 1, Qalora::getFirstSectionId(3) + 1);
    settle();
    EXPECT_EQ(std::pair(window().sura(), window().firstAya()), frame->currentAya());
    // Makes sure that the recitation really moved, or the comparison above could hold without any
    // change.
    EXPECT_NE(id, frame->recitationAyaId());
    // Where the reader took the window stays while the current aya does not move.
    window().ShowAya(10, 5);
    frame->pageView().RequestPage(0, true, false);
    settle();
    EXPECT_EQ(std::pair(window().sura(), window().firstAya()), std::pair(10, 5));
}

TEST_F(TafseerWindow, FloatsWithTheAyasAboveUpToThreeWindows)
{
    shell::Settings settings = shell::defaultSettings();
    // This setting makes the windows float and allows more than one; without it the command opens
    // and closes one docked strip.
    settings.severalTafseerWindows = true;
    open(settings);
    goToPage(3);
    // Four commands give three windows, so the fourth opens none.
    for (int i = 0; i < 4; ++i)
        frame->command(cmd::Tafseer);
    settle();
    ASSERT_EQ(frame->tafseerWindows().size(), 3u);
    CTafseerDlg& w = window();
    EXPECT_EQ(w.layout(), CTafseerDlg::Floating);
    EXPECT_TRUE(w.isWindow());
    // Nothing is docked, so the page keeps its full layout instead of the wide one.
    EXPECT_EQ(frame->pageView().layout(), PageView::Full);
    // A long aya, whose picture is high enough to scroll in a low pane.
    w.ShowAya(2, 255);
    w.resize(800, 600);
    settle();
    ASSERT_TRUE(w.splitter());
    CAyaView& ayas = w.splitter()->ayaView();
    w.splitter()->setSizes({300, 300});
    ayas.repaint();
    EXPECT_GE(ayas.drawings(), 1);
    EXPECT_TRUE(ayas.failure().isEmpty()) << ayas.failure().toStdString();
    EXPECT_GT(ayas.imageHeight(), 100);
    // In a pane lower than the picture the aya scrolls.
    w.splitter()->setSizes({80, 520});
    // The range is the part of the picture that does not fit: its height less the pane's.
    EXPECT_EQ(ayas.scrollBar()->maximumOffset(), ayas.imageHeight() - ayas.height());
    EXPECT_GT(ayas.scrollBar()->maximumOffset(), 0);
    // SetFraction takes a share of the range, so 30 pixels are given as 30 divided by the largest
    // offset, and the pane must come out at exactly 30.
    ayas.scrollBar()->SetFraction(30.0 / ayas.scrollBar()->maximumOffset());
    EXPECT_EQ(ayas.scrollOffset(), 30);
    // The same range again draws nothing until the next paint, which draws it anew.
    const int drawn = ayas.drawings();
    ayas.SetAyas(2, 255, 255);
    // Setting ayas goes back to the top at once, even for the range already shown; only the
    // drawing waits for the paint.
    EXPECT_EQ(ayas.scrollOffset(), 0);
    EXPECT_EQ(ayas.drawings(), drawn);
    ayas.repaint();
    // Exactly one drawing more: the repaint draws the ayas once and not again for the scroll bar.
    EXPECT_EQ(ayas.drawings(), drawn + 1);
    w.splitter()->setSizes({300, 300});
    // A short aya leaves the scroll bar without range.
    w.ShowAya(112, 1);
    ayas.repaint();
    EXPECT_GT(ayas.imageHeight(), 0);
    // A picture lower than the pane must give 0 and not a negative range.
    EXPECT_EQ(ayas.scrollBar()->maximumOffset(), 0);
    w.ShowAya(2, 255);
    ayas.repaint();
    EXPECT_EQ(w.textPane().textBox()->layoutDirection(), Qt::LeftToRight);
    EXPECT_TRUE(w.textPane().text().contains(QStringLiteral("Allah - there is no deity except Him")));
    saveScreen(w, "tafseer-floating.png");
    // Dragged by its title strip, not below it.
    EXPECT_EQ(support::dragWindow(w, {300, 10}, {-25, 15}), QPoint(-25, 15));
    EXPECT_EQ(support::dragWindow(w, {300, 200}, {-25, 15}), QPoint());
    saveScreen(w.textPane(), "tafseer-english.png");
    // A floating window cannot be narrower than 540 pixels.
    w.resize(300, 400);
    EXPECT_EQ(w.width(), CTafseerDlg::kMinimumWidth);
    // Closing one tells the frame.
    w.close();
    QApplication::processEvents();
    EXPECT_EQ(frame->tafseerWindows().size(), 2u);
}

TEST_F(TafseerWindow, TheAyaPaneScrollsWithItsSkinnedBarBothWays)
{
    // A floating window, which shows the ayas above the text.
    shell::Settings settings = shell::defaultSettings();
    settings.severalTafseerWindows = true;
    open(settings);
    goToPage(3);
    frame->command(cmd::Tafseer);
    settle();
    CTafseerDlg& w = window();
    w.ShowAya(2, 255);
    settle();
    ASSERT_TRUE(w.splitter());
    CAyaView& ayas = w.splitter()->ayaView();
    // A pane of 80 pixels is lower than the picture of 2:255, so the bar has something to scroll.
    w.splitter()->setSizes({80, 520});
    ayas.repaint();
    CCustomScrollBar* bar = ayas.scrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry(), QRect(0, 0, CAyaView::kScrollBarWidth, ayas.height())) << "at the pane's left edge";
    // The range must be longer than one step, or the arrow's click below would stop at the end and
    // move less than 20 pixels.
    ASSERT_GT(bar->maximumOffset(), CAyaView::kScrollStep);
    EXPECT_EQ(ayas.scrollOffset(), 0);
    // An arrow moves the aya a line of 20 pixels.
    QTest::mouseClick(bar->downButton(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    EXPECT_EQ(ayas.scrollOffset(), CAyaView::kScrollStep);
    // The thumb dragged past the end shows the end of the picture.
    const int y = SkinScrollBar::kButton + static_cast<int>(bar->thumbPosition()) + 1;
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, y));
    // The mouse goes 40 pixels below the bar's end; the offset has to stop at the largest one and
    // not run on.
    QTest::mouseMove(bar, QPoint(8, bar->height() + 40));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, bar->height() + 40));
    EXPECT_EQ(ayas.scrollOffset(), bar->maximumOffset());
    // The wheel moves the aya and the thumb with it.
    QWheelEvent wheel(QPointF(200, 40), ayas.mapToGlobal(QPointF(200, 40)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // An angle of 120 is one notch, upwards, and moves three steps of 20 pixels. From the end the
    // aya therefore goes back by 60.
    QApplication::sendEvent(&ayas, &wheel);
    EXPECT_EQ(ayas.scrollOffset(), bar->maximumOffset() - 3 * CAyaView::kScrollStep);
    // The pane and the bar both know the offset, and the two have to agree after a move that did
    // not start at the bar.
    EXPECT_EQ(bar->offset(), ayas.scrollOffset());
    // Below the whole free travel means that the thumb has left the lower end.
    EXPECT_LT(bar->thumbPosition(), bar->freeTravel());
}

TEST_F(TafseerWindow, StepsThroughTheAyasAndSuras)
{
    open(shell::defaultSettings());
    frame->command(cmd::Tafseer);
    CTafseerDlg& w = window();
    // Reads the aya from the box and not from firstAya(), so that the mark for no aya can be
    // checked as well.
    auto at = [&w] { return std::pair(w.sura(), w.ayaList()->lineEdit()->text()); };
    // At the last aya of the last sura next stays where it is, and previous does the same at 1:1;
    // the steps do not wrap round.
    w.ShowAya(114, 6);
    w.nextAya();
    EXPECT_EQ(at(), std::pair(114, QStringLiteral("6")));
    w.ShowAya(1, 1);
    w.previousAya();
    EXPECT_EQ(at(), std::pair(1, QStringLiteral("1")));
    w.ShowAya(2, 286);
    w.nextAya();
    EXPECT_EQ(at(), std::pair(3, QStringLiteral("1")));
    // The list counts from 0, so sura 3 is row 2.
    EXPECT_EQ(w.suraList()->currentIndex(), 2);
    EXPECT_TRUE(w.shownText().contains(QStringLiteral("Aya 1\r\n")));
    // A sura chosen shows its header and no aya; next goes to its aya 1.
    w.chooseSura(4);
    EXPECT_EQ(at(), std::pair(5, CTafseerDlg::kNoAya));
    // The header is shown as the reader gives it, with the carriage return left after its line
    // feed was cut.
    EXPECT_EQ(w.shownText(), QStringLiteral("Al-Ma'idah (The Table Spread)\r"));
    w.nextAya();
    EXPECT_EQ(at(), std::pair(5, QStringLiteral("1")));
    // …and previous to the last aya of the sura before.
    w.chooseSura(4);
    w.previousAya();
    EXPECT_EQ(at(), std::pair(4, QStringLiteral("176")));
    // A number typed past the sura's ayas, or below 1, is corrected.
    w.ShowAya(2, 1);
    typeAya(w, "300");
    EXPECT_EQ(w.ayaList()->lineEdit()->text(), QStringLiteral("286"));
    typeAya(w, "0");
    EXPECT_EQ(w.ayaList()->lineEdit()->text(), QStringLiteral("1"));
    // The introduction, and back.
    w.toggleIntroduction();
    EXPECT_TRUE(w.introductionShown());
    EXPECT_TRUE(w.shownText().contains(QStringLiteral("Saheeh International")));
    // A step to another aya also leaves the introduction, so there is no need to switch it off
    // first.
    w.nextAya();
    EXPECT_FALSE(w.introductionShown());
}

TEST_F(TafseerWindow, CopiesTheBracketedAyaAndTheText)
{
    open(shell::defaultSettings());
    frame->command(cmd::Tafseer);
    CTafseerDlg& w = window();
    w.ShowAya(112, 1);
    // Emptied first, so a text left by another test cannot pass for the copied one.
    QApplication::clipboard()->clear();
    w.copyText();
    // The clipboard has bare line feeds where shownText() has CR LF. The comparison is made in
    // UTF-8 so that a failure prints readable text.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              ("[" + quranText(112, 1) + " (1) ]\nSura Al-Ikhlas (The Sincerity), Aya 1\nSay, \"He is Allah, [who is] One").toStdString());
}

TEST_F(TafseerWindow, ChoosesAnotherTafseerRightToLeft)
{
    open(shell::defaultSettings());
    frame->command(cmd::Tafseer);
    CTafseerDlg& w = window();
    // findText gives -1 for a name that is not in the list, which the next line catches.
    const int urdu = w.tafseerList()->findText(QStringLiteral("أبو الأعلى المودودي (أردو)"));
    ASSERT_GE(urdu, 0);
    // The number stored with the item is handed over, not its row in the list.
    w.chooseTafseer(w.tafseerList()->itemData(urdu).toInt());
    EXPECT_EQ(w.textPane().direction(), CTafseerView::kArabic);
    EXPECT_EQ(w.textPane().textBox()->layoutDirection(), Qt::RightToLeft);
    // The Qur'an text in brackets stays in front whichever tafseer is chosen.
    EXPECT_TRUE(w.shownText().startsWith("[" + quranText(1, 1)));
}

TEST_F(TafseerWindow, TheTextsBarStandsLeftForArabicAndRightForLatin)
{
    open(shell::defaultSettings());
    frame->command(cmd::Tafseer);
    CTafseerDlg& w = window();
    // A long text, so that the box has more lines than it can show; the checks below need it to
    // scroll.
    w.ShowAya(2, 255);
    settle();
    CMskEdit* box = w.textPane().textBox();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), QStringLiteral("نص التفسير"));
    // Each layout: the bar's side, where the text is laid out, and the thumb
    // following the box to the text's end.
    struct Case {
        const char* tafseer; // a catalogue name, or null for the English one shown first
        bool left;
        const char* screen;
    };
    // The third row goes back to a Latin text after the Arabic one, so the bar is moved both ways
    // in the same box.
    const Case cases[] = {
        {nullptr, false, "tafseer-textbox-latin.png"},
        {"أبو الأعلى المودودي (أردو)", true, "tafseer-textbox-arabic.png"},
        {"صحيح إنترناشونال (إنكليزي)", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        if (c.tafseer) {
            const int entry = w.tafseerList()->findText(QString::fromUtf8(c.tafseer));
            ASSERT_GE(entry, 0);
            w.chooseTafseer(w.tafseerList()->itemData(entry).toInt());
        }
        ASSERT_TRUE(box->attached());
        EXPECT_EQ(box->leftSide(), c.left);
        // On the left the bar starts at 0, on the right at the box's width less its own.
        EXPECT_EQ(box->body()->x(), c.left ? 0 : box->width() - CMskEdit::kBarWidth);
        // The text keeps clear of the bar on the bar's side only; on the other side it reaches the
        // edge of the box.
        EXPECT_EQ(box->formattingRect(), box->rect().adjusted(c.left ? CMskEdit::kTextInset : 0, 0,
                                                               c.left ? 0 : -CMskEdit::kTextInset, 0));
        ASSERT_TRUE(box->scrollable());
        box->Scroll(3);
        ASSERT_TRUE(box->body()->thumb());
        EXPECT_EQ(box->body()->firstLine(), 3);
        EXPECT_GT(box->body()->thumb()->y(), 1);
        if (c.screen)
            saveScreen(w, c.screen);
        // The key goes to the box, which takes the focus as it would from a user.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        // At the end the last line stands at the bottom. With 40 lines and 10 in view, for
        // example, the first one shown would be 30.
        EXPECT_EQ(box->body()->firstLine(), box->totalLines() - box->visibleLines());
        // The thumb may end up to four pixels short of the bar's foot.
        EXPECT_GE(box->body()->thumb()->geometry().bottom(), box->body()->height() - 4);
    }
}

TEST_F(TafseerWindow, BookmarksSurviveARestart)
{
    {
        // The store and the frame of the first run live in this block only. The second run has its
        // own store and knows nothing but what was saved.
        shell::AppSettings store;
        ASSERT_EQ(store.LoadSettings(), QSettings::NoError);
        open(store.values());
        frame->command(cmd::Tafseer);
        CTafseerDlg& w = window();
        w.ShowAya(2, 255);
        w.addBookmark();
        w.chooseSura(35);
        w.addBookmark(); // on a sura's header: aya 0
        // The menu lists the newest mark first, so the one on aya 255, made first, is the last
        // action.
        EXPECT_EQ(w.bookmarkMenu()->actions().last()->text(),
                  QStringLiteral("صحيح إنترناشونال (إنكليزي):سورة %1 ، آية 255").arg(frame->tables().suraName(1)));
        // The window is closed before the settings are taken from the frame, so the bookmarks have
        // to outlive their window.
        w.close();
        QApplication::processEvents();
        ASSERT_EQ(store.SaveSettings(frame->currentSettings()), QSettings::NoError);
        // The first frame is destroyed before its store goes and before the second run begins.
        frame.reset();
    }
    shell::AppSettings store;
    ASSERT_EQ(store.LoadSettings(), QSettings::NoError);
    open(store.values());
    frame->command(cmd::Tafseer);
    CTafseerDlg& w = window();
    ASSERT_EQ(w.bookmarks().items().size(), 2u);
    const QList<QAction*> actions = w.bookmarkMenu()->actions();
    ASSERT_EQ(actions.size(), 4); // mark, separator, the two bookmarks
    EXPECT_TRUE(actions[2]->text().endsWith(QStringLiteral("آية 0")));
    EXPECT_TRUE(actions[3]->text().endsWith(QStringLiteral("آية 255")));
    // Goes to another place first, so that the bookmark's jump can be seen.
    w.ShowAya(1, 1);
    actions[3]->trigger();
    EXPECT_EQ(std::pair(w.sura(), w.firstAya()), std::pair(2, 255));
    actions[2]->trigger();
    // The mark was made on list row 35, which is sura 36. With aya 0 it brings back the header,
    // not a text.
    EXPECT_EQ(w.sura(), 36);
    EXPECT_EQ(w.ayaList()->lineEdit()->text(), CTafseerDlg::kNoAya);
}

TEST_F(TafseerWindow, TheFontDialogChangesTheTextsFontAndColours)
{
    open(shell::defaultSettings());
    frame->command(cmd::Tafseer);
    CTafseerDlg& w = window();
    // The style before any choice: black on a light yellow, which the dialog must start from.
    const TafseerStyle before = w.textPane().GetStyle();
    EXPECT_EQ(before.background, QColor(255, 255, 230));
    EXPECT_EQ(before.text, QColor(Qt::black));
    // The dialog is not run; the test sets its controls and reads the style from them.
    CMyFontDialog dialog(before, QFontDatabase::Latin, &w);
    // Both lists offer the fourteen colours and start on the current ones.
    ASSERT_EQ(dialog.textColours()->count(), 14);
    EXPECT_EQ(dialog.textColours()->colour(), before.text);
    EXPECT_EQ(dialog.backgroundColours()->colour(), before.background);
    // Picks rows of the list; the expected colours below tie the order of the fourteen entries
    // down.
    dialog.textColours()->setCurrentIndex(6);        // blue
    dialog.backgroundColours()->setCurrentIndex(9);  // light cyan
    dialog.sizeBox()->setValue(20);
    const TafseerStyle chosen = dialog.style();
    EXPECT_EQ(chosen.text, QColor(0, 0, 255));
    EXPECT_EQ(chosen.background, QColor(200, 255, 255));
    EXPECT_EQ(chosen.pointSize, 20);
    // The chosen style goes in with a move to another aya, while kKeepTafseer leaves the tafseer
    // as it is.
    w.ShowAya(1, 2, CTafseerDlg::kKeepTafseer, chosen);
    const TafseerStyle after = w.textPane().GetStyle();
    EXPECT_EQ(after.text, chosen.text);
    EXPECT_EQ(after.background, chosen.background);
    EXPECT_EQ(after.font.pointSize(), 20);
    // The style must reach the box that draws the text, not only the pane's record of it.
    EXPECT_EQ(w.textPane().textBox()->palette().color(QPalette::Base), QColor(200, 255, 255));
    // The window's position carries the style too.
    EXPECT_EQ(w.GetPosition().style.text, chosen.text);
}

// A data folder of the compiled data with a tafseer file of ours in place
// of the catalogue's first entry.
class MadeTafseer : public TafseerWindow {
protected:
    void SetUp() override
    {
        // Copies the compiled files, since the windows also need the Qur'an text and the other
        // data beside the tafseer.
        for (const QString& name : QDir(kData).entryList(QDir::Files))
            QFile::copy(kData + "/" + name, folder.filePath(name));
        QFile::remove(folder.filePath(QString::fromLatin1(writers::kTafseerCatalogueFile)));
        // The catalogue offers this entry alone, written right to left with kind 0, so the window
        // opens on it without being told.
        const std::string catalogue = writers::tafseerCatalogue({{0, "made.bin", 0, false, "مصنوع", "a test file"}});
        writers::writeFile(folder.filePath(QString::fromLatin1(writers::kTafseerCatalogueFile)).toStdString(),
                           std::vector<std::uint8_t>(catalogue.begin(), catalogue.end()));
    }

    // To be called before open(): the catalogue leaves out entries whose file is not present.
    void write(const std::vector<std::uint8_t>& bytes)
    {
        writers::writeFile(folder.filePath(QStringLiteral("made.bin")).toStdString(), bytes);
    }

    // A folder for each test, removed with the fixture, so one test's damaged file does not reach
    // the next.
    QTemporaryDir folder;
};

TEST_F(MadeTafseer, AnAyaOfAGroupShowsTheGroupInOneBracket)
{
    write(writers::tafseerFile(fixtureTafseer()));
    open(shell::defaultSettings(), folder.path());
    frame->command(cmd::Tafseer);
    CTafseerDlg& w = window();
    w.ShowAya(2, 6);
    // The Qur'an text comes from the compiled file, one aya after the other with its number, while
    // the title and "2:6" come from the made file.
    EXPECT_EQ(w.shownText(), "[" + quranText(2, 6) + " (6) " + quranText(2, 7) + " (7) ]\r\n" +
                                 QStringLiteral("تفسير سورة %1 ، الآيات 6-7\r\n2:6").arg(frame->tables().suraName(1)));
    // Only aya 6 was asked for, but the window takes over the group's whole range.
    EXPECT_EQ(std::pair(w.firstAya(), w.lastAya()), std::pair(6, 7));
    EXPECT_EQ(w.textPane().direction(), CTafseerView::kArabic);
}

TEST_F(MadeTafseer, ADamagedFileShowsANoticeInsteadOfText)
{
    std::vector<std::uint8_t> bytes = writers::tafseerFile(fixtureTafseer());
    // Half the file is gone, so the reader's check of the sections must refuse it.
    bytes.resize(bytes.size() / 2);
    write(bytes);
    open(shell::defaultSettings(), folder.path());
    frame->command(cmd::Tafseer);
    CTafseerDlg& w = window();
    w.ShowAya(2, 255);
    // shownText() holds tafseer text only, so it is empty; the notice is found in the pane's own
    // text.
    EXPECT_TRUE(w.shownText().isEmpty());
    const QString notice = w.textPane().text();
    EXPECT_TRUE(notice.startsWith(QStringLiteral("تعذر عرض التفسير: "))) << notice.toStdString();
    // The notice passes on the reader's reason, which begins with the path and so names the file.
    EXPECT_TRUE(notice.contains(QStringLiteral("made.bin")));
    // The notice has to stay on one line.
    EXPECT_FALSE(notice.contains(QLatin1Char('\n')));
}

} // namespace
