#pragma once
// ValueAccessible: how screen readers hear an owner-drawn control that holds
// a number from 0 up (the volume slider's thumb, a scroll bar's offset): its
// role, and its value both as text and through the value interface.

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class ValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    ValueAccessible(QWidget* control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return value(); }
    QVariant maximumValue() const override { return maximum(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

protected:
    virtual int value() const = 0;
    virtual int maximum() const = 0;
};
