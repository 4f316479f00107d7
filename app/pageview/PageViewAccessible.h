#pragma once
// PageViewAccessible: the page view as assistive technology sees it: a
// read-only document whose text is the ayas shown, a line each after its
// sura and aya, and whose value is the aya selected or recited. The caret
// is the reader's own place in that text.

#include <QAccessibleWidget>

class PageView;

class PageViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PageViewAccessible(PageView* view);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    // The page's pictures have no character places: none is told.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    PageView* view() const;

    int m_cursor = 0;
};

// The interface of a page view, for QAccessible::installFactory's chain;
// null for any other class.
QAccessibleInterface* pageViewAccessible(const QString& className, QObject* object);
