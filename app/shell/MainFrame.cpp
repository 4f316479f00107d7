#include "MainFrame.h"

#include "AboutBox.h"
#include "memorisation/TahfeedDlg.h"
#include "books/BooksView.h"
#include "books/ManhajDlg.h"
#include "pageview/FolioBookEngine.h"
#include "navigation/GotoJuzuHezebDlg.h"
#include "navigation/GotoPageDlg.h"
#include "navigation/GotoSoraAyaDlg.h"
#include "navigation/IndexBackdrop.h"
#include "navigation/IndexDialog.h"
#include "BrowseMenu.h"
#include "skins/FlatButton.h"
#include "skins/SkinLibrary.h"
#include "Strings.h"
#include "tafseer/TafseerReader.h"
#include "ToolColumn.h"

#include "narrator/Narrator.h"

#include <QKeyEvent>
#include <QMenu>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

// The frame's border: 10 pixels on three sides, 49 on the right, which
// carries the tool column.
constexpr int kBorder = 10;
constexpr int kRightBorder = 49;

// The page view's options from the settings, and back.
PageView::Options viewOptions(const shell::Settings& s)
{
    return {s.tajweedLegend, s.marksBarMode, s.textColour, static_cast<short>(s.tajweedMarksMask),
            static_cast<short>(s.diacriticsMask), s.dimWhileReciting};
}

void takeViewOptions(shell::Settings& s, const PageView::Options& o)
{
    s.tajweedLegend = o.tajweedLegend;
    s.marksBarMode = o.marksBarMode;
    s.textColour = o.textColour;
    s.tajweedMarksMask = static_cast<std::uint16_t>(o.tajweedMarks);
    s.diacriticsMask = static_cast<std::uint16_t>(o.diacritics);
    s.dimWhileReciting = o.dimWhileReciting;
}

} // namespace

MainFrame::MainFrame(const shell::Settings& settings, const QString& dataFolder, const SkinLibrary& skins,
                     short commandLine, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_skins(skins), m_dataFolder(dataFolder), m_settings(settings),
      m_commandLine(commandLine), m_tables(), m_voxline(dataFolder.toStdString()),
      m_renderer(dataFolder.toStdString(), [this](int sura, int aya) { return m_voxline.m_TableReader.GetId(sura, aya); })
{
    setWindowTitle(shell::text(shell::kProgramTitle));
    setLayoutDirection(Qt::RightToLeft);
    setFocusPolicy(Qt::StrongFocus);
    m_voxline.SetVolume(settings.volume);
    m_view = new PageView(m_renderer, *this, viewOptions(settings), this);
    m_view->setFirstPaintPending();
    // Started with 1, the reader asks for a sura and aya once the first
    // facing pages are shown.
    connect(m_view, &PageView::firstFacingPagesPainted, this, [this] {
        if (m_commandLine == 1)
            openGoToAya();
    });
    createButtons();
    createMarksBar();
    // The tafseer windows follow the reader, once the view is done moving.
    connect(m_view, &PageView::pageRequested, this, &MainFrame::followCurrentAya, Qt::QueuedConnection);
    connect(this, &MainFrame::ayaChanged, this, &MainFrame::followCurrentAya);
    createBooks(dataFolder);
    // Page Down and Page Up, and the keys of the common commands.
    createShortcuts();
    // The page has the keyboard when the frame opens (the column comes
    // first in the Tab order).
    m_view->setFocus(Qt::OtherFocusReason);
    createBookmarkMenus();
    initialiseRecitation();
    m_helpMenu = new QMenu(this);
    for (int id : {cmd::HelpManual, cmd::About}) {
        QAction* action = m_helpMenu->addAction(shell::text(id), this, [this, id] { command(id); });
        action->setEnabled(enabled(id));
    }
    // The reader takes the whole screen that it opens on.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    else
        resize(1280, 800);
}

MainFrame::~MainFrame()
{
    // The player's last notifications come to a whole frame.
    m_narrator.reset();
    // The panel stops what it started while the player is still there.
    delete m_tahfeed;
    // The worker may still hand bitmaps to the views: let it finish first.
    m_renderer.waitUntilStopped();
    m_renderer.setBookEngine(nullptr);
}

void MainFrame::createButtons()
{
    for (const shell::ToolButton& b : shell::toolButtons()) {
        auto* button = new CFlatButton(m_skins, QString::fromLatin1(b.name), b.id, this);
        button->setToolTip(shell::text(b.id));
        button->setAccessibleName(shell::text(b.id));
        button->setEnabled(enabled(b.id));
        button->setVisible(b.shownAtStart);
        connect(button, &QAbstractButton::clicked, this, [this, id = b.id] { command(id); });
        connect(button, &CFlatButton::focusMoveAsked, this, &MainFrame::moveFocusFrom);
        m_buttons[b.id] = button;
    }
    // Tab runs from the frame down the column, and right to left along a
    // row of two, then on to the page.
    std::vector<shell::ToolButton> column = shell::toolButtons();
    std::ranges::stable_sort(column, [](const shell::ToolButton& a, const shell::ToolButton& b) {
        const QRect ra = shell::toolButtonRect(a.id, 0);
        const QRect rb = shell::toolButtonRect(b.id, 0);
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.right() > rb.right();
    });
    setTabOrder(this, m_buttons[column.front().id]);
    for (std::size_t i = 1; i < column.size(); ++i)
        setTabOrder(m_buttons[column[i - 1].id], m_buttons[column[i].id]);
    for (const shell::CaptionButton& c : shell::captionButtons(0)) {
        auto* button = new CFlatButton(m_skins, QString::fromLatin1(c.name), c.id, this);
        button->setToolTip(shell::text(c.id));
        button->setAccessibleName(shell::text(c.id));
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QAbstractButton::clicked, this, [this, id = c.id] { command(id); });
        m_buttons[c.id] = button;
    }
    showButtonStates();
}

