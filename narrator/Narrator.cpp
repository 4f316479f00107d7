/*
 * Plays a book's pages, one wave file each, through a device driven by text commands, and tells
 * the owner as paragraphs and pages end. Play() turns rows into samples with m_table, opens the
 * page and copies the range to m_shot for the threads. The receiver, on the thread that called
 * Initialize(), polls the position into m_shot, and the monitor thread compares it with the table.
 * At a page end the continuation thread posts a command to the receiver, which calls Play() for
 * the next page.
 */
#include "narrator/Narrator.h"

#include "CommandReceiver.h"

#include "narrator/NarratorEvent.h"
#include "qindar/SoundException.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <fstream>

namespace narration {

// Uses up one resume(). One that came earlier is remembered, but several count as one. After
// shut() this returns at once.
void Gate::wait()
{
    std::unique_lock lock(m_lock);
    m_changed.wait(lock, [this] { return m_resumed || m_shut; });
    m_resumed = false;
}

void Gate::resume()
{
    std::lock_guard lock(m_lock);
    m_resumed = true;
    m_changed.notify_all();
}

// Only shut() cuts the sleep short; a resume() meanwhile is kept for the next wait().
void Gate::sleep(int ms)
{
    std::unique_lock lock(m_lock);
    m_changed.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_shut; });
}

void Gate::shut()
{
    std::lock_guard lock(m_lock);
    m_shut = true;
    m_changed.notify_all();
}

} // namespace narration

namespace {

// The status bits a stop clears.
constexpr unsigned kRunning = Narrator::kPlaying | Narrator::kPaused;
// A row counts as ended this many samples before its end.
constexpr std::int64_t kEndSlack = 5;
// The last page a file name can carry.
constexpr int kLastPage = 209;

} // namespace

Narrator::Narrator(std::filesystem::path dataFolder) : Narrator(std::move(dataFolder), BooksTableReader()) {}

Narrator::Narrator(std::filesystem::path dataFolder, BooksTableReader table)
    : m_dataFolder(std::move(dataFolder)), m_table(std::move(table))
{
    // Both threads start once the members are built, and stay at their gates until the first
    // Play() and the first page end.
    m_monitor = std::thread([this] { monitor(); });
    m_continuation = std::thread([this] { continuation(); });
}

Narrator::~Narrator()
{
    try {
        if (m_status & kPlaying)
            Stop();
        Close();
    } catch (const SoundException&) {
    }
    // Set before the gates open, so that a thread let through sees it and leaves its loop. The
    // receiver goes last, because the continuation thread may post to it until joined.
    m_quitting = true;
    m_monitorGate.shut();
    m_continuationGate.shut();
    m_monitor.join();
    m_continuation.join();
    m_receiver.reset();
}

// The receiver lives on the calling thread, so polling and page changes need that thread's event
// loop. A later call changes nothing, not even the owner.
unsigned Narrator::Initialize(QObject* owner)
{
    if (m_status & kInitialised)
        return 0;
    m_receiver = std::make_unique<narration::CommandReceiver>(*this);
    m_owner = owner;
    m_status = kInitialised;
    return 0;
}

std::filesystem::path Narrator::pageFile(int page) const
{
    const BooksTableReader::Book* book = m_table.currentBook();
    if (!book)
        return {};
    char name[16];
    std::snprintf(name, sizeof name, "P%03d.wav", page);
    return m_dataFolder / narration::kSoundFolder / book->name / name;
}

// Puts the alias after the first word, so "seek to 48000" becomes "seek", the alias, "to 48000". A
// blank command is not sent and counts as success.
int Narrator::VxlMciSendString(const std::string& command, std::string* answer)
{
    const std::size_t start = command.find_first_not_of(" \t");
    if (start == std::string::npos)
        return 0;
    const std::size_t blank = command.find(' ', start);
    std::string full = command.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
    full += ' ';
    full += kAlias;
    if (blank != std::string::npos)
        full += command.substr(blank);
    return m_commands.send(full, answer);
}

