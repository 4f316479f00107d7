// The main frame's side of the books: it opens the fixed books, the
// catalogue's books and the chooser in place of the Qur'an page view, keeps
// the one book engine of the open book, arranges the tool column of the
// book modes with its page arrows and page selector, recites the passages
// that book pages link to, and runs the book search and the manual
// (the narration of the pages is MainFrameNarration.cpp's).

#include "MainFrame.h"

#include "books/BookSearchDlg.h"
#include "books/BooksView.h"
#include "books/HelpDlg.h"
#include "books/ManhajDlg.h"
#include "books/PageNumbers.h"
#include "books/TajweedPages.h"
#include "IntroScreen.h"
#include "navigation/DialogLook.h"
#include "navigation/GotoPageDlg.h"
#include "navigation/SelectorComboBox.h"
#include "pageview/FolioBookEngine.h"
#include "skins/CustomScrollBar.h"
#include "skins/FlatButton.h"
#include "skins/KLEdit.h"
#include "SoundFailure.h"
#include "ToolColumn.h"

#include "folio/Folio.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QShortcut>

#include <algorithm>

using shell::failureOf;

namespace {

// The result of Folio::setFile that openBookFile reports as a missing file; other nonzero results
// are reported as a damaged book.
constexpr long kCannotOpen = 2;
// Catalogue books of this category show the read buttons even when no passage is being recited.
constexpr int kTafseerCategory = 3;
constexpr int kBookPageItemHeight = 20; // the page selector's list

} // namespace

QString MainFrame::booksFolder() const
{
    return m_dataFolder + u'/' + QString::fromLatin1(books::kBooksFolder);
}

// Must run before the other book methods. m_dataFolder is set first because booksFolder() and
// createNarrator() build their paths from it.
void MainFrame::createBooks(const QString& dataFolder)
{
    m_dataFolder = dataFolder;
    m_catalogue = books::BookCatalogue::read(booksFolder() + u'/' + QString::fromLatin1(books::kCatalogueFile), booksFolder());
    // Problems in the catalogue are only logged; the frame goes on with the entries that were
    // read.
    for (const QString& problem : m_catalogue.problems())
        qWarning("%s", qPrintable(problem));
    // When this fails m_narrator stays null, and the books still open, only without narration.
    createNarrator();
    m_booksView = new CBooksView(m_renderer, *this, this);
    m_booksView->hide();
    m_booksView->setAccessibleName(QString::fromUtf8("صفحة الكتاب"));
    // The selector's face with the typed page in its well; the edit part
    // reports Enter to the frame (typedBookPage).
    auto* selector = new SelectorComboBox(m_skins, {"581", "581", "581", "581"}, kBookPageItemHeight, this);
    // The edit part has to be in place before the lineEdit() calls below, which use it without a
    // check.
    selector->setEditPart(new CKLEdit, QRect(15, 1, 28, 18));
    m_pageSelector = selector;
    m_pageSelector->setInsertPolicy(QComboBox::NoInsert);
    // Enter is the frame's: the box neither matches nor inserts the typed text.
    m_pageSelector->setDuplicatesEnabled(true);
    m_pageSelector->lineEdit()->setFont(navigation::dialogFont(16));
    m_pageSelector->lineEdit()->setAlignment(Qt::AlignCenter);
    // Three characters at most, so no typed number exceeds 999.
    m_pageSelector->lineEdit()->setMaxLength(3);
    m_pageSelector->setAccessibleName(QStringLiteral("رقم الصفحة"));
    m_pageSelector->lineEdit()->setAccessibleName(QStringLiteral("رقم الصفحة"));
    attachDropDownScrollBar(m_pageSelector);
    m_pageSelector->hide();
    // Qt emits activated only for the user's own choice, so selecting an item from code turns no
    // page. The item's data is the printed number, which filePage turns into the page of the file.
    connect(m_pageSelector, &QComboBox::activated, this, [this](int item) {
        m_booksView->GoToPage(numbering().filePage(m_pageSelector->itemData(item).toInt()), true);
    });
    auto* lastPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_D), this);
    connect(lastPage, &QShortcut::activated, this, [this] { command(cmd::LastBookPage); });
}

