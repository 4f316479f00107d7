#include "ButtonAccessibility.h"

#include "FlatButton.h"
#include "LinkButton.h"

#include <QAccessibleWidget>

namespace skins {

namespace {

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(CLinkButton* link) : QAccessibleWidget(link, QAccessible::PushButton)
    {
        addControllingSignal(QStringLiteral("command(int)"));
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<CLinkButton*>(widget())->press();
    }
};

class FlatAccessible : public QAccessibleWidget {
public:
    explicit FlatAccessible(CFlatButton* button) : QAccessibleWidget(button, QAccessible::PushButton)
    {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const CFlatButton* b = button();
        s.pressed = b->isDown();
        s.checkable = b->isToggle();
        s.checked = b->isOn();
        s.hasPopup = b->opensMenu();
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && button()->isEnabled())
            button()->click();
    }

private:
    CFlatButton* button() const { return static_cast<CFlatButton*>(widget()); }
};

QAccessibleInterface* buttonFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("CLinkButton"))
        return new LinkAccessible(static_cast<CLinkButton*>(object));
    if (className == QLatin1String("CFlatButton"))
        return new FlatAccessible(static_cast<CFlatButton*>(object));
    return nullptr;
}

} // namespace

void installButtonAccessibility()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(buttonFactory);
        return true;
    }();
}

} // namespace skins
