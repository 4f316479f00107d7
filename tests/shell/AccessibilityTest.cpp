// The reader as assistive technology sees it, on the compiled data: every
// visible control of every window has a name and a role that says what it
// is; Tab runs right to left along a row; the page view's text is the ayas
// of the pages shown and its value the aya selected; the keys of the
// common commands run them. The accessible trees of the main frame and the
// go-to dialog are written to screens/ as a screen reader would list them.

#include "FrameTest.h"
#include "commands/CommandTable.h"
#include "books/BooksView.h"
#include "books/HelpDlg.h"
#include "marks/CMarksDlg.h"
#include "marks/MarkButton.h"
#include "memorisation/TahfeedDlg.h"
#include "navigation/GotoJuzuHezebDlg.h"
#include "navigation/GotoSoraAyaDlg.h"
#include "navigation/IndexDialog.h"
#include "search/SearchDialog.h"
#include "navigation/GotoPageDlg.h"
#include "navigation/NavigationTarget.h"
#include "shell/Accessibility.h"
#include "shell/AppSettings.h"
#include "shell/IntroScreen.h"
#include "shell/Splash.h"
#include "skins/FlatButton.h"
#include "support/SyntheticReciter.h"
#include "tafseer/TafseerDlg.h"
#include "tafseer/TafseerReader.h"

#include "qalora/Qalora.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Gives a failure enough to find the widget by: class and object name, the same of its parent ("-"
// when it has none), and the place on the screen for widgets that have no name.
QString describe(const QWidget* w)
{
    const QWidget* up = w->parentWidget();
    return QString::fromLatin1(w->metaObject()->className()) + u'/' + w->objectName() + QStringLiteral(" in ") +
           (up ? QString::fromLatin1(up->metaObject()->className()) + u'/' + up->objectName() : QStringLiteral("-")) +
           QStringLiteral(" at %1,%2").arg(w->mapToGlobal(QPoint(0, 0)).x()).arg(w->mapToGlobal(QPoint(0, 0)).y());
}

// What takes the keyboard or the pointer's clicks.
bool isControl(const QWidget* w)
{
    // Buttons, sliders and combo boxes count even when they refuse the focus, because the pointer
    // still works them.
    return w->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QComboBox*>(w);
}

// The roles of the program's drawn windows, which need a name as well.
bool drawnRole(QAccessible::Role role)
{
    // Such a window needs a name although it may take neither focus nor clicks, as a reader
    // announces it on the way to what is inside.
    return role == QAccessible::Document || role == QAccessible::Graphic || role == QAccessible::ToolBar ||
           role == QAccessible::Dialog || role == QAccessible::Window;
}

// The bars of a list or text area, which the area stands for.
bool areaBar(const QWidget* w)
{
    // Qt puts the bars of a scroll area into inner containers whose object names begin this way,
    // so the parent's name tells them from a bar that stands on its own.
    return qobject_cast<const QScrollBar*>(w) && w->parentWidget() &&
           w->parentWidget()->objectName().startsWith(QLatin1String("qt_scrollarea"));
}

// Goes down the accessible tree and adds a line to `problems` for each fault found, so that one
// run reports them together. A child passed over takes its whole subtree with it: hidden widgets,
// and separate windows, which are checked when they are themselves the window walked.
void walk(QAccessibleInterface* iface, QStringList& problems)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        auto* w = child ? qobject_cast<QWidget*>(child->object()) : nullptr;
        // The rows of lists and menus are named by their items.
        if (!w || !w->isVisible() || w->isWindow() || areaBar(w))
            continue;
        const QAccessible::Role role = child->role();
        if ((isControl(w) || drawnRole(role)) && child->text(QAccessible::Name).trimmed().isEmpty())
            problems << QStringLiteral("no name: ") + describe(w);
        // Client is what Qt gives a plain widget by default, so a control with that role has had
        // none chosen for it and says nothing useful to a reader.
        if (isControl(w) && (role == QAccessible::NoRole || role == QAccessible::Client))
            problems << QStringLiteral("no role: ") + describe(w);
        // A combo box is one control; its field and list are its own.
        if (!qobject_cast<QComboBox*>(w))
            walk(child, problems);
    }
}

// The widgets that Tab reaches in `window`, in order, once round.
std::vector<QWidget*> tabChain(QWidget* window)
{
    std::vector<QWidget*> chain;
    // Qt's focus chain is a ring through the window itself, so the walk ends when it comes back to
    // its start.
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        bool insideCombo = false;
        // A combo box may hold an editable field and a list of its own; these are left out and the
        // box counts as one stop.
        for (QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget())
            insideCombo = insideCombo || qobject_cast<QComboBox*>(up);
        // The chain also holds what Tab skips, such as hidden and disabled widgets and those that
        // take focus by click alone, so the same conditions are applied here.
        if (w->window() == window && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !insideCombo)
            chain.push_back(w);
        // A bound, so that a broken chain that doesn't return to the window fails a test instead
        // of hanging it.
        if (chain.size() > 500)
            break;
    }
    return chain;
}