CFlatButton* MainFrame::button(int id) const
{
    const auto found = m_buttons.find(id);
    return found == m_buttons.end() ? nullptr : found->second;
}

void MainFrame::placeButtons()
{
    // A new arrangement of the frame ends the narration of a book page.
    if (m_narrationRunning)
        stopNarration();
    const int right = width();
    for (const shell::ToolButton& b : shell::toolButtons())
        m_buttons[b.id]->setGeometry(shell::toolButtonRect(b.id, right));
    for (const shell::CaptionButton& c : shell::captionButtons(right))
        m_buttons[c.id]->setGeometry(c.rect);
    if (m_mode != cmd::kQuranMode)
        placeBookColumn();
    else
        for (const shell::ToolButton& b : shell::toolButtons())
            m_buttons[b.id]->setVisible(b.shownAtStart);
}

void MainFrame::showButtonStates()
{
    const PageView::Layout layout = m_view->layout();
    m_buttons[cmd::WidePage]->setOn(layout == PageView::Wide);
    m_buttons[cmd::FullPage]->setOn(layout == PageView::Full);
    m_buttons[cmd::OneAya]->setOn(layout == PageView::OneAya);
    m_buttons[cmd::TajweedMarks]->setOn(m_view->tajweedMarks());
    m_buttons[cmd::Hints]->setOn(m_view->hints());
}

void MainFrame::setLayoutCommand(PageView::Layout layout)
{
    m_view->SetLayout(layout);
    showButtonStates();
    placeMemorisation();
}

