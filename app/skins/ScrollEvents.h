#pragma once
// What the skinned scroll bars tell the windows round them, as Qt events: an
// arrow button asks its bar for a line up or down, a bar reports the new
// content offset to its owner, and a list bar moves a scrolled window that is
// not an item view.

#include <QEvent>

namespace skins {

inline constexpr QEvent::Type kLineUpEvent = static_cast<QEvent::Type>(QEvent::User + 0x464);
inline constexpr QEvent::Type kLineDownEvent = static_cast<QEvent::Type>(QEvent::User + 0x465);
inline constexpr QEvent::Type kScrollOffsetEvent = static_cast<QEvent::Type>(QEvent::User + 0x466);
inline constexpr QEvent::Type kScrollWindowEvent = static_cast<QEvent::Type>(QEvent::User + 0x467);

// The content offset, in pixels from the top, that a bar's thumb now shows.
class ScrollOffsetEvent : public QEvent {
public:
    explicit ScrollOffsetEvent(int offset) : QEvent(kScrollOffsetEvent), m_offset(offset) {}
    int offset() const { return m_offset; }

private:
    int m_offset;
};

// A list bar's request to the window it scrolls: one line up or down, or
// show `topLine` at the top.
class ScrollWindowEvent : public QEvent {
public:
    enum Action { LineUp, LineDown, ThumbTrack };
    ScrollWindowEvent(Action action, int topLine) : QEvent(kScrollWindowEvent), m_action(action), m_topLine(topLine) {}
    Action action() const { return m_action; }
    int topLine() const { return m_topLine; }

private:
    Action m_action;
    int m_topLine;
};

// The window system's scroll record: the content runs from minimum to
// maximum pixels, `page` of them are visible, the first at `position`.
struct ScrollInfo {
    int minimum = 0;
    int maximum = 0;
    int page = 0;
    int position = 0;
    bool operator==(const ScrollInfo&) const = default;
};

} // namespace skins