// Each step of Tab between two controls side by side in one row goes to
// the left.
QStringList tabOrderProblems(QWidget* window)
{
    QStringList problems;
    const std::vector<QWidget*> chain = tabChain(window);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        // Both rectangles are put into the window's coordinates, since neighbours in the chain may
        // have different parents.
        const QRect a(chain[i - 1]->mapTo(window, QPoint(0, 0)), chain[i - 1]->size());
        const QRect b(chain[i]->mapTo(window, QPoint(0, 0)), chain[i]->size());
        // Two controls share a row when they overlap by more than half the height of the lower
        // one. With heights of 20, tops at 10 and 14 overlap by 29 - 14 = 15, which is over 10;
        // tops at 10 and 22 overlap by 7 and are two rows.
        const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
        const bool sameRow = overlap > std::min(a.height(), b.height()) / 2;
        // Side by side, not one over the other (a strip over the page).
        const bool apart = a.left() > b.right() || b.left() > a.right();
        // Only a step to the right within a row is a fault; going down to the next row may jump
        // back to the right edge, as reading does.
        if (sameRow && apart && b.left() > a.right())
            problems << QStringLiteral("Tab goes right: %1 -> %2").arg(describe(chain[i - 1]), describe(chain[i]));
    }
    return problems;
}

// Gives an empty list when nothing is wrong, so callers join it and compare with "", which prints
// the faults when there are some. Without an accessible interface there is nothing to walk, and
// that alone is reported.
QStringList problemsOf(QWidget* window)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
    if (!iface)
        return {QStringLiteral("no interface: ") + describe(window)};
    QStringList problems;
    if (iface->text(QAccessible::Name).trimmed().isEmpty())
        problems << QStringLiteral("no name: ") + describe(window);
    walk(iface, problems);
    // The Tab order is looked at for real windows only; a panel within the frame is part of the
    // frame's own chain.
    if (window->isWindow())
        problems += tabOrderProblems(window);
    return problems;
}

// The tree below `iface` as a screen reader lists it: role, name, value.
void listTree(QAccessibleInterface* iface, int depth, QString& out)
{
    // A part drawn by its window has no widget of its own, so `w` is null for it and it is listed;
    // only a widget known to be hidden is left out, with what is below it.
    auto* w = qobject_cast<QWidget*>(iface->object());
    if (w && !w->isVisible())
        return;
    const QString value = iface->text(QAccessible::Value);
    // Two spaces of indent a level. The value is cut to 120 characters, since that of a page is a
    // whole aya; a check on the written tree must compare less than that.
    out += QString(depth * 2, u' ') + QString::fromLatin1(qAccessibleRoleString(iface->role())) + QStringLiteral(" «") +
           iface->text(QAccessible::Name) + QStringLiteral("»") +
           (value.isEmpty() ? QString() : QStringLiteral(" = ") + value.left(120)) + u'\n';
    // The rows of lists are not listed: a reader reads them as it moves.
    if (iface->role() == QAccessible::List || iface->role() == QAccessible::Table || iface->role() == QAccessible::ComboBox)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i))
            listTree(child, depth + 1, out);
}

// Runs `open`, and `inside` in the first modal window that it opens,
// which is closed after; whether one opened.
bool inModal(const std::function<void()>& open, const std::function<void(QWidget&)>& inside)
{
    // `open` is expected to block until its window closes, which is why the window is met from a
    // timer inside its event loop. No events are run after `open` returns, so a command that opens
    // nothing gives false.
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // Nothing modal yet means wait for the next tick.
        if (!modal || seen)
            return;
        // Set, and the timer stopped, before `inside` runs: `inside` may handle events or open a
        // modal window of its own, and a further tick would then call it again.
        seen = true;
        poll.stop();
        inside(*modal);
        // reject() ends a dialog's loop as Cancel does, so changes made inside are not accepted;
        // other windows are just closed.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    poll.start();
    open();
    return seen;
}

