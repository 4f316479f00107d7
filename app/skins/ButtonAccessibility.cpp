/*
 * Gives Qt's accessibility layer its own interfaces for three button classes. Once installed, the
 * factory is asked with a class name and an object, and picks the wrapper by that name; each
 * wrapper then reads its widget live, and those that can be pressed send the press action back to
 * it. A null answer leaves the object to Qt's other factories and its base classes' interfaces.
 */
#include "ButtonAccessibility.h"

#include "BitmapButton.h"
#include "FlatButton.h"
#include "LinkButton.h"

#include <QAccessibleWidget>

namespace skins {

namespace {

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(CLinkButton* link) : QAccessibleWidget(link, QAccessible::PushButton)
    {
        // Must match a signal the widget really declares: Qt looks it up by signature to report
        // what the link controls.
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
        // Starts from the base state so that focus, visibility and the like are kept.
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
        // A screen reader's request does not come through the mouse events that Qt withholds from
        // a disabled widget, so the button is asked here.
        if (action == pressAction() && button()->isEnabled())
            button()->click();
    }

private:
    CFlatButton* button() const { return static_cast<CFlatButton*>(widget()); }
};

// A caption plate that only shows, and takes no press (the facing pages'
// labels), is heard as the text it writes.
class CaptionAccessible : public QAccessibleWidget {
public:
    explicit CaptionAccessible(CMyBitmapButton* caption) : QAccessibleWidget(caption, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        // An accessible name that was set wins; the caption stands in for an empty name only, and
        // an empty description stays empty.
        if (t != QAccessible::Name || !own.isEmpty())
            return own;
        return static_cast<CMyBitmapButton*>(widget())->text();
    }
};

QAccessibleInterface* buttonFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("CLinkButton"))
        return new LinkAccessible(static_cast<CLinkButton*>(object));
    if (className == QLatin1String("CFlatButton"))
        return new FlatAccessible(static_cast<CFlatButton*>(object));
    // Looked at when the interface is made, which Qt then keeps for the object, so the attribute
    // must be set before the first query. Without it the plate is heard as an ordinary push
    // button.
    if (className == QLatin1String("CMyBitmapButton")
        && static_cast<QWidget*>(object)->testAttribute(Qt::WA_TransparentForMouseEvents))
        return new CaptionAccessible(static_cast<CMyBitmapButton*>(object));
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