// The engine stays after the return to the Qur'an, so its presence alone does not mean that a book
// page is showing; the mode has to say so too.
cmd::State MainFrame::commandState() const
{
    return {m_mode, books::showsBookPage(m_mode) && m_bookEngine != nullptr, m_tahfeed != nullptr};
}

// Returns true when the command was dealt with here, even if it changed nothing, and false to
// leave it to the caller. The index, search and fit commands come back false outside a book page.
bool MainFrame::bookCommand(int id)
{
    const bool onPage = books::showsBookPage(m_mode);
    switch (id) {
    case cmd::MemorisationBook:
        OpenBook(books::MemorisationMode);
        return true;
    case cmd::TajweedBook:
        OpenBook(books::TajweedMode);
        return true;
    case cmd::Curriculum:
        OpenBook(books::CurriculumMode);
        return true;
    case cmd::MinistryBooks:
        ShowChooser(false);
        return true;
    case cmd::Quran:
        showQuran();
        return true;
    // Goes back one level: from the chooser to the Qur'an, from elsewhere to the chooser.
    case cmd::Return:
        if (m_mode == books::ChooserMode) {
            showQuran();
            return true;
        }
        // Forgets the remembered book, so that the next MinistryBooks command shows the chooser
        // instead of reopening it.
        m_catalogueBook = -1;
        ShowChooser(true);
        return true;
    case cmd::BookNextPage:
    case cmd::BookMenuNextPage:
        stopLinkSound();
        m_booksView->GoToPage(m_booksView->currentPage() + 1, true);
        return true;
    case cmd::BookPreviousPage:
    case cmd::BookMenuPreviousPage:
        stopLinkSound();
        m_booksView->GoToPage(m_booksView->currentPage() - 1, true);
        return true;
    case cmd::GoToPageOfBook: {
        // By the printed numbers, as the page selector lists them.
        const books::Numbering n = numbering();
        // The dialog's limit is the printed number of the selector's last item, and its answer
        // goes back through filePage. Both use the same Numbering, so limit and answer agree.
        CGotoPageDlg dialog(n.selectorNumber(n.selectorCount(m_booksView->GetPageCount()) - 1), this);
        if (dialog.exec() == QDialog::Accepted)
            m_booksView->GoToPage(n.filePage(dialog.page()), true);
        return true;
    }
    case cmd::LastBookPage:
        // Asks for one page beyond the view's count; showBookPage gives the view one page fewer
        // than the folio reports. No other call here sets GoToPage's third argument.
        m_booksView->GoToPage(m_booksView->GetPageCount() + 1, true, true);
        return true;
    case cmd::BookPlay:
        bookPlay();
        return true;
    case cmd::BookStop:
        StopReading();
        return true;
    case cmd::HelpManual:
        openHelp();
        return true;
    case cmd::Index:
        if (!onPage)
            return false;
        ShowBookIndex();
        return true;
    case cmd::Search:
        // In the Qur'an it is the Qur'an's search.
        if (!onPage)
            return false;
        openBookSearch();
        return true;
    case cmd::WidePage:
    case cmd::FullPage:
        if (!onPage)
            return false;
        m_booksView->SetFitMode(id == cmd::WidePage ? CBooksView::FitWidth : CBooksView::FitHeight);
        // The lit fit button is read from the view's fitMode(), so it is refreshed after the
        // change.
        refreshButtons();
        return true;
    default:
        return false;
    }
}