class Accessibility : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // Done before the frame is shown, because Qt keeps the interface it first makes for an
        // object, and one made too early would stay.
        shell::installAccessibility();
        showFrame(frame, shell::defaultSettings(), QStringLiteral(QINDAR_DATA_DIR), skins);
    }

    PageView& view() { return frame->pageView(); }

    // Asked for anew by each caller, because a test may have replaced the frame; null when the
    // view has no interface or gives no text.
    QAccessibleTextInterface* pageText()
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&view());
        return iface ? iface->textInterface() : nullptr;
    }

    // What the plain text file holds for an aya, read on its own.
    QString plainText(int sura, int aya)
    {
        // Opened on first use, so tests that compare no text don't pay for it, and kept for the
        // later calls of the same test.
        if (!reader) {
            reader = std::make_unique<CTafseerReader>(frame->tables());
            reader->Open(QStringLiteral(QINDAR_DATA_DIR "/Quran output.bin"), CTafseerReader::kIbnKatheer);
        }
        // GetAyaText fills these two, but only its text is used here. An aya that can't be read
        // becomes an empty string, which then shows up as a difference in the comparison.
        int first = 0;
        int last = 0;
        return reader->GetAyaText(sura, aya, first, last, true).value_or(QString()).trimmed();
    }

    // A line as the reader hears it: the sura by name, the aya, its text.
    QString heardLine(int sura, int aya)
    {
        // The tables count suras from 0 and the ayas here are numbered from 1, hence the step down
        // for the name.
        return QStringLiteral("سورة %1، الآية %2: %3").arg(frame->tables().suraName(sura - 1)).arg(aya).arg(plainText(sura, aya));
    }

    // The lines of every aya of the Qur'an that begins on `page`, found by
    // looking up each aya's page.
    QStringList linesOfPage(int page)
    {
        // Visits the ayas of the whole Qur'an in their order, so the lines come out in reading
        // order. An aya that runs over a page's end belongs to the page on which it begins.
        QStringList lines;
        for (int sura = 1; sura <= QuranTables::kSuras; ++sura)
            for (int aya = 1; aya <= frame->tables().suraRecord(sura - 1).ayas; ++aya) {
                short at = 0;
                short line = 0;
                Qalora::getIyaInfo(static_cast<short>(sura), static_cast<short>(aya), &at, &line);
                if (at == page)
                    lines << heardLine(sura, aya);
            }
        return lines;
    }

    // Settles after the move, so that the page is in place before a caller reads its text or
    // starts counting signals.
    void goToPage(int page)
    {
        view().Move(NavigationTarget{positionOfPage(frame->tables(), page), std::nullopt});
        settle();
    }

    std::unique_ptr<CTafseerReader> reader;
};

// The windows of the reader, each as a way to open it and walk it.
struct WindowCase {
    const char* name;
    // For a book's row the command runs after the book is opened, so the same Search command gives
    // a different window there.
    int command;    // run from the frame in the Qur'an mode
    int bookMode;   // the book opened first (0: none)
    // A modal window blocks the command and has to be examined from inside it through inModal; the
    // others are examined in the frame's own tree after the command returns.
    bool modal;
};

TEST_F(Accessibility, EveryVisibleControlOfEveryWindowHasANameAndARole)
{
    // Add a row for a new window. The order of the rows doesn't matter, as each pass ends by going
    // back to the Qur'an.
    const WindowCase windows[] = {
        {"index", cmd::Index, 0, true},
        {"go to page", cmd::GoToPage, 0, true},
        {"go to sura and aya", cmd::GoToSuraAya, 0, true},
        {"go to juz and hizb", cmd::GoToJuzHizb, 0, true},
        {"search", cmd::Search, 0, true},
        {"marks options", cmd::TajweedOptions, 0, true},
        {"reading options", cmd::ReaderOptions, 0, true},
        {"view options", cmd::ViewOptions, 0, true},
        {"print confirm", cmd::Print, 0, true},
        {"about", cmd::About, 0, true},
        {"help", cmd::HelpManual, 0, true},
        {"book search", cmd::Search, cmd::TajweedBook, true},
        {"tafseer", cmd::Tafseer, 0, false},
        {"memorisation", cmd::Memorise, 0, false},
        {"curriculum chooser", cmd::MinistryBooks, 0, false},
    };
    // The bare frame comes first, so that its own faults are not put down to one of the windows
    // opened later.
    EXPECT_EQ(problemsOf(frame.get()).join(u'\n').toStdString(), "") << "the main frame in the Qur'an";
    for (const WindowCase& w : windows) {
        SCOPED_TRACE(w.name);
        if (w.bookMode != 0)
            frame->command(w.bookMode);
        settle();
        if (w.modal) {
            QStringList problems;
            // The faults are collected while the window is open and compared after it has closed.
            // EXPECT_TRUE matters as well: if no window opened, the list would be empty and look
            // like success.
            EXPECT_TRUE(inModal([&] { frame->command(w.command); }, [&](QWidget& d) { problems = problemsOf(&d); }));
            EXPECT_EQ(problems.join(u'\n').toStdString(), "");
        } else {
            frame->command(w.command);
            settle();
            // These windows are reached as part of the frame, so the walk covers the frame again
            // together with what the command added.
            EXPECT_EQ(problemsOf(frame.get()).join(u'\n').toStdString(), "") << "the frame with the window open";
        }
        // Returns to the Qur'an so that the next command starts from the same state.
        frame->command(cmd::Quran);
        settle();
    }
    frame->command(cmd::TajweedBook);
    settle();
    EXPECT_EQ(problemsOf(frame.get()).join(u'\n').toStdString(), "") << "the main frame on a book";
}

