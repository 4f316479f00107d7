// The search dialog and the results in the main frame on the compiled data,
// as a reader uses them: the scope rules of the lists, the special
// characters, a search of the whole Qur'an with its preview, a search with
// no hits, the previous results, going to a hit, saving and copying.

#include "commands/CommandTable.h"
#include "pageview/AyaView.h"
#include "pixkit/Pixkit.h"
#include "pixkit/StoredBlock.h"
#include "search/SearchDialog.h"
#include "search/SearchResultsDlg.h"
#include "search/SearchTexts.h"
#include "shell/AppSettings.h"
#include "shell/MainFrame.h"
#include "shell/TempHome.h"
#include "skins/CustomScrollBar.h"
#include "skins/SkinLibrary.h"
#include "skins/TriStateButton.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using search::Scope;

// Returns void because ASSERT_TRUE needs that; a picture that can't be saved fails the test but
// ends only this helper, and the caller runs on.
void saveScreen(QWidget& widget, const char* name)
{
    QDir().mkpath(QStringLiteral(QINDAR_SCREENS_DIR));
    ASSERT_TRUE(widget.grab().save(QStringLiteral(QINDAR_SCREENS_DIR "/%1").arg(QString::fromLatin1(name))));
}

// Needs at least one row, since the first becomes the current one, and rows that exist, since
// item() gives null beyond the list.
void selectRows(QListWidget* list, std::initializer_list<int> rows)
{
    list->clearSelection();
    for (int r : rows)
        list->item(r)->setSelected(true);
    // NoUpdate moves the current row without touching the selection; a plain setCurrentRow would
    // replace the rows just selected.
    list->setCurrentRow(*rows.begin(), QItemSelectionModel::NoUpdate);
}

class SearchDialogs : public TempHome {
protected:
    // The fonts are installed once for the suite, before the first test's frame is built, and
    // shared by the frames of all its tests.
    static void SetUpTestSuite()
    {
        fonts() = std::make_unique<CPixkit>();
        ASSERT_TRUE(fonts()->installFonts(QINDAR_DATA_DIR "/udf.udf", storedkind::kFontKind, storedkind::kFontPrefix));
    }
    static void TearDownTestSuite() { fonts().reset(); }

    // Builds a new frame for each test, so the search memory that one test fills is not seen by
    // the next.
    void SetUp() override
    {
        frame = std::make_unique<MainFrame>(shell::defaultSettings(), QStringLiteral(QINDAR_DATA_DIR), skins, 0);
        frame->resize(1280, 800);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        settle();
    }

    // The first round of events lets queued work reach the renderer, the wait lets the renderer
    // finish, and the second round delivers what it posted back. Checks on a drawn page or preview
    // come after this.
    void settle()
    {
        QApplication::processEvents();
        frame->renderer().waitUntilStopped();
        QApplication::processEvents();
    }

    // A new search of `text` over `request`'s scope, run to its end.
    std::unique_ptr<CSearchResultsDlg> results(const QString& text, search::SearchRequest request = {})
    {
        // The request is this function's own copy; text and flags are overwritten whatever the
        // caller put in them, so only the scope and its rows count.
        request.text = text;
        request.flags = 0x07;
        auto dialog = std::make_unique<CSearchResultsDlg>(*frame, &request, frame.get());
        dialog->show();
        waitForSearch(*dialog);
        return dialog;
    }

    // The search advances between events, so the wait has to run the event loop rather than sleep.
    // It gives up after 2000 rounds without failing, which leaves a search that hangs to the
    // checks of the caller.
    static void waitForSearch(CSearchResultsDlg& dialog)
    {
        for (int i = 0; i < 2000 && dialog.searching(); ++i)
            QTest::qWait(1);
        QApplication::processEvents();
    }

    // Declared before the frame, which is built with it, so that it is destroyed after the frame.
    SkinLibrary skins;
    std::unique_ptr<MainFrame> frame;

private:
    // A static inside a function, so that the suite's static set-up and tear-down reach the same
    // pointer; it is empty before the one and after the other.
    static std::unique_ptr<CPixkit>& fonts()
    {
        static std::unique_ptr<CPixkit> installed;
        return installed;
    }
};

