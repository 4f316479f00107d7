/*
 * Lets screen readers read a skinned scroll bar: a factory registered with Qt wraps the bar in an
 * interface that asks it for its offset and limit at each query, so no copy of them can go stale.
 */
#include "ScrollBarAccessible.h"

#include "SkinScrollBar.h"
#include "ValueAccessible.h"

namespace {

class ScrollBarAccessible : public ValueAccessible {
public:
    explicit ScrollBarAccessible(SkinScrollBar* bar) : ValueAccessible(bar, QAccessible::ScrollBar) {}

    // The bar is moved by its arrows and thumb, not set from outside.
    void setCurrentValue(const QVariant&) override {}

protected:
    int value() const override { return bar()->offset(); }
    int maximum() const override { return bar()->maximumOffset(); }

private:
    const SkinScrollBar* bar() const { return static_cast<const SkinScrollBar*>(widget()); }
};

QAccessibleInterface* scrollBarFactory(const QString& className, QObject* object)
{
    auto* bar = qobject_cast<SkinScrollBar*>(object);
    if (!bar || !object->isWidgetType())
        return nullptr;
    // A null result lets Qt go on to other factories and to the object's base class names.
    if (className != QLatin1String("CCustomScrollBar") && className != QLatin1String("CScrollBarDlg"))
        return nullptr;
    return new ScrollBarAccessible(bar);
}

} // namespace

namespace skins {

void installScrollBarAccessibility()
{
    // A function's static is initialised once, so later calls register nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(scrollBarFactory);
        return true;
    }();
    (void)installed;
}

} // namespace skins