TEST_F(Accessibility, TheDrawnWindowsHaveRolesThatSayWhatTheyAre)
{
    // Both windows must be open before the table below is built, since it takes pointers to them;
    // the assertions stop the test if either did not open.
    frame->command(cmd::Tafseer);
    frame->command(cmd::Memorise);
    settle();
    ASSERT_FALSE(frame->tafseerWindows().empty());
    ASSERT_NE(frame->memorisationPanel(), nullptr);
    const std::pair<QWidget*, QAccessible::Role> windows[] = {
        {frame.get(), QAccessible::Window},
        {&view(), QAccessible::Document},
        {&frame->booksView(), QAccessible::Document},
        {frame->marksBar(), QAccessible::ToolBar},
        {frame->tafseerWindows().front(), QAccessible::Dialog},
        {frame->memorisationPanel(), QAccessible::Dialog},
    };
    for (const auto& [window, role] : windows) {
        // The interface is asked for directly and not found by walking, so a view that is not
        // showing, like the books' here, can be checked too.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), role) << describe(window).toStdString();
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << describe(window).toStdString();
    }
}

TEST_F(Accessibility, TheSearchResultsAndAMarksDescriptionToo)
{
    QStringList results;
    // Two modal windows, one inside the other: the search dialog's callback types the text and
    // presses search, and a second inModal waits for the results that open on top. The inner one
    // closes first, and then the dialog.
    const bool searched = inModal([&] { frame->command(cmd::Search); }, [&](QWidget& search) {
        search.findChild<QLineEdit*>(QStringLiteral("text"))->setText(QStringLiteral("الرحمن"));
        EXPECT_TRUE(inModal([&] { search.findChild<QAbstractButton*>(QStringLiteral("search"))->click(); },
                            [&](QWidget& list) { results = problemsOf(&list); }));
    });
    EXPECT_TRUE(searched);
    // Would also hold if no results had opened, which is why the result of the inner call is
    // checked too.
    EXPECT_EQ(results.join(u'\n').toStdString(), "");

    frame->command(cmd::WidePage);
    settle();
    QStringList description;
    // Read after the change of layout, so that the buttons are those of the bar then shown.
    ASSERT_NE(frame->marksBar(), nullptr);
    const auto buttons = frame->marksBar()->findChildren<QAbstractButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    // Pressing a mark's button opens its description as a modal window, so the click doesn't
    // return until inModal has closed it.
    EXPECT_TRUE(inModal([&] { buttons.front()->click(); }, [&](QWidget& d) { description = problemsOf(&d); }));
    EXPECT_EQ(description.join(u'\n').toStdString(), "");
}

TEST_F(Accessibility, AMarksOptionsToggleTellsWhetherItIsOn)
{
    EXPECT_TRUE(inModal([&] { frame->command(cmd::TajweedOptions); }, [&](QWidget& d) {
        const auto toggles = d.findChildren<MarkButton*>();
        // Guards against an empty pass: with no toggles the loop below would check nothing and
        // succeed.
        ASSERT_FALSE(toggles.isEmpty());
        for (MarkButton* t : toggles) {
            // One interface serves the whole pass; state() is asked again after the click, so the
            // second check sees the new value and not a stored one.
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(t);
            const bool was = t->isOn();
            EXPECT_TRUE(iface->state().checkable);
            EXPECT_EQ(bool(iface->state().checked), was) << t->text().toStdString();
            // The toggles are left turned, which is harmless because inModal then rejects the
            // dialog.
            t->click();
            EXPECT_EQ(t->isOn(), !was) << "a click turns it";
            EXPECT_EQ(bool(iface->state().checked), !was) << "and the reader hears it";
        }
    }));
}

// The pages shown, and the ayas that the reader hears from them.
struct PageCase {
    PageView::Layout layout;
    // The page asked for, which in the full layout may be either one of the pair.
    int page;
    std::vector<int> pages; // the pages whose ayas it reads, in order
};

