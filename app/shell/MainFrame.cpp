#include "MainFrame.h"

#include "AboutBox.h"
#include "Commands.h"
#include "SkinButton.h"
#include "SkinLibrary.h"
#include "Strings.h"
#include "ToolColumn.h"

#include "NavigationBar.h"

#include "voxline/SoundException.h"

#include <QKeyEvent>
#include <QMenu>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

namespace {

// The frame's border: 10 pixels on three sides, 49 on the right, which
// carries the tool column.
constexpr int kBorder = 10;
constexpr int kRightBorder = 49;

// The commands built so far; the other buttons are there, and disabled.
bool available(int id)
{
    switch (id) {
    case cmd::WidePage:
    case cmd::FullPage:
    case cmd::OneAya:
    case cmd::TajweedMarks:
    case cmd::Hints:
    case cmd::Close:
    case cmd::Minimise:
    case cmd::HelpMenu:
    case cmd::About:
        return true;
    default:
        return false;
    }
}

} // namespace

MainFrame::MainFrame(const FrameOptions& options, const SkinLibrary& skins, short commandLine, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_skins(skins), m_options(options), m_commandLine(commandLine),
      m_tables(), m_voxline(TableReader::kFileName),
      m_renderer(".", [this](int sura, int aya) { return m_voxline.m_TableReader.GetId(sura, aya); })
{
    setWindowTitle(shell::text(shell::kProgramTitle));
    setLayoutDirection(Qt::RightToLeft);
    setFocusPolicy(Qt::StrongFocus);
    m_voxline.SetVolume(options.volume);
    m_view = new PageView(m_renderer, *this, options.view, this);
    m_view->setFirstPaintPending();
    connect(m_view, &PageView::firstFacingPagesPainted, this, [this] {
        if (m_commandLine == 1)
            emit goToAyaWanted();
    });
    createButtons();
    // Page Down and Page Up turn the pages wherever the focus is.
    for (auto [key, id] : {std::pair{Qt::Key_PageDown, NavigationBar::NextPage}, std::pair{Qt::Key_PageUp, NavigationBar::PreviousPage}})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, [this, id = id] { command(id); });
    m_helpMenu = new QMenu(this);
    for (int id : {cmd::HelpManual, cmd::About}) {
        QAction* action = m_helpMenu->addAction(shell::text(id), this, [this, id] { command(id); });
        action->setEnabled(available(id));
    }
    // The reader takes the whole screen that it opens on.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    else
        resize(1280, 800);
}

MainFrame::~MainFrame()
{
    // The worker may still hand bitmaps to the view: let it finish first.
    m_renderer.waitUntilStopped();
}

void MainFrame::createButtons()
{
    for (const shell::ToolButton& b : shell::toolButtons()) {
        auto* button = new SkinButton(m_skins, QString::fromLatin1(b.name), b.id, this);
        button->setToolTip(shell::text(b.id));
        button->setEnabled(available(b.id));
        button->setVisible(b.shownAtStart);
        connect(button, &QAbstractButton::clicked, this, [this, id = b.id] { command(id); });
        m_buttons[b.id] = button;
    }
    for (const shell::CaptionButton& c : shell::captionButtons(0)) {
        auto* button = new SkinButton(m_skins, QString::fromLatin1(c.name), c.id, this);
        button->setToolTip(shell::text(c.id));
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QAbstractButton::clicked, this, [this, id = c.id] { command(id); });
        m_buttons[c.id] = button;
    }
    showButtonStates();
}

SkinButton* MainFrame::button(int id) const
{
    const auto found = m_buttons.find(id);
    return found == m_buttons.end() ? nullptr : found->second;
}

void MainFrame::placeButtons()
{
    const int right = width();
    for (const shell::ToolButton& b : shell::toolButtons())
        m_buttons[b.id]->setGeometry(shell::toolButtonRect(b.id, right));
    for (const shell::CaptionButton& c : shell::captionButtons(right))
        m_buttons[c.id]->setGeometry(c.rect);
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
}

void MainFrame::command(int id)
{
    // The page view takes its own commands first.
    if (m_view->isVisible() && m_view->handleCommand(id))
        return;
    if (!available(id))
        return;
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
    case cmd::About:
        showAbout();
        break;
    default:
        break;
    }
}

void MainFrame::showAbout()
{
    AboutBox about(m_skins, this);
    about.exec();
}

FrameOptions MainFrame::currentOptions() const
{
    FrameOptions o = m_options;
    o.view = m_view->options();
    o.volume = m_voxline.GetVolume();
    return o;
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
    placeButtons();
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
}

bool MainFrame::recitationBusy() const
{
    try {
        return (m_voxline.GetStatus() & Voxline::kStatusPlaying) != 0;
    } catch (const SoundException&) {
        return false; // nothing plays yet
    }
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
