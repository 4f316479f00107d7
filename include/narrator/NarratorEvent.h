#pragma once
// NarratorEvent: a notification of the book narration player to the object
// given to Narrator::Initialize, as a Qt event of type kType: the code
// (1425-1428) and its value.

#include "narrator/Export.h"

#include <QEvent>

class NARRATOR_API NarratorEvent : public QEvent {
public:
    // The message number the notifications keep, and their event type.
    static constexpr int kMessage = 0x590;
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + kMessage);

    enum Code : int {
        kParagraphEnded = 1425, // value: the next row at which the reader pauses; or, in range
                                // playback, the page of the row after a page end
        kPageEnded = 1426,      // value: the page of the row after the page end (continuous playback)
        kStopped = 1427,        // value: 0
        kStarted = 1428,        // value: 0
    };

    NarratorEvent(int code, long value) : QEvent(kType), m_code(code), m_value(value) {}

    int code() const { return m_code; }
    long value() const { return m_value; }

private:
    int m_code;
    long m_value;
};
