#include "KLEdit.h"

#include <QCoreApplication>
#include <QKeyEvent>

CKLEdit::CKLEdit(QWidget* parent) : QLineEdit(parent) {}

void CKLEdit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter) {
        if (QWidget* owner = parentWidget() ? parentWidget()->parentWidget() : nullptr) {
            EnterEvent report;
            QCoreApplication::sendEvent(owner, &report);
        }
    }
    QLineEdit::keyPressEvent(event);
    // The field has taken the key and the owner has heard of it: passed up,
    // a combo box would hand the same key back to the field, which would
    // report it twice.
    if (enter)
        event->accept();
}
