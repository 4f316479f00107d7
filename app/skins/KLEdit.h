#pragma once
// CKLEdit: an edit field that reports Enter. On Enter it sends its parent's
// parent (the window that owns the combo box it is the edit part of) an
// EnterEvent, then takes the key as any field does; the key goes no
// further.

#include <QEvent>
#include <QLineEdit>

class EnterEvent : public QEvent {
public:
    static constexpr int kMessage = 0x467;
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + kMessage);

    EnterEvent() : QEvent(kType) {}
};

class CKLEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CKLEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