// Opens the new file completely before touching the old one: on failure the current book, its
// engine and m_bookFile stay as they were, and the caller must not switch mode.
bool MainFrame::openBookFile(const QString& file)
{
    // The file is already open, so its folio and engine are kept. Going to the Qur'an and back to
    // the same book thus loads nothing.
    if (m_folio && file == m_bookFile)
        return true;
    auto folio = std::make_unique<Folio>();
    const long result = folio->setFile(file.toLocal8Bit().constData(), true);
    if (result != 0) {
        const QString name = QFileInfo(file).fileName();
        m_bookMessage = result == kCannotOpen ? QString::fromUtf8("تعذر فتح الكتاب «%1»؛ الملف غير موجود.").arg(name)
                                              : QString::fromUtf8("الكتاب «%1» تالف فلا يمكن فتحه.").arg(name);
        auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), m_bookMessage, QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        // The box is not modal, so false is returned while it is still on screen; it deletes
        // itself when closed.
        box->setModal(false);
        box->show();
        return false;
    }
    // The worker may be drawing with the engine that goes: let it finish.
    m_renderer.waitUntilStopped();
    // The order matters. The engine refers to the Folio object, which stays at its address when
    // the pointer is moved. The renderer gets the new engine before the old one is destroyed, and
    // the old engine goes before the folio it was built on.
    auto engine = std::make_unique<FolioBookEngine>(*folio);
    m_renderer.setBookEngine(engine.get());
    m_bookEngine = std::move(engine);
    m_folio = std::move(folio);
    m_bookFile = file;
    // A newly opened file belongs to no catalogue entry until OpenCatalogueBook says so, which it
    // therefore does after this call.
    m_openCatalogueBook = -1;
    m_bookMessage.clear();
    return true;
}

// Needs a successful openBookFile first, since m_folio and m_bookEngine are used unchecked. A page
// of 0 or less means the page last shown in this mode.
void MainFrame::showBookPage(int mode, int page)
{
    // A recitation of the Qur'an does not go on behind a book.
    if (m_reciting)
        stop();
    if (m_chooser)
        m_chooser->hide();
    m_view->hide();
    // Set before the calls below: chooseNarrationBook and numbering both decide by m_mode.
    m_mode = mode;
    chooseNarrationBook();
    m_booksView->setBook(m_bookEngine.get(), mode, m_folio->getNoOfPages() - 1, numbering());
    m_booksView->setGeometry(m_view->geometry());
    m_booksView->show();
    // Comes after setBook, because the list is built from the view's page count, and before
    // GoToPage, so that bookPageShown finds the item of the page.
    fillPageSelector();
    refreshButtons();
    placeButtons();
    m_booksView->GoToPage(page > 0 ? page : m_booksView->lastPage(mode), true);
}

// Returns false when the mode has no fixed book or its file does not open. If the mode is already
// showing, a page of 0 or less leaves the reader where he is.
bool MainFrame::OpenBook(int mode, int page)
{
    const books::FixedBook* book = books::fixedBook(mode);
    if (!book)
        return false;
    if (m_mode == mode) {
        if (page > 0)
            m_booksView->GoToPage(page, true);
        return true;
    }
    if (!openBookFile(booksFolder() + u'/' + QString::fromLatin1(book->file)))
        return false;
    showBookPage(mode, page);
    return true;
}

// Two indices are kept: m_openCatalogueBook tells which entry the open file belongs to,
// m_catalogueBook which one ShowChooser may reopen. Return clears only the second.
bool MainFrame::OpenCatalogueBook(int index, int page)
{
    const books::CatalogueBook* book = m_catalogue.book(index);
    if (!book)
        return false;
    if (m_mode == books::CatalogueMode && m_openCatalogueBook == index) {
        m_catalogueBook = index;
        m_booksView->GoToPage(page, true);
        return true;
    }
    if (!openBookFile(booksFolder() + u'/' + book->file))
        return false;
    m_catalogueBook = index;
    // Must be set before showBookPage, which takes the page numbering and the narration from this
    // entry.
    m_openCatalogueBook = index;
    showBookPage(books::CatalogueMode, page);
    return true;
}

// Opens the page first and scrolls afterwards, as the ratio belongs to that page. A rule at
// position 300 on a page 1200 high gives 300 / 1200 = 0.25.
bool MainFrame::openTajweedRule(int markClass)
{
    const books::RulePlace* place = books::tajweedRulePlace(markClass);
    if (!place || !OpenBook(books::TajweedMode, place->page))
        return false;
    const double height = m_bookEngine->use([](Folio& folio) { return static_cast<double>(folio.pageHeight()); });
    m_booksView->SetScrollRatio(place->position / height);
    return true;
}

// Tells whether the rule can be looked up without opening the book. It tests only that the file
// exists, so openTajweedRule can still return false for a file that does not open.
bool MainFrame::tajweedBookExplains(int markClass) const
{
    const books::FixedBook* book = books::fixedBook(books::TajweedMode);
    return books::tajweedRulePlace(markClass) && book
        && QFileInfo::exists(booksFolder() + u'/' + QString::fromLatin1(book->file));
}