void MainFrame::command(int id)
{
    const cmd::CommandInfo* info = cmd::find(id);
    if (!info || !enabled(id))
        return;
    if (bookCommand(id))
        return;
    if (info->owner == cmd::Owner::PageView) {
        if (m_view->isVisible())
            m_view->handleCommand(id);
        return;
    }
    switch (id) {
    case cmd::WidePage:
        setLayoutCommand(PageView::Wide);
        break;
    case cmd::FullPage:
        setLayoutCommand(PageView::Full);
        break;
    case cmd::OneAya:
        setLayoutCommand(PageView::OneAya);
        break;
    case cmd::TajweedMarks:
        // Turning the marks off turns the hints off with them.
        m_view->SetTajweedMarks(!m_view->tajweedMarks());
        showButtonStates();
        break;
    case cmd::Hints:
        // Hints need the marks: turning them on turns the marks on.
        m_view->SetHints(!m_view->hints());
        showButtonStates();
        break;
    case cmd::Close:
        close();
        break;
    case cmd::Minimise:
        showMinimized();
        break;
    case cmd::HelpMenu:
        m_helpMenu->popup(mapToGlobal(QPoint(width() - 46, 8)));
        break;
    case cmd::Index: {
        // The index over a plain backdrop that hides the page.
        const IndexBackdrop backdrop(m_view);
        CIndexDialog index(m_tables, viewLayout(), ayaLocator(), navigator(), m_view);
        index.exec();
        break;
    }
    case cmd::GoToPage: {
        CGotoPageDlg dialog(QuranTables::kPages, this);
        if (dialog.exec() == QDialog::Accepted)
            m_view->Move(NavigationTarget{positionOfPage(m_tables, dialog.page()), std::nullopt});
        break;
    }
    case cmd::GoToSuraAya:
        openGoToAya();
        break;
    case cmd::Tafseer:
        openTafseer();
        break;
    case cmd::Search:
        openSearch();
        break;
    case cmd::GoToJuzHizb: {
        CGotoJuzuHezebDlg dialog(m_tables, ayaLocator(), navigator(), this);
        dialog.exec();
        break;
    }
    case cmd::Browse:
        openButtonMenu(cmd::Browse, browseMenu(commandState().mode));
        break;
    case cmd::AddBookmark:
        addQuranBookmark();
        break;
    case cmd::AddMemorisationBookmark:
        addBookBookmark(shell::kMemorisationBookmarks);
        break;
    case cmd::AddTajweedBookmark:
        addBookBookmark(shell::kTajweedBookmarks);
        break;
    case cmd::AddMinistryBookmark:
        addBookBookmark(shell::kMinistryBookmarks);
        break;
    case cmd::Print:
        printCommand();
        break;
    case cmd::SaveAsPdf:
        saveAsPdfCommand();
        break;
    case cmd::About:
        showAbout();
        break;
    case cmd::Options:
        openOptionsMenu();
        break;
    case cmd::TajweedOptions:
        openMarksOptions();
        break;
    case cmd::ReaderOptions:
        openReaderOptions();
        break;
    case cmd::ViewOptions:
        openViewOptions();
        break;
    case cmd::Play:
        play();
        break;
    case cmd::Stop:
        stop();
        break;
    case cmd::NextAya:
        selectNextSegment();
        break;
    case cmd::PreviousAya:
        selectPreviousSegment();
        break;
    case cmd::Memorise:
        openMemorisation();
        break;
    default:
        break;
    }
}

void MainFrame::openOptionsMenu()
{
    // The menu reads its commands' enabled rules afresh each time.
    delete m_optionsMenu;
    m_optionsMenu = new QMenu(this);
    for (int id : {cmd::TajweedOptions, cmd::ReaderOptions, cmd::ViewOptions}) {
        QAction* action = m_optionsMenu->addAction(shell::text(id), this, [this, id] { command(id); });
        action->setEnabled(enabled(id));
    }
    openButtonMenu(cmd::Options, m_optionsMenu);
}

void MainFrame::openButtonMenu(int id, QMenu* menu)
{
    // The button shows pressed while its menu is open, and after a press
    // that opens none, until it loses the focus.
    CFlatButton* button = m_buttons[id];
    button->setMenuOpen(true);
    if (!menu)
        return;
    // Below the button, the menu's right edge six pixels left of it.
    const QRect b = button->geometry();
    menu->popup(mapToGlobal(QPoint(b.left() - 6 - menu->sizeHint().width(), b.bottom())));
}

