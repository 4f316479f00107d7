// The main frame's side of the recitation: it sets the player up from the
// settings, starts, pauses, resumes and stops it, hands it one recitation
// segment at a time as its notifications come, and keeps the page view, the
// selectors and the tool buttons in step. Every call of the player is
// guarded: its SoundException is turned into text and dropped, and the
// reader is told only when they asked for something that could not be done.

#include "MainFrame.h"

#include "memorisation/TahfeedDlg.h"
#include "skins/FlatButton.h"
#include "skins/KLEdit.h"
#include "SoundFailure.h"
#include "Strings.h"

#include "narrator/NarratorEvent.h"
#include "qindar/SoundException.h"
#include "voxline/VoxlineEvent.h"

#include <QStandardPaths>
#include <QToolTip>

#include <optional>
#include <string>

namespace {

using shell::failureOf;

constexpr int kFirstReader = 501;
constexpr int kSecondReader = 502;
constexpr int kSuraAfterTheLast = 115;

} // namespace

void MainFrame::initialiseRecitation()
{
    failureOf([&] { m_voxline.Initialize(this); });
    // The cache first: the reciter is then set up once, with it.
    failureOf([&] {
        m_voxline.SetCacheFolder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString());
    });
    failureOf([&] { m_voxline.SetReaderFolder(kFirstReader, m_settings.reciterFolder501); });
    failureOf([&] { m_voxline.SetReaderFolder(kSecondReader, m_settings.reciterFolder502); });
    failureOf([&] { m_voxline.SetReader(m_settings.readerId); });
    failureOf([&] { m_voxline.StartWithBasmala(m_settings.basmala); });
    failureOf([&] { m_voxline.StopAtAyaEnd(m_settings.stopAtAyaEnd); });
}

bool MainFrame::recitationBusy() const
{
    int status = 0;
    failureOf([&] { status = m_voxline.GetStatus(); });
    return (status & Voxline::kStatusPlaying) != 0;
}

bool MainFrame::readerStops(long id) const
{
    bool stops = true; // the ends of the table end every segment
    failureOf([&] { stops = m_voxline.m_TableReader.DidReaderStop(id); });
    return stops;
}

void MainFrame::selectRecitationAya(long first, long clicked)
{
    m_recitationAyaId = first;
    failureOf([&] { m_voxline.SetIds(clicked); });
    NotifyAyaChanged(first);
}

void MainFrame::NotifyAyaChanged(long id)
{
    if (id < 0) {
        emit ayaChanged(m_view->position().sura, 1);
        return;
    }
    const auto [sura, aya] = ayaOfId(id);
    emit ayaChanged(sura, aya);
}

long MainFrame::startPosition() const
{
    const PageView::Position& p = m_view->position();
    if (m_view->layout() == PageView::OneAya) {
        long id = -1;
        failureOf([&] { id = m_voxline.m_TableReader.GetId(p.sura, p.aya); });
        return id;
    }
    // In the facing layout the position is the pair's odd page.
    return Qalora::getFirstSectionId(static_cast<short>(p.page)) + 1;
}

void MainFrame::showPlayButton(bool pause)
{
    m_buttons[cmd::Play]->setBaseName(QString::fromLatin1(pause ? "PAUSE" : cmd::skinOf(cmd::Play)));
}

void MainFrame::tellReader(const QString& line)
{
    CFlatButton* button = m_buttons[cmd::Play];
    button->setToolTip(line.isEmpty() ? shell::text(cmd::Play) : line);
    if (!line.isEmpty() && isVisible())
        QToolTip::showText(button->mapToGlobal(QPoint(0, button->height())), line, button);
}

void MainFrame::play()
{
    if (m_reciting) {
        // Pause and resume keep the reciting state.
        if (m_paused)
            failureOf([&] { m_voxline.Resume(); });
        else
            failureOf([&] { m_voxline.Pause(); });
        m_paused = !m_paused;
        showPlayButton(!m_paused);
        return;
    }
    if (recitationBusy())
        return;
    const long first = m_recitationAyaId >= 0 ? m_recitationAyaId : startPosition();
    if (first < 0)
        return;
    m_recitationAyaId = first;
    m_reciting = true;
    m_paused = false;
    showPlayButton(true);
    const long last = m_view->segmentEnd(first);
    m_view->recitationStarting();
    if (const auto failed = failureOf([&] { m_voxline.Play(first, last); })) {
        // Nothing plays: back to the idle state, the segment still selected.
        m_reciting = false;
        showPlayButton(false);
        m_view->recitationStopping();
        tellReader(shell::text(shell::kRecitationFailed) + QString::fromStdString(*failed).simplified());
        return;
    }
    tellReader({});
    m_nextStart = last + 1;
}

void MainFrame::stop()
{
    m_reciting = false;
    m_paused = false;
    const bool stopped = !failureOf([&] { m_voxline.Stop(); });
    m_view->recitationStopping();
    // A player that did not stop says nothing: the frame goes idle itself.
    if (!stopped)
        restoreIdleState();
}

void MainFrame::selectSegment(long first)
{
    // Turning the page clears a selection made while nothing plays: it is
    // made after the turn.
    m_view->showRecitationAya(first);
    m_recitationAyaId = first;
}