// Without force, a remembered catalogue book is preferred to the chooser and opens at its last
// page. The chooser appears when force is set, no book is remembered, the chooser is already the
// mode, or the book fails to open.
void MainFrame::ShowChooser(bool force)
{
    m_view->hide();
    m_booksView->hide();
    if (m_catalogueBook >= 0 && !force && m_mode != books::ChooserMode
        && OpenCatalogueBook(m_catalogueBook, m_booksView->lastPage(books::CatalogueMode)))
        return;
    m_mode = books::ChooserMode;
    // Made at the first use and kept afterwards, so the signal is connected once. A book picked
    // here starts at page 1, not at its last page.
    if (!m_chooser) {
        m_chooser = new CManhajDlg(m_catalogue, this);
        connect(m_chooser, &CManhajDlg::bookChosen, this, [this](int index) { OpenCatalogueBook(index, 1); });
    }
    m_chooser->showOverview(m_view->geometry().center());
    refreshButtons();
    placeButtons();
}

// Ends passage, narration and link sound before the mode changes. The open book's folio and engine
// are kept for a quick return.
void MainFrame::showQuran()
{
    StopReading();
    stopLinkSound();
    if (m_chooser)
        m_chooser->hide();
    m_booksView->hide();
    m_pageSelector->hide();
    m_mode = cmd::kQuranMode;
    m_view->show();
    refreshButtons();
    placeButtons();
    m_view->RequestPage(0, true, false);
}

// Choices not named here leave the frame as it is.
void MainFrame::openIntroChoice(int choice)
{
    switch (choice) {
    case IntroScreen::TajweedBook:
        OpenBook(books::TajweedMode);
        break;
    case IntroScreen::MemorisationBook:
        OpenBook(books::MemorisationMode);
        break;
    case IntroScreen::Curriculum:
        OpenBook(books::CurriculumMode);
        break;
    case IntroScreen::MinistryBooks:
        ShowChooser(false);
        break;
    default:
        break;
    }
}

void MainFrame::ShowBookIndex()
{
    switch (m_mode) {
    case books::MemorisationMode:
    case books::TajweedMode:
        // fixedBook is not null here, because OpenBook enters these modes only after finding the
        // book. The fixed books give their index as a page of the file; the catalogue gives a
        // printed number, which needs filePage.
        m_booksView->GoToPage(books::fixedBook(m_mode)->indexPage, true);
        break;
    case books::CatalogueMode:
        if (const books::CatalogueBook* book = m_catalogue.book(m_openCatalogueBook))
            m_booksView->GoToPage(numbering().filePage(book->indexPage), true);
        break;
    default:
        break;
    }
}

// Buttons without a place in the computed column are hidden, so the column alone decides what is
// seen. It has to be laid out again whenever the mode, the width or m_passageReciting changes.
void MainFrame::placeBookColumn()
{
    const books::CatalogueBook* book = m_catalogue.book(m_openCatalogueBook);
    // The read buttons of the tafseer books, and of any book while its
    // passage is recited, so that it can be stopped.
    const bool reads = (m_mode == books::CatalogueMode && book && book->category == kTafseerCategory) || m_passageReciting;
    const shell::BookColumn column = shell::bookColumn(m_mode, reads, width());
    for (const shell::ToolButton& b : shell::toolButtons()) {
        const auto at = column.buttons.find(b.id);
        CFlatButton* button = m_buttons[b.id];
        button->setVisible(at != column.buttons.end());
        if (at != column.buttons.end())
            button->setGeometry(at->second);
    }
    m_pageSelector->setGeometry(column.selector);
    m_pageSelector->setVisible(m_mode != books::ChooserMode);
}

// Worked out afresh at each call from the mode and the open entry, so it is right only once both
// are set. Without a catalogue book the mode's own numbering applies.
books::Numbering MainFrame::numbering() const
{
    const books::CatalogueBook* book = m_mode == books::CatalogueMode ? m_catalogue.book(m_openCatalogueBook) : nullptr;
    return book ? books::Numbering::printedFrom(book->pageOffset) : books::Numbering::ofMode(m_mode);
}

