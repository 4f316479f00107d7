#include "ButtonAccessibility.h"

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

QAccessibleInterface* linkFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CLinkButton") && object && object->isWidgetType())
        return new LinkAccessible(static_cast<CLinkButton*>(object));
    return nullptr;
}

} // namespace

void installButtonAccessibility()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(linkFactory);
        return true;
    }();
}

} // namespace skins