TEST_F(Accessibility, ThePageViewsTextIsTheAyasOfThePagesShownInOrder)
{
    // Both layouts and both ends of the book: 604 is the last page, and in the full layout pages
    // go in pairs that begin with an odd one, so 2 shows 1 and 2, and 301 shows 301 and 302.
    const PageCase cases[] = {
        {PageView::Wide, 50, {50}},
        {PageView::Wide, 604, {604}},
        {PageView::Full, 2, {1, 2}},
        {PageView::Full, 301, {301, 302}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.page);
        frame->command(c.layout == PageView::Wide ? cmd::WidePage : cmd::FullPage);
        goToPage(c.page);
        // Built by looking up each aya's page in the index and its text in the text file, so a
        // fault in the view's own text can't hide in the expected value.
        QStringList expected;
        for (int page : c.pages)
            expected += linesOfPage(page);
        ASSERT_FALSE(expected.isEmpty());
        QAccessibleTextInterface* text = pageText();
        ASSERT_NE(text, nullptr);
        // Each aya is one line of the text, so splitting at line breaks gives the ayas back, and
        // comparing lists checks their number and order as well.
        EXPECT_EQ(text->text(0, text->characterCount()).split(u'\n'), expected);
        if (c.layout == PageView::Full) {
            // The facing pair's page label is heard with what it numbers.
            QString tree;
            listTree(QAccessible::queryAccessibleInterface(&view()), 0, tree);
            EXPECT_TRUE(tree.contains(QStringLiteral("StaticText «الصفحة %1»").arg(c.pages.front())))
                << tree.toStdString();
        }
    }
}

// The paragraphs that the book compiler wrote for a page of a book (the
// narration's source), without the quotations of the Qur'an.
QStringList paragraphsOf(const char* book, int page)
{
    // A line of the source holds three fields parted by tabs; the first is the page and the third
    // the paragraph.
    QFile file(QStringLiteral(QINDAR_NARRATION_DIR "/%1.txt").arg(QString::fromLatin1(book)));
    // A file that can't be opened gives an empty list, which the caller's ASSERT_FALSE turns into
    // a failure.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList paragraphs;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QStringList fields = line.split(u'\t');
        // toInt() gives 0 for a field that isn't a number, so such a line matches no page from 1
        // up. The text is then reduced to single spaces, the form in which the view's lines are
        // compared.
        if (fields.size() == 3 && fields[0].toInt() == page)
            paragraphs << fields[2].simplified();
    }
    return paragraphs;
}

TEST_F(Accessibility, ABookPagesTextIsItsParagraphsInOrder)
{
    frame->command(cmd::TajweedBook);
    settle();
    for (int page : {4, 6}) {
        SCOPED_TRACE(page);
        // The test stops if the book can't show the page, as the text read next would belong to
        // another one.
        ASSERT_TRUE(frame->booksView().GoToPage(page, true));
        settle();
        const QStringList paragraphs = paragraphsOf("tajweed", page);
        ASSERT_FALSE(paragraphs.isEmpty());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&frame->booksView());
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Document);
        QAccessibleTextInterface* text = iface->textInterface();
        ASSERT_NE(text, nullptr);
        const QStringList lines = text->text(0, text->characterCount()).split(u'\n');
        // Each paragraph is a line of the page, in the book's order; the
        // quotations are lines between them.
        auto at = lines.begin();
        // Each search starts from the line found before it, so a paragraph that stands earlier
        // than its predecessor is not found and the order is checked along with the text.
        for (const QString& paragraph : paragraphs) {
            at = std::find(at, lines.end(), paragraph);
            EXPECT_NE(at, lines.end()) << paragraph.toStdString();
            // Nothing can be found from the end of the lines, so going on would only report the
            // remaining paragraphs as well.
            if (at == lines.end())
                break;
        }
    }
}

TEST_F(Accessibility, TheOneAyaLayoutReadsItsAya)
{
    frame->command(cmd::OneAya);
    // Indexes count from 0, so sura 1 and aya 254 mean 2:255; page and juz stay at -1, which
    // leaves the place to the sura and aya.
    view().Move(NavigationTarget{ViewPosition{.suraIndex = 1, .page = -1, .juzIndex = -1, .ayaIndex = 254}, std::nullopt});
    settle();
    QAccessibleTextInterface* text = pageText();
    ASSERT_NE(text, nullptr);
    // A single aya is the whole text, so it is compared as it stands, with no line break at the
    // end.
    EXPECT_EQ(text->text(0, text->characterCount()), heardLine(2, 255));
}

TEST_F(Accessibility, TheSelectedAyaIsTheValueAndEachChangeIsTold)
{
    frame->command(cmd::WidePage);
    goToPage(3);
    // Attached after the move to page 3, so that the signals of that move are not counted.
    QSignalSpy textTold(&view(), &PageView::accessibleTextChanged);
    QSignalSpy ayaTold(&view(), &PageView::accessibleAyaChanged);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&view());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Value), QString()) << "no aya is selected";

    // First and last are the same id, which selects one aya. The update and settle() that follow
    // let the view take the selection over before it is read.
    frame->selectRecitationAya(table().GetId(2, 6), table().GetId(2, 6));
    view().update();
    settle();
    EXPECT_EQ(iface->text(QAccessible::Value), heardLine(2, 6));
    EXPECT_TRUE(iface->text(QAccessible::Description).contains(QStringLiteral("سورة البقرة، الآية 6")));
    // One selection gives one signal; a second would make a screen reader say the aya twice.
    EXPECT_EQ(ayaTold.count(), 1) << "the selection was told once";
    EXPECT_EQ(textTold.count(), 0) << "the page stayed";

    frame->command(cmd::NextPage);
    settle();
    EXPECT_EQ(textTold.count(), 1) << "the page turn was told";
    // The same interface as before the page turn: its text is that of the page now shown.
    QAccessibleTextInterface* text = iface->textInterface();
    EXPECT_EQ(text->text(0, text->characterCount()), linesOfPage(4).join(u'\n'));
    // The count runs on from the selection: one for choosing 2:6 and one for losing it.
    EXPECT_EQ(ayaTold.count(), 2) << "turning the page cleared the selection";
    EXPECT_EQ(iface->text(QAccessible::Value), QString());
}

