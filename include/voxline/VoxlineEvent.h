#pragma once
// VoxlineEvent: a notification of the recitation player to the window given
// to Voxline::Initialize, posted to that object's thread as a Qt event of
// type kType: the code (1325-1330) and its value.

#include "voxline/Export.h"

#include <QEvent>

class VOXLINE_API VoxlineEvent : public QEvent {
public:
    // The message number the notifications keep, and their event type.
    static constexpr int kMessage = 0x52C;
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + kMessage);

    enum Code : int {
        kRangeDone = 1325,   // value: the id after the range, from which the next range's end is sought
        kSuraDone = 1326,    // value: the next sura; 115 after the last
        kStopped = 1327,     // value: 0
        kStarted = 1328,     // value: 0
        kFileEnded = 1329,   // value: 0; PlayFile or a passage's playback ended
        kBasmalaDone = 1330, // value: 0
    };

    VoxlineEvent(int code, long value) : QEvent(kType), m_code(code), m_value(value) {}

    int code() const { return m_code; }
    long value() const { return m_value; }

private:
    int m_code;
    long m_value;
};
