// The main frame's tafseer windows: opening them, placing the docked one
// under the page, keeping them on the current aya, and what they keep.

#include "MainFrame.h"

#include "print/DefaultPrinter.h"
#include "tafseer/TafseerDlg.h"

#include <algorithm>

namespace {

// The docked strip in the page view's canvas units: right of the scroll
// bar, over the lower part of the wide page.
constexpr double kDockTop = 399;
constexpr double kDockWidth = 723;
constexpr double kDockHeight = 182;
constexpr double kCanvasWidth = 724;
constexpr double kCanvasHeight = 580;
constexpr int kScrollBar = 16;

// Rounds to the nearest pixel for the non-negative sizes used here: 182 units at zoom 1.25 make
// 227.5, so 228.
int scaled(double units, double zoom)
{
    return static_cast<int>(units * zoom + 0.5);
}

} // namespace

// While reciting, the segment being recited wins over the page's position, even in the one-aya
// layout; otherwise startPosition() gives the id from the page shown.
std::pair<int, int> MainFrame::currentAya() const
{
    const PageView::Position& p = m_view->position();
    if (m_view->layout() == PageView::OneAya && !m_reciting)
        return {p.sura, p.aya};
    const long id = m_reciting && m_recitationAyaId >= 0 ? m_recitationAyaId : startPosition();
    // startPosition() gives -1 when the table lookup fails; the sura's first aya then stands in,
    // so ayaOfId() gets no id below 1.
    if (id < 1)
        return {p.sura, 1};
    return ayaOfId(id);
}

void MainFrame::openTafseer()
{
    // This is the aya that followCurrentAya() compares with, so the windows move only once the
    // current aya differs from it.
    m_tafseerAya = currentAya();
    const auto [sura, aya] = m_tafseerAya;
    if (!m_settings.severalTafseerWindows) {
        // One docked strip, which the command opens and closes.
        const auto docked = std::ranges::find(m_tafseerWindows, CTafseerDlg::Docked, &CTafseerDlg::layout);
        if (docked != m_tafseerWindows.end()) {
            (*docked)->close();
            return;
        }
        // The strip is measured on the wide page, so the full layout is left before the strip is
        // placed.
        if (m_view->layout() == PageView::Full)
            setLayoutCommand(PageView::Wide);
        auto* window = new CTafseerDlg(*this, CTafseerDlg::Docked, sura, aya, this);
        // It must be listed before the next call, which finds the docked window through this list.
        m_tafseerWindows.push_back(window);
        placeDockedTafseer();
        window->show();
        window->raise();
        return;
    }
    if (static_cast<int>(m_tafseerWindows.size()) >= kMostFloatingTafseers)
        return;
    auto* window = new CTafseerDlg(*this, CTafseerDlg::Floating, sura, aya, this);
    m_tafseerWindows.push_back(window);
    // The new window is already counted, so the first opens at x 90, the second at 120, all at y
    // 80.
    window->move(mapToGlobal(QPoint(60 + 30 * static_cast<int>(m_tafseerWindows.size()), 80)));
    window->show();
}

void MainFrame::placeDockedTafseer()
{
    const double z = m_view->scale();
    const QSize canvas(scaled(kCanvasWidth, z) + kScrollBar, scaled(kCanvasHeight, z));
    // Centres the canvas in the view, or keeps it at the top left when the view is smaller. At
    // zoom 1 a 1000 by 700 view gives offsets (1000 - 740) / 2 = 130 and (700 - 580) / 2 = 60, so
    // the strip starts 146 across and 459 down from the view's corner.
    const QPoint origin = m_view->geometry().topLeft() +
                          QPoint(std::max(0, (m_view->width() - canvas.width()) / 2), std::max(0, (m_view->height() - canvas.height()) / 2));
    for (CTafseerDlg* window : m_tafseerWindows)
        if (window->layout() == CTafseerDlg::Docked)
            window->Dock(QRect(origin + QPoint(kScrollBar, scaled(kDockTop, z)),
                               QSize(scaled(kDockWidth, z), scaled(kDockHeight, z))),
                         z);
}

void MainFrame::followCurrentAya()
{
    // A page drawn again, or another layout of the same place, leaves the
    // windows where their reader took them.
    if (m_tafseerWindows.empty() || currentAya() == m_tafseerAya)
        return;
    // Once the aya changes, every open window goes to it, also one its reader had turned
    // elsewhere.
    m_tafseerAya = currentAya();
    const auto [sura, aya] = m_tafseerAya;
    for (CTafseerDlg* window : m_tafseerWindows)
        window->ShowAya(sura, aya);
}

std::vector<std::int32_t> MainFrame::tafseerBookmarks() const
{
    const shell::BookmarkList& list = m_settings.bookmarks[shell::kTafseerBookmarks];
    return {list.values.begin(), list.values.begin() + list.count};
}

void MainFrame::keepTafseerBookmarks(const std::vector<std::int32_t>& oldestFirst)
{
    shell::BookmarkList& list = m_settings.bookmarks[shell::kTafseerBookmarks];
    // Emptied first, so a shorter list keeps nothing of a longer one before it.
    list = {};
    for (std::int32_t value : oldestFirst)
        if (list.count < shell::BookmarkList::kCapacity)
            list.values[static_cast<std::size_t>(list.count++)] = value;
}

shell::BookmarkList MainFrame::openTafseerBookmarks() const
{
    // With windows open, the list of the latest opened one still there counts, not the stored one.
    if (m_tafseerWindows.empty())
        return m_settings.bookmarks[shell::kTafseerBookmarks];
    shell::BookmarkList list;
    for (std::int32_t value : m_tafseerWindows.back()->bookmarks().oldestFirst())
        list.values[static_cast<std::size_t>(list.count++)] = value;
    return list;
}

bool MainFrame::printText(const QTextDocument& document, const QImage& picture, const QString& name, QWidget* window)
{
    return print::printDocument(document, window, {}, picture, name);
}

void MainFrame::tafseerWindowClosed(CTafseerDlg* window)
{
    // Unlisted first, so placing and following no longer reach it; deleteLater() lets a handler of
    // the window that is still running finish.
    std::erase(m_tafseerWindows, window);
    window->hide();
    window->deleteLater();
}