void MainFrame::fillPageSelector()
{
    const books::Numbering n = numbering();
    // Clearing and filling move the current index; the blocker keeps the box from signalling those
    // changes.
    const QSignalBlocker quiet(m_pageSelector);
    m_pageSelector->clear();
    const int count = n.selectorCount(m_booksView->GetPageCount());
    for (int i = 0; i < count; ++i)
        m_pageSelector->addItem(QString::number(n.selectorNumber(i)), n.selectorNumber(i));
}

// Text that is not a number is ignored. The count is checked first because std::clamp needs a
// lower bound no greater than the upper. If filePage gives 500 in a book of 120 pages, page 120 is
// requested.
void MainFrame::typedBookPage()
{
    bool number = false;
    const int typed = m_pageSelector->currentText().toInt(&number);
    if (!number || m_booksView->GetPageCount() < 1)
        return;
    m_booksView->GoToPage(std::clamp(numbering().filePage(typed), 1, m_booksView->GetPageCount()), true);
}

void MainFrame::bookPageShown(int page, const QString& label)
{
    // A page that the narration did not turn to ends it.
    if (m_narrationStarted && !m_narrationTurn)
        StopReading();
    const QSignalBlocker quiet(m_pageSelector);
    // A label that is not a number converts to 0. When no item has the number, findData gives -1
    // and the box has no current item; setting the index changes the edit text, so the label is
    // written last.
    const int item = m_pageSelector->findData(label.toInt());
    m_pageSelector->setCurrentIndex(item);
    m_pageSelector->setEditText(label);
    static_cast<void>(page);
}

// The chooser counts as a book mode here, so the fit buttons follow the books view there too; in
// the Qur'an showButtonStates takes over.
void MainFrame::refreshButtons()
{
    for (const shell::ToolButton& b : shell::toolButtons())
        m_buttons[b.id]->setEnabled(enabled(b.id));
    m_pageSelector->setEnabled(books::showsBookPage(m_mode));
    const bool inBook = m_mode != cmd::kQuranMode;
    m_buttons[cmd::MemorisationBook]->setOn(m_mode == books::MemorisationMode);
    m_buttons[cmd::TajweedBook]->setOn(m_mode == books::TajweedMode);
    m_buttons[cmd::Curriculum]->setOn(m_mode == books::CurriculumMode);
    m_buttons[cmd::MinistryBooks]->setOn(m_mode == books::ChooserMode || m_mode == books::CatalogueMode);
    if (inBook) {
        m_buttons[cmd::WidePage]->setOn(m_booksView->fitMode() == CBooksView::FitWidth);
        m_buttons[cmd::FullPage]->setOn(m_booksView->fitMode() == CBooksView::FitHeight);
    } else {
        showButtonStates();
    }
}

// The curriculum has no search. bookCommand still reports the command as handled there, so the
// Qur'an's search does not open in its place.
void MainFrame::openBookSearch()
{
    if (!m_bookEngine || m_mode == books::CurriculumMode || !books::showsBookPage(m_mode))
        return;
    CBookSearchDlg dialog(m_skins, *m_bookEngine, *m_booksView, this);
    dialog.exec();
}

void MainFrame::openHelp()
{
    CHelpDlg help(booksFolder() + u'/' + QString::fromLatin1(books::kManualFile), this);
    // Checked before exec(), so a manual that fails to open gives a warning instead of an empty
    // dialog.
    if (!help.opened()) {
        m_bookMessage = QString::fromUtf8("تعذر فتح كتيب التعليمات «%1».").arg(QString::fromLatin1(books::kManualFile));
        QMessageBox::warning(this, windowTitle(), m_bookMessage);
        return;
    }
    help.exec();
}

// Sura and aya count from 1, the tables from 0: sura 2 is record 1. Numbers out of range are
// refused before the book is left.
void MainFrame::showAyaOfBook(int sura, int aya)
{
    if (sura < 1 || sura > QuranTables::kSuras || aya < 1 || aya > m_tables.suraRecord(sura - 1).ayas)
        return;
    showQuran();
    const AyaPlace place = ayaLocator()(sura, aya);
    NavigationTarget t;
    t.position.page = place.page;
    t.position.suraIndex = sura - 1;
    // The one-aya layout is addressed by the aya, the others by the juz of the page.
    if (m_view->layout() == PageView::OneAya)
        t.position.ayaIndex = aya - 1;
    else
        t.position.juzIndex = m_tables.pageRecord(place.page - 1).juz - 1;
    t.scrollFraction = scrollFractionOfLine(place.line);
    m_view->Move(t);
}