TEST_F(Accessibility, TabRunsRightToLeftInTheGoToAyaDialog)
{
    // Lives outside the callback because the dialog is closed by the time the order is checked, so
    // places are kept and not pointers.
    std::vector<int> buttons;
    EXPECT_TRUE(inModal([&] { frame->command(cmd::GoToSuraAya); }, [&](QWidget& d) {
        const std::vector<QWidget*> chain = tabChain(&d);
        ASSERT_FALSE(chain.empty());
        // Takes the right edge of each button, since buttons of different widths in a row that
        // reads from the right are lined up from that side.
        for (QWidget* w : chain)
            if (qobject_cast<QAbstractButton*>(w))
                buttons.push_back(w->mapTo(&d, QPoint(w->width(), 0)).x());
        // The focus as Tab moves it, from the first control to the second.
        chain.front()->setFocus();
        // One real key press shows that the chain computed by tabChain is the one Qt follows; the
        // rest of the order is then judged from the chain.
        QTest::keyClick(chain.front(), Qt::Key_Tab);
        ASSERT_GE(chain.size(), 2U);
        EXPECT_EQ(d.focusWidget(), chain[1]) << "Tab follows the chain";
        EXPECT_EQ(tabOrderProblems(&d).join(u'\n').toStdString(), "");
    }));
    // An ASSERT inside the callback leaves only the callback, so the number is checked out here; a
    // list of fewer than two would count as sorted whatever it held.
    ASSERT_GE(buttons.size(), 2U) << "a row of buttons";
    EXPECT_TRUE(std::ranges::is_sorted(buttons, std::greater<>())) << "the buttons from right to left";
}

TEST_F(Accessibility, TheIntroScreensChoicesAreButtonsThatTheKeyboardAndAReaderTake)
{
    // Shown without running its own loop, so the keys can be sent from here and the result read
    // afterwards.
    IntroScreen intro(skins);
    intro.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&intro));
    EXPECT_EQ(problemsOf(&intro).join(u'\n').toStdString(), "");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&intro);
    // The choices are drawn by the screen itself and are children in the accessible tree only; an
    // ASSERT, because the loop and the calls to child() below depend on the number.
    ASSERT_EQ(iface->childCount(), IntroScreen::kChoices);
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i) {
        EXPECT_EQ(iface->child(i)->role(), QAccessible::Button);
        // The index must lead back to the same child, or a reader would lose its place among the
        // choices.
        EXPECT_EQ(iface->indexOfChild(iface->child(i)), i);
        names << iface->child(i)->text(QAccessible::Name);
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("المصحف"), QStringLiteral("كتاب التجويد"), QStringLiteral("كتاب التحفيظ"),
                                  QStringLiteral("المنهج"), QStringLiteral("كتب الوزارة"), QStringLiteral("خروج")}));
    // Two steps down from the top, and Enter takes the second choice.
    QTest::keyClick(&intro, Qt::Key_Tab);
    // Tab enters the list at the first choice and Down goes on to the second, child 1, which must
    // also report itself as focused.
    QTest::keyClick(&intro, Qt::Key_Down);
    EXPECT_EQ(iface->focusChild(), iface->child(1));
    EXPECT_TRUE(iface->child(1)->state().focused);
    QDir().mkpath(QStringLiteral(QINDAR_SCREENS_DIR));
    // Cuts an area of 800 by 600 out of the screen, placed so that the first choice lies 590 to
    // the right of its corner and 215 below.
    EXPECT_TRUE(intro.grab(QRect(intro.choiceRect(0).topLeft() - QPoint(590, 215), QSize(800, 600)))
                    .save(QStringLiteral(QINDAR_SCREENS_DIR "/controls-intro-keyboard.png")));
    QTest::keyClick(&intro, Qt::Key_Return);
    EXPECT_EQ(intro.choice(), IntroScreen::TajweedBook);
    EXPECT_EQ(intro.result(), QDialog::Accepted);

    // Up from the top wraps to leaving; a reader's press takes a choice.
    IntroScreen second(skins);
    // A new screen, because the first has already closed with a choice.
    second.show();
    QTest::keyClick(&second, Qt::Key_Up);
    // With six choices the last has index 5, so one step up from the start goes round to it.
    EXPECT_EQ(second.keyboardChoice(), IntroScreen::kChoices - 1);
    QAccessibleInterface* choices = QAccessible::queryAccessibleInterface(&second);
    // Presses through the accessible action, with neither key nor pointer, as assistive technology
    // would; child 4 is the fifth name in the list above.
    choices->child(4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(second.choice(), IntroScreen::MinistryBooks);
}

