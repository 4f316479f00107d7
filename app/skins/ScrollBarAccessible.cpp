#include "ScrollBarAccessible.h"

#include "SkinScrollBar.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace {

class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ScrollBarAccessible(SkinScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(bar()->offset());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->offset(); }
    // The bar is moved by its arrows and thumb, not set from outside.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return bar()->maximumOffset(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const SkinScrollBar* bar() const { return static_cast<const SkinScrollBar*>(widget()); }
};

QAccessibleInterface* scrollBarFactory(const QString& className, QObject* object)
{
    auto* bar = qobject_cast<SkinScrollBar*>(object);
    if (!bar || !object->isWidgetType())
        return nullptr;
    if (className != QLatin1String("CCustomScrollBar") && className != QLatin1String("CScrollBarDlg"))
        return nullptr;
    return new ScrollBarAccessible(bar);
}

} // namespace

namespace skins {

void installScrollBarAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(scrollBarFactory);
        return true;
    }();
    (void)installed;
}

} // namespace skins