void MainFrame::moveFocusFrom(int id, bool down)
{
    // The next button along the column that can take the focus.
    int target = id;
    for (std::size_t step = 0; step < m_buttons.size(); ++step) {
        target = shell::focusTarget(m_mode, target, down);
        const auto found = m_buttons.find(target);
        if (found != m_buttons.end() && found->second->isVisible() && found->second->isEnabled()) {
            found->second->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void MainFrame::openGoToAya()
{
    CGotoSoraAyaDlg dialog(m_tables, viewLayout(), ayaLocator(), navigator(), this);
    dialog.exec();
}

ViewLayout MainFrame::viewLayout() const
{
    return m_view->layout() == PageView::OneAya ? ViewLayout::OneAya : ViewLayout::Pages;
}

AyaLocator MainFrame::ayaLocator()
{
    // The aya table is fixed while the renderer's engine lives: no engine lock.
    return [](int sura, int aya) {
        short page = 0;
        short line = 0;
        Qalora::getIyaInfo(static_cast<short>(sura), static_cast<short>(aya), &page, &line);
        return AyaPlace{page, line};
    };
}

Navigate MainFrame::navigator()
{
    return [this](const NavigationTarget& target) { m_view->Move(target); };
}

void MainFrame::showAbout()
{
    AboutBox about(m_skins, this);
    about.exec();
}

shell::Settings MainFrame::currentSettings() const
{
    shell::Settings s = m_settings;
    takeViewOptions(s, m_view->options());
    s.volume = m_voxline.GetVolume();
    s.bookmarks[shell::kTafseerBookmarks] = openTafseerBookmarks();
    return s;
}

std::pair<int, int> MainFrame::ayaOfId(long id) const
{
    return {m_voxline.m_TableReader.GetSuraNumber(id), m_voxline.m_TableReader.GetAyaNumber(id)};
}

QImage MainFrame::frameImage(const QString& baseName, QSize size) const
{
    return m_skins.frame(baseName, size);
}

void MainFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_view->setGeometry(kBorder, kBorder, width() - kBorder - kRightBorder, height() - 2 * kBorder);
    m_booksView->setGeometry(m_view->geometry());
    if (m_chooser && m_chooser->isVisible())
        m_chooser->showOverview(m_view->geometry().center());
    placeButtons();
    placeDockedTafseer();
    placeMemorisation();
}

void MainFrame::paintEvent(QPaintEvent*)
{
    // The frame's corners, and its edges stretched between them.
    QPainter p(this);
    const int w = width();
    const int h = height();
    auto piece = [&](const char* name, QRect at) {
        if (at.width() > 0 && at.height() > 0)
            p.drawImage(at, m_skins.image(QString::fromLatin1(name), at.size()));
    };
    piece("179", QRect(0, 0, kBorder, kBorder));
    piece("185", QRect(w - kRightBorder, 0, kRightBorder, kBorder));
    piece("184", QRect(0, h - kBorder, kBorder, kBorder));
    piece("181", QRect(w - kRightBorder, h - kBorder, kRightBorder, kBorder));
    piece("186", QRect(kBorder, 0, w - kBorder - kRightBorder, kBorder));
    piece("183", QRect(0, kBorder, kBorder, h - 2 * kBorder));
    piece("180", QRect(w - kRightBorder, kBorder, kRightBorder, h - 2 * kBorder));
    piece("182", QRect(kBorder, h - kBorder, w - kBorder - kRightBorder, kBorder));
    // Behind the chooser of the catalogue, the page colour.
    p.fillRect(QRect(kBorder, kBorder, w - kBorder - kRightBorder, h - 2 * kBorder), QColor(255, 255, 230));
}

void MainFrame::focusToolColumn()
{
    // The column's first button that can take the focus (INDEX, once the
    // index is there).
    for (const shell::ToolButton& b : shell::toolButtons())
        if (m_buttons[b.id]->isEnabled() && m_buttons[b.id]->isVisible()) {
            m_buttons[b.id]->setFocus(Qt::OtherFocusReason);
            return;
        }
}

void MainFrame::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusToolColumn();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void MainFrame::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    // The frame has no title bar of the system's: its border moves it.
    if (event->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
}