TEST_F(Accessibility, TheSplashIsNamedAndTheArrowsRunAlongTheToolColumn)
{
    Splash splash(skins);
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    // The splash has no controls to look for, so what counts here is mostly the name of the window
    // itself.
    EXPECT_EQ(problemsOf(&splash).join(u'\n').toStdString(), "");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&splash)->role(), QAccessible::Window);

    // In the column, Left is the next button as the text runs, Right the one before.
    frame->button(cmd::Index)->setFocus();
    QTest::keyClick(frame->button(cmd::Index), Qt::Key_Left);
    // Asks the frame for its own focus widget and not the application's, because the splash may be
    // the active window at this point.
    EXPECT_EQ(frame->focusWidget(), frame->button(cmd::Search));
    QTest::keyClick(frame->button(cmd::Search), Qt::Key_Right);
    EXPECT_EQ(frame->focusWidget(), frame->button(cmd::Index));
}

// What a key in the frame opens: the modal window's class.
template <class Window>
bool is(const QWidget* w)
{
    // A template, so that the table of keys can hold a plain function pointer for each dialog
    // class.
    return dynamic_cast<const Window*>(w) != nullptr;
}

struct KeyCase {
    QKeyCombination keys;
    // Given the modal window that the key opened; tells whether it is of the expected class.
    bool (*opens)(const QWidget*);
    const char* name;
};

TEST_F(Accessibility, TheKeysOfTheCommonCommandsOpenTheirWindows)
{
    // Ctrl+G and Ctrl+Shift+G differ only in Shift, so a shortcut that ignored it would open the
    // wrong one of the two dialogs.
    const KeyCase cases[] = {
        {Qt::CTRL | Qt::Key_F, &is<CSearchDialog>, "search"},
        {Qt::CTRL | Qt::Key_G, &is<CGotoPageDlg>, "go to page"},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_G, &is<CGotoSoraAyaDlg>, "go to sura and aya"},
        {Qt::CTRL | Qt::Key_J, &is<CGotoJuzuHezebDlg>, "go to juz"},
        {Qt::CTRL | Qt::Key_I, &is<CIndexDialog>, "index"},
        {Qt::Key_F1, &is<CHelpDlg>, "help"},
    };
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Repeated for each key, since closing a dialog may leave the frame inactive for a moment
        // and shortcuts work only in the active window.
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        // The page has the focus at the start of each pass, as for a reader who is on the page and
        // not on a button.
        view().setFocus();
        bool opened = false;
        // The key press blocks while the dialog is open. inModal tells that some window opened,
        // and `opened` that it was the right one.
        EXPECT_TRUE(inModal([&] { QTest::keyClick(frame->focusWidget(), c.keys.key(), c.keys.keyboardModifiers()); },
                            [&](QWidget& d) { opened = c.opens(&d); }));
        EXPECT_TRUE(opened);
        settle();
    }
}

TEST_F(Accessibility, PageKeysTafseerAndEscapeFromThePage)
{
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    // Read before anything sets the focus, as this is about where it stands on opening.
    EXPECT_EQ(QApplication::focusWidget(), &view()) << "the page has the keyboard when the frame opens";
    // In this layout one page shows at a time, so a page key moves by one: 10 to 11 and back.
    frame->command(cmd::WidePage);
    goToPage(10);
    view().setFocus();
    QTest::keyClick(&view(), Qt::Key_PageDown);
    settle();
    EXPECT_EQ(view().currentPage(), 11);
    QTest::keyClick(&view(), Qt::Key_PageUp);
    settle();
    EXPECT_EQ(view().currentPage(), 10);

    QTest::keyClick(&view(), Qt::Key_T, Qt::ControlModifier);
    settle();
    EXPECT_EQ(frame->tafseerWindows().size(), 1U) << "Ctrl+T opened the tafseer";

    // Escape on the page stops; on a focused panel it stays the panel's.
    frame->command(cmd::Memorise);
    settle();
    ASSERT_NE(frame->memorisationPanel(), nullptr);
    // Opening the panel may have moved the focus, so it is put back on the page before Escape is
    // sent.
    view().setFocus();
    QTest::keyClick(&view(), Qt::Key_Escape);
    settle();
    EXPECT_NE(frame->memorisationPanel(), nullptr) << "Escape on the page is not the panel's";
}

