/*
 * Registers one factory with Qt that chooses an accessible interface by class name, and defines
 * the two interfaces it can return. Both read the widget at each query and keep no copy of its
 * state, so there is nothing to update when a control changes. Actions and new values go back
 * through the widget's own click and setValue.
 */
#include "SkinAccessible.h"

#include "KLSlider.h"
#include "TriStateButton.h"
#include "ValueAccessible.h"

#include <QAccessibleWidget>

namespace {

class TriStateAccessible : public QAccessibleWidget {
public:
    // The role is fixed when the interface is made: a button that toggles itself is a check box,
    // otherwise a radio button.
    explicit TriStateAccessible(CTriStateButton* button)
        : QAccessibleWidget(button, button->autoToggle() ? QAccessible::CheckBox : QAccessible::RadioButton)
    {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            // An accessible name set on the widget wins over its caption.
            return name.isEmpty() ? button()->text() : name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        // A check() of 1 is checked and -1 is mixed; with another value both flags stay false.
        s.checked = button()->check() == 1;
        s.checkStateMixed = button()->check() == -1;
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // The press action goes first in the list, and doAction must handle what is added here.
        names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    CTriStateButton* button() const { return static_cast<CTriStateButton*>(widget()); }
};

class SliderAccessible : public ValueAccessible {
public:
    explicit SliderAccessible(CKLSlider* slider) : ValueAccessible(slider, QAccessible::Slider) {}

    // A value that cannot be converted to a number becomes 0.
    void setCurrentValue(const QVariant& value) override { slider()->setValue(value.toInt()); }

protected:
    int value() const override { return slider()->value(); }
    int maximum() const override { return slider()->maximum(); }

private:
    CKLSlider* slider() const { return static_cast<CKLSlider*>(widget()); }
};

QAccessibleInterface* controlInterface(const QString& className, QObject* object)
{
    // The static_cast checks nothing at run time, so the name must match the class it casts to.
    if (className == QLatin1String("CTriStateButton"))
        return new TriStateAccessible(static_cast<CTriStateButton*>(object));
    if (className == QLatin1String("CKLSlider"))
        return new SliderAccessible(static_cast<CKLSlider*>(object));
    return nullptr;
}

} // namespace

namespace skins {

void installAccessibility()
{
    // The static's initialiser runs once per process, so further calls do not register the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(controlInterface);
        return true;
    }();
    (void)installed;
}

} // namespace skins
