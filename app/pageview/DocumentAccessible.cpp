/*
 * Answers a screen reader's questions about a drawn page from three functions given at
 * construction. The text is fetched anew for each question, so offsets and the caret are limited
 * to the length it has at that moment. pageViewAccessible is the way in: it recognises a page view
 * and binds the functions to it.
 */
#include "DocumentAccessible.h"

#include "PageView.h"

#include <algorithm>

DocumentAccessible::DocumentAccessible(QWidget* page, Texts texts)
    : QAccessibleWidget(page, QAccessible::Document), m_texts(std::move(texts))
{
}

void* DocumentAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast has to name the text interface before the pointer becomes void*, since that base
    // lies at another address than the widget base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State DocumentAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    return s;
}

QString DocumentAccessible::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Value:
        return m_texts.value ? m_texts.value() : QString();
    // A missing or empty description falls back to the widget's own.
    case QAccessible::Description: {
        const QString description = m_texts.description ? m_texts.description() : QString();
        return description.isEmpty() ? QAccessibleWidget::text(kind) : description;
    }
    default:
        return QAccessibleWidget::text(kind);
    }
}

void DocumentAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int DocumentAccessible::cursorPosition() const
{
    // The text may have become shorter since the caret was placed.
    return std::min(m_cursor, characterCount());
}

void DocumentAccessible::setCursorPosition(int position)
{
    m_cursor = std::clamp(position, 0, characterCount());
    // The event carries the limited position, not the one asked for.
    QAccessibleTextCursorEvent moved(widget(), m_cursor);
    QAccessible::updateAccessibility(&moved);
}

QString DocumentAccessible::text(int startOffset, int endOffset) const
{
    // Fetched once, so the limits and the cut refer to the same text. In ten characters, -2 to 4
    // gives the first four, and 5 to 3 gives an empty string.
    const QString all = m_texts.text();
    startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
}

int DocumentAccessible::characterCount() const
{
    return static_cast<int>(m_texts.text().size());
}

// The whole text is one run without attributes, whichever offset is asked about.
QString DocumentAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QAccessibleInterface* pageViewAccessible(const QString& className, QObject* object)
{
    // Null for other objects lets the next factory in the chain answer.
    if (className != QLatin1String("PageView"))
        return nullptr;
    auto* view = qobject_cast<PageView*>(object);
    if (!view)
        return nullptr;
    return new DocumentAccessible(view, {[view] { return view->accessibleText(); }, [view] { return view->accessibleAya(); },
                                         [view] { return view->accessibleAyaPlace(); }});
}