void MainFrame::playLinkSound(const std::string& name)
{
    // The name comes without its extension: "abc" plays "abc.wav". A failure is dropped, so a
    // missing sound does not disturb the page.
    failureOf([&] { m_voxline.PlayThisFile(name + ".wav"); });
}

void MainFrame::stopLinkSound()
{
    failureOf([&] { m_voxline.StopPlayThisFile(); });
}

// Ignored while a passage or another recitation is going on. If the lookup throws or finds no
// range, the tools stay enabled.
void MainFrame::recitePassage(int sura, int first, int last)
{
    if (m_passageReciting || recitationBusy())
        return;
    // A passage heard from the page ends the page's narration.
    if (m_narrationStarted)
        StopReading();
    std::optional<TableReader::IdRange> ids;
    failureOf([&] { ids = m_voxline.m_TableReader.GetIdRange(sura, first, last); });
    if (!ids)
        return;
    // Set before placeButtons, since placeBookColumn shows the read buttons of any book only while
    // this flag is on.
    m_passageReciting = true;
    m_passagePaused = false;
    m_buttons[cmd::BookPlay]->setBaseName(QStringLiteral("PAUSE"));
    EnableBookTools(false);
    placeButtons();
    if (failureOf([&] { m_voxline.Play(ids->first, ids->last); }))
        StopReading(); // nothing plays: the tools come back at once
}

// While a passage is recited the button switches between pause and resume. Otherwise it starts a
// passage, but only when the page's first link is one; later links are not tried.
void MainFrame::bookPlay()
{
    if (m_passageReciting) {
        if (m_passagePaused)
            failureOf([&] { m_voxline.Resume(); });
        else
            failureOf([&] { m_voxline.Pause(); });
        m_passagePaused = !m_passagePaused;
        m_buttons[cmd::BookPlay]->setBaseName(QString::fromLatin1(m_passagePaused ? cmd::skinOf(cmd::BookPlay) : "PAUSE"));
        return;
    }
    // The page's first link, when it is a passage.
    const std::vector<books::PageLink> links = m_booksView->links();
    if (!links.empty() && links.front().action && links.front().action->kind == books::LinkAction::Recite) {
        const books::LinkAction& a = *links.front().action;
        recitePassage(static_cast<int>(a.a), static_cast<int>(a.b), static_cast<int>(a.c));
    }
}

void MainFrame::passageEnded()
{
    m_passagePaused = false;
    StopReading();
}

// Ends passage and narration alike and may be called when neither is on, since the players are
// stopped only if their flags were set.
void MainFrame::StopReading()
{
    if (m_passageReciting) {
        // Cleared before the buttons are placed below, which would otherwise keep the read buttons
        // for a passage that has ended.
        m_passageReciting = false;
        m_passagePaused = false;
        failureOf([&] { m_voxline.Stop(); });
    }
    stopNarration();
    m_buttons[cmd::BookPlay]->setBaseName(QString::fromLatin1(cmd::skinOf(cmd::BookPlay)));
    EnableBookTools(true);
    if (m_mode != cmd::kQuranMode)
        placeButtons();
}

// Enabling gives a button back only where enabled() allows it in the present mode; disabling
// applies regardless.
void MainFrame::EnableBookTools(bool enable)
{
    for (const shell::ToolButton& b : shell::toolButtons()) {
        const bool bookTool = shell::inBookSet(b.id) || b.id == cmd::Quran || b.id == cmd::BookNextPage
            || b.id == cmd::BookPreviousPage || b.id == cmd::Return;
        if (bookTool)
            m_buttons[b.id]->setEnabled(enable && enabled(b.id));
    }
    m_pageSelector->setEnabled(enable && books::showsBookPage(m_mode));
    // The read button stays for a passage; a narration disables it too.
    if (enable || m_narrationStarted)
        m_buttons[cmd::BookPlay]->setEnabled(enable && enabled(cmd::BookPlay));
}