void Narrator::send(int kind, int code, const std::string& command)
{
    const int error = VxlMciSendString(command);
    if (error != 0)
        throw SoundException(kind, code, error, m_commands.lastReason());
}

void Narrator::notify(int code, long value)
{
    QObject* owner = m_owner.data();
    if (!owner)
        return;
    // On the owner's thread the notification is handled before the call
    // returns; from the monitor thread it is posted, so that a player that
    // is being destroyed never waits on its owner.
    if (owner->thread() == QThread::currentThread()) {
        NarratorEvent event(code, value);
        QCoreApplication::sendEvent(owner, &event);
    } else {
        QCoreApplication::postEvent(owner, new NarratorEvent(code, value));
    }
}

bool Narrator::OpenFile(int page)
{
    if (page < 1 || page > kLastPage)
        throw SoundException(SoundException::kArgument, 3);
    if (page == m_lastOpenedPage && (m_status & kDeviceOpen))
        return true;
    if (m_status & kDeviceOpen) {
        Stop();
        Close();
    }
    // Set before checks that can fail, which does no harm: the test above also asks for
    // kDeviceOpen, set only after a successful open.
    m_lastOpenedPage = page;
    const std::filesystem::path file = pageFile(page);
    if (file.empty())
        return false;
    {
        std::ifstream in(file, std::ios::binary);
        if (!in)
            throw SoundException(SoundException::kSystem, SoundException::kOpenFailed, 0,
                                 file.string() + ": no such file");
    }
    std::error_code error;
    if (std::filesystem::file_size(file, error) == 0 || error)
        throw SoundException(SoundException::kSystem, SoundException::kWrongSize, 0, file.string() + ": empty");
    const std::string open = "open \"" + file.string() + "\" alias " + kAlias + " buffer 9";
    if (const int result = m_commands.send(open); result != 0)
        throw SoundException(SoundException::kCommand, 2, result, m_commands.lastReason());
    m_status |= kDeviceOpen;
    // Comes before the length query and every seek, whose numbers are in samples.
    send(SoundException::kCommand, 3, "set time format samples");
    // A recording that replaced the page's file without the table being
    // rebuilt would put the paragraphs in the wrong places.
    std::string length;
    VxlMciSendString("status length", &length);
    const std::int64_t expected = m_table.GetPageLength(page);
    if (std::to_string(expected) != length) {
        // Left open, the page would pass as ready at the next call and skip this check.
        Close();
        throw SoundException(SoundException::kSystem, SoundException::kWrongSize, 0,
                             file.string() + " has " + length + " samples, the timing table says " +
                                 std::to_string(expected) + ": rebuild the table with narration-table");
    }
    return true;
}

// The row is looked up before OpenFile(), so one past the book throws with the device untouched.
// Pass a long: an int is ambiguous between the long and bool overloads.
void Narrator::Play(long rowId)
{
    const BooksTableReader::Book* book = m_table.currentBook();
    if (!book)
        throw SoundException(SoundException::kArgument, SoundException::kNoSuchReader);
    m_continuous = true;
    m_startPage = m_table.GetPageNumber(rowId);
    m_endPage = kLastPage;
    m_startRow = rowId;
    m_endRow = book->lastRow - 1;
    m_startSample = m_table.GetStartingSample(m_startRow);
    OpenFile(static_cast<int>(m_startPage));
    m_endSample = m_table.GetEndingSample(m_endRow);
    // Set after OpenFile(), whose Stop() on a page change clears this bit.
    m_status |= kRangeLoaded;
    Play(true);
}

// m_endSample is a position in the last page's file and bounds the playing only there. For pages 3
// to 5, pages 3 and 4 run to their ends and carryOut() calls this again with a later start row.
void Narrator::Play(long fromRow, long toRow)
{
    m_continuous = false;
    m_startPage = m_table.GetPageNumber(fromRow);
    m_endPage = m_table.GetPageNumber(toRow);
    m_startRow = fromRow;
    m_endRow = toRow;
    m_startSample = m_table.GetStartingSample(fromRow);
    OpenFile(static_cast<int>(m_startPage));
    m_endSample = m_table.GetEndingSample(toRow);
    m_status |= kRangeLoaded;
    Play(false);
}

