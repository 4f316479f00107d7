// The main frame's side of the memorisation panel: it opens the panel over
// the page on the aya being recited or shown, keeps it placed for the
// layout, holds the tool buttons from the tajweed marks to STOP while it is
// open, and carries out what the panel asks of the page view.

#include "MainFrame.h"

#include "memorisation/TahfeedDlg.h"
#include "navigation/GotoPageDlg.h"
#include "skins/FlatButton.h"

#include <QDir>

namespace {

// The recording file in the temporary folder; every recording overwrites it.
constexpr const char* kRecordingFile = "KLVXLFIL.WAV";

} // namespace

void MainFrame::openMemorisation()
{
    if (m_tahfeed) {
        m_tahfeed->close();
        return;
    }
    // The panel starts on the aya being recited or selected, else the aya
    // the one-aya layout shows, else the first aya of the page.
    std::pair<int, int> aya{m_view->position().sura, 1};
    if (m_recitationAyaId >= 0)
        aya = ayaOfId(m_recitationAyaId);
    else if (m_view->layout() == PageView::OneAya)
        aya = {m_view->position().sura, m_view->position().aya};
    else
        aya = ayaOfId(Qalora::getFirstSectionId(m_view->currentPage()) + 1);
    const std::filesystem::path file = QDir(QDir::tempPath()).filePath(QString::fromLatin1(kRecordingFile)).toStdString();
    m_tahfeed = new CTahfeedDlg(m_voxline, *this, m_tables, file, aya.first, aya.second, this);
    m_tahfeed->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_tahfeed, &CTahfeedDlg::closed, this, &MainFrame::memorisationClosed);
    connect(this, &MainFrame::ayaChanged, m_tahfeed, &CTahfeedDlg::followAya);
    placeMemorisation();
    m_tahfeed->show();
    m_tahfeed->setFocus(Qt::OtherFocusReason);
    m_buttons[cmd::Memorise]->setOn(true);
    enableToolButtons();
}

void MainFrame::placeMemorisation()
{
    if (m_tahfeed)
        m_tahfeed->place(m_view->layout() == PageView::Full, m_view->scale(), m_view->geometry());
}

void MainFrame::memorisationClosed()
{
    m_tahfeed = nullptr;
    m_memorising = false;
    m_userPlayback = false;
    m_buttons[cmd::Memorise]->setOn(false);
    // A recitation still ending keeps its buttons until the player stops.
    if (!m_reciting)
        enableToolButtons();
}

void MainFrame::enableToolButtons()
{
    for (int id = cmd::Index; id <= cmd::Options; ++id)
        m_buttons[id]->setEnabled(enabled(id));
}

void MainFrame::goToAya(int sura, int aya)
{
    short page = 0;
    short line = 0;
    Qalora::getIyaInfo(static_cast<short>(sura), static_cast<short>(aya), &page, &line);
    ViewPosition position = positionOfPage(m_tables, page);
    position.suraIndex = sura - 1;
    if (m_view->layout() == PageView::OneAya) {
        position.juzIndex = -1;
        position.ayaIndex = aya - 1;
    }
    m_view->Move(NavigationTarget{position, scrollFractionOfLine(line)});
}

void MainFrame::showSegment(long first)
{
    m_recitationAyaId = first;
    m_view->showRecitationAya(first);
}

void MainFrame::hideWords(bool hidden)
{
    m_view->setWordsHidden(hidden);
}

void MainFrame::refreshView()
{
    m_view->RequestPage(0, true, false);
}

void MainFrame::setMemorising(bool on)
{
    m_memorising = on;
    // The page is not dimmed under an exercise.
    if (on)
        m_renderer.setDimmed(false);
}

void MainFrame::closeEvent(QCloseEvent* event)
{
    // The panel ends what it started, the reciter's volume among it, before
    // the settings are gathered.
    if (m_tahfeed)
        m_tahfeed->close();
    QWidget::closeEvent(event);
}
