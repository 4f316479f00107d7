#pragma once
// Narrator: the book narration player. It plays one wave file a book page
// ("Sound/Books/NAME/P%03d.wav" under the data folder) through the
// command-string layer, follows the timing table's paragraphs, tells its
// owner when playback starts and stops and when a paragraph or a page ends
// (NarratorEvent), and moves on to the next page's file by itself.
//
// Threads: the thread that calls Initialize owns a command receiver and a
// 10 ms position timer, and carries out every Play, Stop and OpenFile that
// the continuation commands cause; a monitor thread watches the position
// and a continuation thread hands over at page ends. Every operation that
// fails throws SoundException (qindar/SoundException.h) by value.

#include "narrator/BooksTableReader.h"
#include "narrator/Export.h"
#include "narrator/SoundCommands.h"

#include <QPointer>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class QObject;

namespace narration {
class CommandReceiver;

// A thread's suspension: wait() returns once resume() was called (at once
// when it already was) or the gate was shut for good.
class Gate {
public:
    void wait();
    void resume();
    void shut();
    // Waits `ms` milliseconds, less when the gate is shut meanwhile.
    void sleep(int ms);

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_resumed = false;
    bool m_shut = false;
};
} // namespace narration

class NARRATOR_API Narrator {
public:
    enum Status : unsigned {
        kInitialised = 1,
        kDeviceOpen = 2,
        kPlaying = 4,
        kPaused = 8,
        kRangeLoaded = 16,
    };
    // The commands of the command receiver.
    enum Command : int { kContinueBook = 530, kContinueRange = 531, kRestartAt = 532 };
    // The command layer's name of the open page.
    static constexpr const char* kAlias = "BookFile";

    // The wave files are found under `dataFolder`; `table` is the timing
    // table (by default the one compiled into the library, which may throw
    // as BooksTableReader's constructor says).
    explicit Narrator(std::filesystem::path dataFolder = ".");
    Narrator(std::filesystem::path dataFolder, BooksTableReader table);
    virtual ~Narrator();
    Narrator(const Narrator&) = delete;
    Narrator& operator=(const Narrator&) = delete;

    // Makes the command receiver and the timer on the calling thread and
    // keeps `owner` for the notifications; always 0, and nothing happens
    // when already initialised.
    unsigned Initialize(QObject* owner);

    // Continuous narration from a row to the end of the book, page after page.
    void Play(long rowId);
    // Narration of the rows fromRow to toRow.
    void Play(long fromRow, long toRow);
    // Seeks to and starts the prepared range (called by the two above).
    void Play(bool continuous);
    void Pause();
    void Resume();
    void Stop();
    void Close();

    // Stops and closes, then selects `book`; throws as BooksTableReader does.
    void SetBook(int book);
    unsigned GetStatus() const { return m_status; }
    // True past the current book's last row, or when the book is unknown.
    bool IsIdMoreThanMax(int rowId) const;

    // Posts a command to the command receiver; on the continuation thread
    // commands 530 and 531 then suspend it until the next page end.
    void MySendMsg(int command, long value);

    // Called by the monitor thread.
    virtual void PageEnded();
    virtual void ParagraphEnded();
    void PlayEnded();

    BooksTableReader& tableReader() { return m_table; }
    const BooksTableReader& tableReader() const { return m_table; }
    // The command-string layer, for its log.
    SoundCommands& soundCommands() { return m_commands; }
    // The wave file of `page` of the current book; empty for an unknown book.
    std::filesystem::path pageFile(int page) const;

    // Called on the receiver's thread.
    void carryOut(int command, long value);
    void pollPosition();

protected:
    bool OpenFile(int page);
    void FillthreadBooksData(bool continuous);
    // Sends `command` with the alias put after its verb; the layer's result.
    int VxlMciSendString(const std::string& command, std::string* answer = nullptr);

private:
    void send(int kind, int code, const std::string& command); // throws on failure
    void notify(int code, long value);
    void monitor();
    void monitorStep();
    void continuation();

    std::filesystem::path m_dataFolder;
    BooksTableReader m_table;
    SoundCommands m_commands;
    QPointer<QObject> m_owner;
    std::unique_ptr<narration::CommandReceiver> m_receiver;
    std::atomic<unsigned> m_status = 0;

    // The range as Play was given it.
    long m_startPage = 0, m_endPage = 0, m_startRow = 0, m_endRow = 0;
    std::int64_t m_startSample = 0, m_endSample = 0;
    bool m_continuous = true;
    int m_lastOpenedPage = 400; // none

    // The snapshot of the range that the threads read.
    struct Snapshot {
        std::atomic<long> startPage = 0, endPage = 0, startRow = 0, endRow = 0, currentRow = 0;
        std::atomic<std::int64_t> startSample = 0, endSample = 0;
        std::atomic<std::uint32_t> position = 0;
        std::atomic<bool> continuous = true;
        std::atomic<int> paragraphs = 0;
    } m_shot;

    std::atomic<bool> m_quitting = false;
    narration::Gate m_monitorGate;
    narration::Gate m_continuationGate;
    std::thread m_monitor;
    std::thread m_continuation;
};
