#pragma once
// DocumentAccessible: a drawn page as assistive technology sees it: a
// read-only document whose text, value and description its window hands
// over (the page view: the ayas shown, a line each after its sura and aya,
// and the aya selected or recited; a book page: its paragraphs). The caret
// is the reader's own place in that text.

#include <QAccessibleWidget>

#include <functional>

class DocumentAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    struct Texts {
        std::function<QString()> text;
        std::function<QString()> value;       // may be empty
        std::function<QString()> description; // may be empty
    };
    DocumentAccessible(QWidget* page, Texts texts);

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
    Texts m_texts;
    int m_cursor = 0;
};

// The interface of a page view, for QAccessible::installFactory's chain;
// null for any other class.
QAccessibleInterface* pageViewAccessible(const QString& className, QObject* object);