void MainFrame::selectNextSegment()
{
    if (recitationBusy())
        return;
    const long from = m_recitationAyaId >= 0 ? m_recitationAyaId : startPosition();
    if (from < 0 || ayaOfId(from) == std::pair{QuranTables::kSuras, 6})
        return;
    const long first = m_view->segmentEnd(from) + 1;
    if (first > TableReader::kLastId || ayaOfId(first) == ayaOfId(from))
        return;
    selectSegment(first);
}

void MainFrame::selectPreviousSegment()
{
    if (recitationBusy())
        return;
    const long from = m_recitationAyaId >= 0 ? m_recitationAyaId : startPosition();
    const long start = from < 0 ? 1 : m_view->segmentStart(from);
    if (start <= 1)
        return;
    selectSegment(m_view->segmentStart(start - 1));
}

void MainFrame::customEvent(QEvent* event)
{
    if (event->type() == EnterEvent::kType) {
        typedBookPage();
        return;
    }
    if (event->type() == NarratorEvent::kType) {
        narratorEvent(static_cast<const NarratorEvent*>(event)->code());
        return;
    }
    if (event->type() != VoxlineEvent::kType) {
        QWidget::customEvent(event);
        return;
    }
    const auto* notification = static_cast<const VoxlineEvent*>(event);
    if (m_passageReciting) {
        // A passage of a book page: only its end matters; the Qur'an page
        // view does not follow it.
        const int code = notification->code();
        if (code == VoxlineEvent::kSuraDone || code == VoxlineEvent::kFileEnded || code == VoxlineEvent::kStopped)
            passageEnded();
        return;
    }
    recitationEvent(notification->code(), notification->value());
}

void MainFrame::recitationEvent(int code, long value)
{
    if (exampleEvent(code))
        return;
    switch (code) {
    case VoxlineEvent::kStopped:
        if (m_tahfeed)
            m_tahfeed->playerStopped();
        restoreIdleState();
        break;
    case VoxlineEvent::kStarted:
        enterRecitingState();
        break;
    case VoxlineEvent::kBasmalaDone:
        m_view->setBasmalaPending(false);
        break;
    case VoxlineEvent::kRangeDone:
        // While the memorisation panel is open, the player plays for it.
        if (m_tahfeed)
            m_tahfeed->rangeDone();
        else
            followRecitation(value);
        break;
    case VoxlineEvent::kSuraDone:
        if (m_tahfeed) {
            if (!m_userPlayback)
                m_tahfeed->rangeDone();
            break;
        }
        if (value == kSuraAfterTheLast) {
            endOfRecitation();
            break;
        }
        if (value >= 1 && value <= QuranTables::kSuras) {
            long id = -1;
            if (!failureOf([&] { id = m_voxline.m_TableReader.GetId(static_cast<int>(value), 1); }))
                followRecitation(id);
        }
        break;
    case VoxlineEvent::kFileEnded:
        if (m_tahfeed)
            m_tahfeed->fileEnded();
        break;
    default:
        break;
    }
}

void MainFrame::followRecitation(long value)
{
    if (!m_reciting)
        return;
    // The segment to recite now begins at the next start; when the player
    // began without one, at the value it gave.
    const long first = m_nextStart > 0 ? m_nextStart : value;
    m_recitationAyaId = first;
    m_view->showRecitationAya(first);
    const long last = m_view->segmentEnd(value);
    failureOf([&] { m_voxline.Play(first, last); });
    m_nextStart = last + 1;
    NotifyAyaChanged(m_recitationAyaId);
}

void MainFrame::endOfRecitation()
{
    // The end of the Qur'an: the highlight goes.
    m_recitationAyaId = -1;
    m_reciting = false;
    m_paused = false;
    m_nextStart = -1;
    showPlayButton(false);
    failureOf([&] { m_voxline.Stop(); });
    m_view->recitationStopping();
    m_view->RequestPage(0, true, false);
}

void MainFrame::enterRecitingState()
{
    if (!m_reciting) {
        // The player began on its own (a passage, the memorisation exercise,
        // which draws the page itself and never dimmed).
        m_reciting = true;
        if (!m_memorising)
            m_view->recitationStarting();
    }
    setCursor(Qt::BusyCursor);
    m_view->setCursor(Qt::BusyCursor);
    for (int id = cmd::Index; id <= cmd::Options; ++id)
        m_buttons[id]->setEnabled(enabled(id) && (id == cmd::Play || id == cmd::Stop));
    m_view->setNavigationEnabled(false);
}

void MainFrame::restoreIdleState()
{
    m_reciting = false;
    m_paused = false;
    m_nextStart = -1;
    m_view->recitationStopping();
    // The page is drawn again as it is without a recitation; the last
    // segment stays highlighted.
    const long kept = m_recitationAyaId;
    m_view->RequestPage(0, true, false);
    m_recitationAyaId = kept;
    enableToolButtons();
    m_view->setNavigationEnabled(true);
    showPlayButton(false);
    unsetCursor();
    m_view->unsetCursor();
}