TEST_F(Accessibility, SpacePlaysAndPausesAndEscapeStopsFromThePageButAFocusedButtonKeepsSpace)
{
    // Al-Fatiha by a reciter of tone bursts, one word a section.
    const QString reciter = home.filePath(QStringLiteral("fatiha"));
    std::vector<support::SyntheticAya> ayas;
    for (int aya = 1; aya <= 7; ++aya) {
        const auto ids = table().GetIdRange(1, aya, aya);
        // The range of ids takes in both ends, hence the + 1 to get the number of sections for the
        // aya.
        ayas.push_back(support::evenAya(1, aya, static_cast<int>(ids->last - ids->first + 1), 1, 400, 300));
    }
    support::makeSyntheticReciter(reciter.toStdString(), ayas);
    // The frame is opened a second time, now with the reciter's folder in its settings; the files
    // are made first so that they are there when it looks. view() asks for the current frame each
    // time, so it needs no change.
    shell::Settings settings = shell::defaultSettings();
    settings.reciterFolder501 = reciter.toStdString();
    showFrame(frame, settings, QStringLiteral(QINDAR_DATA_DIR), skins);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    // Chooses the aya with which the recitation is to start.
    frame->selectRecitationAya(table().GetId(1, 1), table().GetId(1, 1));

    view().setFocus();
    QTest::keyClick(&view(), Qt::Key_Space);
    // Starting takes time, so the state is waited for and not read at once; the second argument
    // bounds the wait.
    EXPECT_TRUE(waitUntil([&] { return frame->reciting(); }, 5)) << "Space on the page plays";
    // The recited aya is the page's value, and it follows the recitation.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&view());
    // Waits for 1:1 and then for 1:2, so both the first value and the step to the next aya are
    // seen while the player runs.
    EXPECT_TRUE(waitUntil([&] { return iface->text(QAccessible::Value) == heardLine(1, 1); }, 5));
    EXPECT_TRUE(iface->text(QAccessible::Description).startsWith(QStringLiteral("الآية المتلوة: سورة الفاتحة، الآية 1")));
    EXPECT_TRUE(waitUntil([&] { return iface->text(QAccessible::Value) == heardLine(1, 2); }, 10)) << "on to aya 2";
    QTest::keyClick(&view(), Qt::Key_Space);
    // Read straight after the key, with no wait: pausing takes effect at once.
    EXPECT_TRUE(frame->paused()) << "Space again pauses";
    QTest::keyClick(&view(), Qt::Key_Space);
    EXPECT_FALSE(frame->paused()) << "and resumes";
    QTest::keyClick(&view(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !frame->reciting(); }, 5)) << "Escape stops";

    // On a focused tool button Space presses the button, and plays nothing.
    CFlatButton* wide = frame->button(cmd::WidePage);
    // The tool column is disabled during recitation, and a disabled button can't take the focus,
    // so the test waits for it to come back.
    ASSERT_TRUE(waitUntil([&] { return wide->isEnabled(); }, 5)) << "the column comes back when the player stops";
    wide->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), wide);
    // The same key as before, but the focused button takes it: the layout changes to the wide page
    // and no recitation starts.
    QTest::keyClick(wide, Qt::Key_Space);
    settle();
    EXPECT_EQ(view().layout(), PageView::Wide);
    EXPECT_FALSE(frame->reciting());
}

TEST_F(Accessibility, TheTreesOfTheFrameAndADialogAreWrittenDown)
{
    frame->command(cmd::WidePage);
    goToPage(2);
    // An aya is selected so that the document's line in the tree has a value to show.
    frame->selectRecitationAya(table().GetId(2, 2), table().GetId(2, 2));
    view().update();
    settle();
    QString tree;
    listTree(QAccessible::queryAccessibleInterface(frame.get()), 0, tree);
    EXPECT_TRUE(inModal([&] { frame->command(cmd::GoToSuraAya); }, [&](QWidget& d) {
        // An empty line parts the frame's tree from the dialog's, which has to be listed while the
        // dialog is open.
        tree += u'\n';
        listTree(QAccessible::queryAccessibleInterface(&d), 0, tree);
    }));
    // The first 100 characters are enough to know the aya and stay below the 120 at which listTree
    // cuts a value.
    EXPECT_TRUE(tree.contains(QStringLiteral("Document «صفحة المصحف» = ") + heardLine(2, 2).left(100)));
    QDir().mkpath(QStringLiteral(QINDAR_SCREENS_DIR));
    QFile out(QStringLiteral(QINDAR_SCREENS_DIR "/access-tree.txt"));
    // Truncate drops the tree of an earlier run, so the file holds this run's alone.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(tree.toUtf8());
}

} // namespace