TEST_F(SearchDialogs, OpensOnTheLastTextWithTheWholeQuranAndTheFirstSura)
{
    ASSERT_TRUE(cmd::enabled(cmd::Search, frame->commandState()));
    // Set before the dialog is built, because the field is expected to hold this text as soon as
    // the dialog shows.
    frame->searchMemory().lastText = QStringLiteral("الرحمن");
    CSearchDialog dialog(*frame, frame.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.textField()->text(), QStringLiteral("الرحمن"));
    EXPECT_EQ(dialog.scope(), Scope::WholeQuran);
    EXPECT_TRUE(dialog.scopeButton(Scope::WholeQuran)->isChecked());
    EXPECT_TRUE(dialog.suraList()->selectedItems().isEmpty());
    EXPECT_EQ(dialog.suraList()->count(), 114);
    // No sura is selected, yet the aya list is filled: it stands on the first sura, which has 7
    // ayas.
    EXPECT_EQ(dialog.ayaList()->count(), 7);
    EXPECT_TRUE(dialog.ignoreDiacritics()->isChecked());
    EXPECT_FALSE(dialog.partOfWord()->isChecked());
    EXPECT_FALSE(dialog.previousButton()->isEnabled());
    EXPECT_EQ(dialog.textField()->locale().language(), QLocale::Arabic);
    EXPECT_EQ(dialog.textField()->layoutDirection(), Qt::RightToLeft);
    saveScreen(dialog, "search-dialog.png");
    // The scope's radio buttons and the options' check boxes, close up.
    const QRect scope = dialog.scopeButton(Scope::WholeQuran)->parentWidget()->geometry();
    // geometry() is in the coordinates of a widget's parent while grab() takes the dialog's own,
    // so the joined rectangle is right as long as both groups sit directly in the dialog.
    const QRect options = dialog.partOfWord()->parentWidget()->geometry();
    QDir().mkpath(QStringLiteral(QINDAR_SCREENS_DIR));
    EXPECT_TRUE(dialog.grab(scope.united(options)).save(QStringLiteral(QINDAR_SCREENS_DIR "/search-options-skinned.png")));
}

TEST_F(SearchDialogs, TheSearchCommandOpensTheDialog)
{
    bool opened = false;
    // Queued before the command because the command doesn't return while its dialog is open; the
    // timer fires in the dialog's own event loop, and reject() ends that loop so that the test can
    // go on.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<CSearchDialog*>(QApplication::activeModalWidget())) {
            opened = true;
            dialog->reject();
        }
    });
    frame->command(cmd::Search);
    EXPECT_TRUE(opened);
}

TEST_F(SearchDialogs, TheListsChooseTheScope)
{
    CSearchDialog dialog(*frame, frame.get());
    dialog.show();
    // Two suras leave no single one whose ayas could be listed, so the aya list and its scope
    // button are turned off. The rows in the request count from 0.
    selectRows(dialog.suraList(), {1, 2});
    EXPECT_EQ(dialog.scope(), Scope::SelectedSuras);
    EXPECT_FALSE(dialog.ayaList()->isEnabled());
    EXPECT_FALSE(dialog.scopeButton(Scope::SelectedAyas)->isEnabled());
    EXPECT_EQ(dialog.request().suras, (std::vector<int>{1, 2}));

    // With one sura left the aya list opens again and holds that sura's ayas: row 1 is sura 2,
    // with 286.
    selectRows(dialog.suraList(), {1});
    EXPECT_TRUE(dialog.ayaList()->isEnabled());
    EXPECT_EQ(dialog.ayaList()->count(), 286);
    // Selecting ayas moves the scope by itself, with no click on its button; rows 254 and 255 are
    // ayas 255 and 256.
    selectRows(dialog.ayaList(), {254, 255});
    EXPECT_EQ(dialog.scope(), Scope::SelectedAyas);
    const search::SearchRequest ayas = dialog.request();
    EXPECT_EQ(ayas.sura, 1);
    EXPECT_EQ(ayas.ayas, (std::vector<int>{254, 255}));

    // The opposite direction: choosing the whole Qur'an empties both selections, and the request
    // then covers all 6236 ayas again.
    dialog.scopeButton(Scope::WholeQuran)->click();
    EXPECT_EQ(dialog.scope(), Scope::WholeQuran);
    EXPECT_TRUE(dialog.suraList()->selectedItems().isEmpty());
    EXPECT_TRUE(dialog.ayaList()->selectedItems().isEmpty());
    EXPECT_EQ(search::ayasInScope(dialog.request(), frame->tables()).size(), 6236u);
}

