// The main frame's side of the books' narration: it owns the one narration
// player, chooses the open book's narration, keeps the two narration flags
// true to what the player does, turns the book window's page when the
// narration reaches a page end, and ends the narration where it cannot go on.

#include "MainFrame.h"

#include "books/BooksView.h"
#include "books/PlayAudioDlg.h"
#include "SoundFailure.h"

#include "narrator/Narrator.h"
#include "narrator/NarratorEvent.h"

#include <QTimer>

using shell::failureOf;

void MainFrame::createNarrator()
{
    try {
        m_narrator = std::make_unique<Narrator>(m_dataFolder.toStdString());
        m_narrator->Initialize(this);
    } catch (const SoundException& e) {
        m_narrator.reset();
        m_narratorProblem = QString::fromStdString(e.ToString());
        qWarning("%s", qPrintable(m_narratorProblem));
    }
}

void MainFrame::chooseNarrationBook()
{
    stopNarration();
    m_narrationBook = 0;
    m_narrationProblem = m_narratorProblem;
    if (!m_narrator)
        return;
    int number = 0;
    if (const books::FixedBook* fixed = books::fixedBook(m_mode))
        number = m_narrator->tableReader().bookNumber(fixed->narration);
    else if (const books::CatalogueBook* book = m_mode == books::CatalogueMode ? m_catalogue.book(m_openCatalogueBook) : nullptr)
        number = book->narration;
    if (number <= 0) {
        m_narrationProblem = QString::fromUtf8("لا قراءة صوتية لهذا الكتاب");
        return;
    }
    if (const auto failure = failureOf([&] { m_narrator->SetBook(number); }))
        m_narrationProblem = QString::fromStdString(*failure);
    else
        m_narrationBook = number;
}

Narrator* MainFrame::bookNarrator(QString* reason)
{
    if (m_narrator && m_narrationBook != 0)
        return m_narrator.get();
    if (reason)
        *reason = m_narrationProblem;
    return nullptr;
}

void MainFrame::narrationStarted()
{
    // The page's narration takes over from a passage recited from it.
    if (m_passageReciting)
        StopReading();
    m_narrationStarted = true;
    EnableBookTools(false);
}

void MainFrame::narrationStopped()
{
    // The speaker has stopped the player already.
    m_narrationStarted = false;
    m_narrationRunning = false;
    StopReading();
}

void MainFrame::stopNarration()
{
    // Cleared first: the stop's own notification then asks for nothing.
    const bool on = m_narrationStarted || m_narrationRunning;
    m_narrationStarted = false;
    m_narrationRunning = false;
    if (m_narrator && on)
        failureOf([&] { m_narrator->Stop(); });
    if (m_booksView)
        m_booksView->StopSpeaker();
}

void MainFrame::narratorEvent(int code)
{
    switch (code) {
    case NarratorEvent::kStarted:
        m_narrationRunning = true;
        // A page hand-over that the player carried out after the narration
        // was ended here.
        if (!m_narrationStarted)
            stopNarration();
        break;
    case NarratorEvent::kStopped:
        m_narrationRunning = false;
        // A hand-over restarts at once; a page it could not open leaves
        // the player stopped.
        if (m_narrationStarted)
            QTimer::singleShot(0, this, [this] { checkNarrationGoesOn(); });
        break;
    case NarratorEvent::kPageEnded:
        if (m_narrationStarted)
            narrationPageEnded();
        break;
    case NarratorEvent::kParagraphEnded:
        if (!m_narrationRunning && m_narrationStarted) {
            m_narrationStarted = false;
            m_booksView->StopSpeaker();
            EnableBookTools(true);
        }
        break;
    default:
        break;
    }
}

void MainFrame::narrationPageEnded()
{
    const int next = m_booksView->currentPage() + 1;
    bool goesOn = false;
    failureOf([&] {
        const BooksTableReader& table = m_narrator->tableReader();
        const long row = table.GetId(next, 1);
        goesOn = next <= m_booksView->GetPageCount() && table.DoesFileExist(row) && table.DoesFileExist(row - 1);
    });
    if (!goesOn) {
        StopReading();
        return;
    }
    m_narrationTurn = true;
    m_booksView->GoToPage(next, true);
    m_narrationTurn = false;
}

void MainFrame::checkNarrationGoesOn()
{
    if (!m_narrationStarted || m_narrationRunning || !m_narrator || (m_narrator->GetStatus() & Narrator::kPlaying))
        return;
    // The player could not open the page it went on to and keeps the reason
    // to itself: starting the page here again tells it.
    const int page = m_booksView->currentPage();
    const auto failure = failureOf([&] { m_narrator->Play(m_narrator->tableReader().GetId(page, 1)); });
    if (!failure)
        return;
    StopReading();
    m_booksView->speaker().narrationFailed(page, QString::fromStdString(*failure));
}