void Narrator::Play(bool continuous)
{
    send(SoundException::kCommand, 4, "seek to " + std::to_string(static_cast<std::uint32_t>(m_startSample)));
    if (m_startPage == m_endPage)
        send(SoundException::kCommand, 5,
             "play from " + std::to_string(m_startSample) + " to " + std::to_string(m_endSample));
    else
        send(SoundException::kCommand, 5, "play");
    // The monitor reads the snapshot as soon as the playing bit is set.
    FillthreadBooksData(continuous);
    m_status = (m_status & ~kPaused) | kPlaying;
    notify(NarratorEvent::kStarted, 0);
    m_monitorGate.resume();
}

// The position goes back to 0 because one left from the last page, say 120000, would make a row
// that ends at 48000 count as over before the next poll.
void Narrator::FillthreadBooksData(bool continuous)
{
    m_shot.startPage = m_startPage;
    m_shot.endPage = m_endPage;
    m_shot.startRow = m_startRow;
    m_shot.endRow = m_endRow;
    m_shot.startSample = m_startSample;
    m_shot.endSample = m_endSample;
    m_shot.currentRow = m_startRow == 0 ? 1 : m_startRow;
    m_shot.position = 0;
    m_shot.continuous = continuous;
}

// Clearing the playing bit also halts the polling and the monitor's steps.
void Narrator::Pause()
{
    if (!(m_status & kPlaying))
        return;
    send(SoundException::kSystem, 600, "pause");
    m_status = (m_status & ~kPlaying) | kPaused;
}

void Narrator::Resume()
{
    if (!(m_status & kPaused))
        return;
    send(SoundException::kSystem, 600, "resume");
    m_status = (m_status & ~kPaused) | kPlaying;
}

// Sends and notifies even when nothing plays. If the device refuses, the exception leaves the
// status as it was.
void Narrator::Stop()
{
    send(SoundException::kSystem, 600, "stop");
    m_status &= ~(kRunning | kRangeLoaded);
    notify(NarratorEvent::kStopped, 0);
}

void Narrator::Close()
{
    if (!(m_status & kDeviceOpen))
        return;
    send(SoundException::kCommand, 1, "close");
    m_status &= ~kDeviceOpen;
}

// The file must be closed because OpenFile() compares page numbers only: page 5 of the old book
// would pass for page 5 of the new. An unknown book throws after this, with the old book still
// chosen.
void Narrator::SetBook(int book)
{
    if (m_status & kRunning)
        Stop();
    Close();
    m_table.SetBook(book);
}

bool Narrator::IsIdMoreThanMax(int rowId) const
{
    const BooksTableReader::Book* book = m_table.currentBook();
    return !book || rowId > book->lastRow;
}

void Narrator::MySendMsg(int command, long value)
{
    if (m_receiver)
        m_receiver->post(command, value);
    // The continuation thread parks here until the next page end; otherwise its loop would post a
    // command every half second.
    if ((command == kContinueBook || command == kContinueRange) && std::this_thread::get_id() == m_continuation.get_id())
        m_continuationGate.wait();
}

// The monitor's only source of new positions: while the receiver's thread is busy, no end is
// noticed. A failed query keeps the last position.
void Narrator::pollPosition()
{
    if (!(m_status & kPlaying))
        return;
    std::string position;
    if (m_commands.send(std::string("status ") + kAlias + " position", &position) == 0)
        m_shot.position = static_cast<std::uint32_t>(std::stoul(position));
}