TEST_F(SearchDialogs, SpecialCharactersReplaceTheSelection)
{
    CSearchDialog dialog(*frame, frame.get());
    dialog.show();
    dialog.textField()->setText(QStringLiteral("الحمد"));
    // The first two letters are selected, so the "?" takes their place and five characters become
    // four. With no selection, as in the second half, the character goes in at the cursor.
    dialog.textField()->setSelection(0, 2);
    dialog.insertSpecial(QLatin1Char('?'));
    EXPECT_EQ(dialog.textField()->text(), QStringLiteral("?حمد"));
    dialog.textField()->setCursorPosition(1);
    dialog.insertSpecial(QLatin1Char('&'));
    EXPECT_EQ(dialog.textField()->text(), QStringLiteral("?&حمد"));
}

TEST_F(SearchDialogs, AnEmptyTextOpensNoResults)
{
    CSearchDialog dialog(*frame, frame.get());
    dialog.show();
    dialog.textField()->clear();
    bool opened = false;
    // Fires during the qWait below, or inside the results dialog's own loop if one did open;
    // closing it there keeps a failing test from hanging.
    QTimer::singleShot(50, [&] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && qobject_cast<CSearchResultsDlg*>(modal)) {
            opened = true;
            modal->close();
        }
    });
    QTest::keyClick(dialog.textField(), Qt::Key_Return);
    QTest::qWait(100);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(frame->searchMemory().previous.empty());
}

