/*
 * Answers assistive technology's queries by asking the page view afresh each time, so text, counts
 * and offsets follow the page on show. The caret is the only state kept here, and it is fitted to
 * the current text whenever it is read or set. The factory at the end creates the object for Qt.
 */
#include "PageViewAccessible.h"

#include "PageView.h"

#include <algorithm>

PageViewAccessible::PageViewAccessible(PageView* view) : QAccessibleWidget(view, QAccessible::Document) {}

PageView* PageViewAccessible::view() const
{
    return static_cast<PageView*>(widget());
}

void* PageViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The base class does not offer the text interface, so without this branch a client would find
    // no text to read.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State PageViewAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    return s;
}

QString PageViewAccessible::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Value:
        return view()->accessibleAya();
    case QAccessible::Description: {
        const QString place = view()->accessibleAyaPlace();
        return place.isEmpty() ? QAccessibleWidget::text(kind) : place;
    }
    default:
        return QAccessibleWidget::text(kind);
    }
}

void PageViewAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int PageViewAccessible::cursorPosition() const
{
    // The stored caret can outlast a longer page: 900 reads as 600 on a text of 600 characters,
    // while the stored value stays 900.
    return std::min(m_cursor, characterCount());
}

void PageViewAccessible::setCursorPosition(int position)
{
    m_cursor = std::clamp(position, 0, characterCount());
    QAccessibleTextCursorEvent moved(view(), m_cursor);
    QAccessible::updateAccessibility(&moved);
}

QString PageViewAccessible::text(int startOffset, int endOffset) const
{
    const QString all = view()->accessibleText();
    // The start is clamped first because it is the lower bound for the end: with 10 characters,
    // (4, 50) gives 4 to 10 and (8, 3) gives an empty text.
    startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
}

int PageViewAccessible::characterCount() const
{
    return static_cast<int>(view()->accessibleText().size());
}

QString PageViewAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QAccessibleInterface* pageViewAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("PageView"))
        if (auto* view = qobject_cast<PageView*>(object))
            return new PageViewAccessible(view);
    return nullptr;
}