void Narrator::carryOut(int command, long value)
{
    switch (command) {
    case kContinueBook: {
        const long row = m_shot.currentRow;
        // The bound is tested first because DoesFileExist() throws for a row past the book.
        if (!IsIdMoreThanMax(static_cast<int>(row)) && m_table.DoesFileExist(row))
            Play(row);
        break;
    }
    case kContinueRange: {
        long row = m_shot.currentRow;
        if (IsIdMoreThanMax(static_cast<int>(row)))
            break;
        const long end = m_shot.endRow;
        // Passes over rows without audio: if 12 and 13 have none and the end is 20, playing goes
        // on at 14. A row already past the end means the range is done.
        while (row < end && !m_table.DoesFileExist(row))
            ++row;
        m_shot.currentRow = row;
        if (row <= end)
            Play(row, end);
        break;
    }
    case kRestartAt:
        Stop();
        Play(value);
        break;
    default:
        break;
    }
}

void Narrator::monitor()
{
    m_monitorGate.wait();
    while (!m_quitting) {
        m_monitorGate.sleep(50);
        if (m_quitting || !(m_status & kPlaying))
            continue;
        // An exception that left the thread's function would end the program.
        try {
            monitorStep();
        } catch (const SoundException&) {
            // The range ran past what the table holds: the playing ends.
            PlayEnded();
        }
    }
}

void Narrator::monitorStep()
{
    const std::int64_t position = m_shot.position.load();
    const long row = m_shot.currentRow;
    // Tested before the row, because a page's last row ends at the page length too and the page
    // end has to win.
    if (position >= m_table.GetPageLength(static_cast<int>(m_shot.startPage))) {
        m_shot.currentRow = row + 1;
        PageEnded();
        return;
    }
    const std::int64_t rowEnd = m_table.GetEndingSample(row);
    // With a row end of 48000, position 47995 already counts. One row is handled a step, so short
    // rows passed together are caught up one by one.
    if (rowEnd != 0 && position >= rowEnd - kEndSlack) {
        m_shot.currentRow = row + 1;
        if (m_table.DidReaderStop(row))
            ParagraphEnded();
        return;
    }
    if (position >= m_shot.endSample && m_shot.startPage == m_shot.endPage)
        PlayEnded();
}

// The cleared bits keep the monitor idle until the next Play(), even if its wait below passes at
// once on a resume() kept from before.
void Narrator::PageEnded()
{
    m_status &= ~kRunning;
    const long row = m_shot.currentRow;
    // currentRow is already the row after the page. When the book's last row is on page 40, the
    // owner is told 41.
    const BooksTableReader::Book* book = m_table.currentBook();
    // Past the book's last row the page is the one after the book's last.
    const long page = book && row > book->lastRow ? m_table.GetPageNumber(book->lastRow) + 1
                                                  : m_table.GetPageNumber(row);
    // Posted before the continuation is let go, so that the owner hears of
    // the page end before the next page's stop and start.
    notify(m_shot.continuous ? NarratorEvent::kPageEnded : NarratorEvent::kParagraphEnded, page);
    m_continuationGate.resume();
    m_monitorGate.wait();
}

// The value notified is the row where the next paragraph ends: if 7 and 8 run on into 9, it is 9.
void Narrator::ParagraphEnded()
{
    const BooksTableReader::Book* book = m_table.currentBook();
    long row = m_shot.currentRow;
    while (book && row < book->lastRow && !m_table.DidReaderStop(row))
        ++row;
    notify(NarratorEvent::kParagraphEnded, row);
    if (++m_shot.paragraphs == 5) {
        MySendMsg(kRestartAt, row);
        m_shot.paragraphs = 0;
    }
}

// The file stays open, so a Play() on the same page can use it again.
void Narrator::PlayEnded()
{
    m_status &= ~kPlaying;
}

void Narrator::continuation()
{
    m_continuationGate.wait();
    while (!m_quitting) {
        // Returns only at the following page end, or on quitting. The first command is thus posted
        // at once, and each later one after the 500 ms below.
        MySendMsg(m_shot.continuous ? kContinueBook : kContinueRange, 0);
        if (m_quitting)
            break;
        m_continuationGate.sleep(500);
    }
}