TEST_F(SearchDialogs, EnterSearchesAndAGoToClosesBothDialogs)
{
    CSearchDialog dialog(*frame, frame.get());
    dialog.show();
    dialog.textField()->setText(QStringLiteral("نجوى"));
    // Starts at -1 so that a timer that found no results dialog can't be taken for a search with
    // no hits.
    int hits = -1;
    // Runs inside the results dialog's modal loop, while the keyClick below is still waiting for
    // the search dialog to return. The ASSERT in it leaves only the lambda, so the checks after
    // the key press still run.
    QTimer::singleShot(0, [&] {
        auto* results = qobject_cast<CSearchResultsDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(results, nullptr);
        waitForSearch(*results);
        hits = static_cast<int>(results->hits().size());
        results->list()->setCurrentRow(0);
        // Enter on a row goes to that hit: it closes the results, and the search dialog beneath
        // then ends as accepted.
        QTest::keyClick(results->list(), Qt::Key_Return);
    });
    QTest::keyClick(dialog.textField(), Qt::Key_Return);
    EXPECT_GT(hits, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(frame->searchMemory().lastText, QStringLiteral("نجوى"));
    EXPECT_EQ(frame->searchMemory().previous.size(), static_cast<std::size_t>(hits));
}

TEST_F(SearchDialogs, ResultsListEveryHitAndShowTheSelectedAyaMarked)
{
    auto dialog = results(QStringLiteral("الرحمن"));
    const std::vector<search::SearchHit>& hits = dialog->hits();
    ASSERT_GT(hits.size(), 40u);
    EXPECT_EQ(dialog->list()->count(), static_cast<int>(hits.size()));
    EXPECT_EQ(dialog->countLabel()->text(), QString::number(hits.size()));
    EXPECT_TRUE(dialog->goButton()->isEnabled());
    // Sura 1, aya 1, word 2 counted from 0, one word long: the basmala is four words and this is
    // its third.
    EXPECT_EQ(hits.front(), (search::SearchHit{1, 1, 2, 1}));
    // With two words kept on each side of word 2, the snippet takes in the whole aya of four
    // words. It ends in a space and the line adds another before its bracket, hence the two spaces
    // expected at the end.
    const QString basmala = frame->plainAyaText(1, 1).value();
    EXPECT_EQ(dialog->list()->item(0)->text(),
              search::resultLine(1, QStringLiteral("الفاتحة"), 1, 1, search::snippet(basmala, 2, 1)));
    EXPECT_TRUE(dialog->list()->item(0)->text().endsWith(QStringLiteral(" (") + basmala + QStringLiteral("  )")))
        << dialog->list()->item(0)->text().toStdString();
    // The numbers in the lines run from 1 while the rows run from 0; ASSERT stops at the first
    // wrong one instead of reporting the rest.
    for (std::size_t i = 0; i < hits.size(); ++i)
        ASSERT_TRUE(dialog->list()->item(static_cast<int>(i))->text().startsWith(QString::number(i + 1) + QStringLiteral("- ")));
    EXPECT_EQ(frame->searchMemory().previous, hits);

    // A change of the current row is enough to remember it and to fill the preview; settle() gives
    // the preview time to be drawn.
    dialog->list()->setCurrentRow(2);
    settle();
    EXPECT_EQ(frame->searchMemory().lastSelected, 2);
    EXPECT_FALSE(dialog->preview()->empty());
    // repaint() paints at once, not at the next event, so a failure in painting is already
    // recorded when the next line asks for it.
    dialog->preview()->repaint();
    EXPECT_TRUE(dialog->preview()->failure().isEmpty()) << dialog->preview()->failure().toStdString();
    EXPECT_GT(dialog->preview()->imageHeight(), 0);
    saveScreen(*dialog, "search-results.png");
}

TEST_F(SearchDialogs, TheListFillsBetweenEvents)
{
    search::SearchRequest r;
    // Two very common letters, searched as part of a word by 0x03, give so many hits that the
    // search can't end within one round of events.
    r.text = QStringLiteral("ال");
    r.flags = 0x03;
    CSearchResultsDlg dialog(*frame, &r, frame.get());
    dialog.show();
    // Showing the dialog only starts the search; the list is still empty until events are handled,
    // so nothing before this line may run them.
    EXPECT_TRUE(dialog.searching());
    EXPECT_EQ(dialog.list()->count(), 0);
    QApplication::processEvents();
    EXPECT_TRUE(dialog.searching()) << "the window gets its events before the search ends";
    // Taken after a single round of events: some hits are listed and the search goes on, so the
    // final count has to be larger.
    const int early = dialog.list()->count();
    EXPECT_GT(early, 0);
    waitForSearch(dialog);
    EXPECT_FALSE(dialog.searching());
    EXPECT_GT(dialog.list()->count(), early);
    EXPECT_EQ(dialog.countLabel()->text(), QString::number(dialog.list()->count()));
}

TEST_F(SearchDialogs, NoHitsLeaveThePreviousResults)
{
    auto found = results(QStringLiteral("نجوى"));
    const std::vector<search::SearchHit> kept = found->hits();
    QStringList lines;
    for (int i = 0; i < found->list()->count(); ++i)
        lines << found->list()->item(i)->text();
    // The row is remembered by the frame and not by the dialog, so it outlives the reset() below
    // and a dialog opened later comes back to it.
    found->list()->setCurrentRow(1);
    found.reset();
    {
        // A null request means no new search: the dialog opens on the hits kept from the last one.
        CSearchResultsDlg again(*frame, nullptr, frame.get());
        EXPECT_EQ(again.list()->currentRow(), 1); // the hit last looked at
    }
    // Letters chosen to match no aya. A search without hits must leave the stored list alone, or
    // the reader would lose the earlier results by a typing slip.
    auto none = results(QStringLiteral("قثصض"));
    EXPECT_EQ(none->list()->count(), 0);
    EXPECT_EQ(none->countLabel()->text(), QStringLiteral("0"));
    EXPECT_FALSE(none->goButton()->isEnabled());
    EXPECT_TRUE(none->preview()->empty());
    none.reset();
    EXPECT_EQ(frame->searchMemory().previous, kept);

    CSearchResultsDlg previous(*frame, nullptr, frame.get());
    EXPECT_EQ(previous.hits(), kept);
    ASSERT_EQ(previous.list()->count(), static_cast<int>(kept.size()));
    // The lines are built anew from the stored hits, so this shows that a hit holds enough to give
    // the same text again.
    for (int i = 0; i < previous.list()->count(); ++i)
        EXPECT_EQ(previous.list()->item(i)->text(), lines[i]);
}

TEST_F(SearchDialogs, GoingToAHitShowsItsPageAndMakesItTheCurrentAya)
{
    search::SearchRequest one;
    one.scope = Scope::SelectedSuras;
    // Row 17 is sura 18, as rows count from 0.
    one.suras = {17};
    auto dialog = results(QStringLiteral("الكهف"), one); // 18:9
    ASSERT_FALSE(dialog->hits().empty());
    const search::SearchHit hit = dialog->hits().front();
    dialog->list()->setCurrentRow(0);
    std::pair<int, int> told;
    // Connected before going to the hit, as the signal is sent on the way and would otherwise be
    // missed.
    QObject::connect(frame.get(), &MainFrame::ayaChanged, [&](int sura, int aya) { told = {sura, aya}; });
    dialog->goToSelected();
    settle();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    short page = 0;
    short line = 0;
    // Looks the page up directly, so the expected value doesn't come from the frame under test.
    Qalora::getIyaInfo(static_cast<short>(hit.sura), static_cast<short>(hit.aya), &page, &line);
    const int shown = frame->pageView().position().page;
    // When two pages face each other the position names the first of them, so the hit's page is
    // the one shown or the one after it.
    EXPECT_TRUE(shown == page || shown + 1 == page) << shown << " " << page;
    EXPECT_EQ(told, std::make_pair(hit.sura, hit.aya));
    EXPECT_EQ(frame->ayaOfId(frame->recitationAyaId()), std::make_pair(hit.sura, hit.aya));
}

TEST_F(SearchDialogs, SavesTheListAsUtf8AndCopiesHitsWithTheirWholeText)
{
    search::SearchRequest one;
    one.scope = Scope::SelectedSuras;
    one.suras = {0};
    auto dialog = results(QStringLiteral("الرحيم"), one);
    ASSERT_EQ(dialog->hits().size(), 2u); // 1:1 and 1:3
    QTemporaryDir dir;
    // The name has no extension, so the list is expected in hits.txt.
    ASSERT_TRUE(dialog->saveTo(dir.filePath(QStringLiteral("hits"))));
    QFile saved(dir.filePath(QStringLiteral("hits.txt")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(saved.readAll()).split(QLatin1Char('\n'));
    // Two heading lines, an empty one, the two hits and the empty string after the last line
    // break.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("نتائج البحث عن ( الرحيم ) "));
    EXPECT_EQ(lines[1], QStringLiteral("عدد التكرار :( 2 ) آية"));
    EXPECT_EQ(lines[3], dialog->list()->item(0)->text());
    EXPECT_EQ(lines[4], dialog->list()->item(1)->text());
    QString error;
    // A folder that doesn't exist makes the save fail; the caller gets false and a message to
    // show.
    EXPECT_FALSE(dialog->saveTo(dir.filePath(QStringLiteral("no/such/folder/hits")), &error));
    EXPECT_FALSE(error.isEmpty());

    const QString first = frame->plainAyaText(1, 1).value();
    const QString third = frame->plainAyaText(1, 3).value();
    // With nothing selected the whole list is copied, and with a selection only its rows.
    dialog->list()->clearSelection();
    EXPECT_EQ(dialog->copiedText(), search::copiedHit(1, frame->tables().suraName(0), 1, 1, first)
                                        + search::copiedHit(2, frame->tables().suraName(0), 1, 3, third));
    dialog->list()->item(1)->setSelected(true);
    // The hit keeps its number from the list, 2, though it is copied alone.
    EXPECT_EQ(dialog->copiedText(), search::copiedHit(2, frame->tables().suraName(0), 1, 3, third));
    dialog->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), dialog->copiedText());
}

} // namespace

// Stands after the unnamed namespace but in the same source file, so the fixture is still visible
// here.
TEST_F(SearchDialogs, TheResultsListScrollsWithItsSkinnedBar)
{
    auto dialog = results(QStringLiteral("الرحمن"));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QListWidget* list = dialog->list();
    // The list's own bar, not the preview's.
    auto* bar = dialog->findChild<CCustomScrollBar*>(QStringLiteral("listScrollBar"));
    ASSERT_TRUE(bar);
    // The list scrolls through its skinned bar, but Qt's own bars still exist as children; they
    // must stay hidden or two bars would show.
    for (const QScrollBar* own : dialog->findChildren<QScrollBar*>())
        EXPECT_FALSE(own->isVisible()) << "no system bar shows";
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->height(), list->height());
    // The right edge of the bar and the left edge of the list are compared in the dialog's
    // coordinates, as the two may have different parents.
    EXPECT_EQ(bar->mapTo(dialog.get(), QPoint(bar->width(), 0)).x(), list->mapTo(dialog.get(), QPoint(0, 0)).x())
        << "at the list's left edge";
    // Keys move the list, and the thumb with it.
    list->setFocus();
    list->setCurrentRow(0);
    // Thirty steps carry the current row past the bottom of the list, so the list has to scroll to
    // keep it in view.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    const int top = list->indexAt(QPoint(1, 1)).row();
    ASSERT_GT(top, 0);
    EXPECT_GT(bar->thumbPosition(), 0);
    // The bar counts in lines, so its top line is the row at the top of the list and not a number
    // of pixels.
    EXPECT_EQ(bar->topLine(), top);
    saveScreen(*dialog, "search-results-scrollbar.png");
    // The thumb dragged to the top shows the first line.
    const int y = SkinScrollBar::kButton + static_cast<int>(bar->thumbPosition()) + 2;
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, y));
    // Ends above the track, over the arrow button, so this also checks that the drag stops at the
    // first line.
    QTest::mouseMove(bar, QPoint(8, 0));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, 0));
    EXPECT_EQ(list->indexAt(QPoint(1, 1)).row(), 0);
}
