/*
 * Gives the drawn choices of the intro screen accessible objects of their own, since they are not
 * widgets. IntroScreenAccessible makes and registers them all on the first valid child() call and
 * keeps their ids; the other lookups go through child() and so meet the same objects. Each
 * ChoiceAccessible holds just the screen and an index, and asks the screen for its place, its
 * focus and its action.
 */
#include "IntroScreenAccessible.h"

#include "IntroScreen.h"

#include <QPointer>

namespace {

// One drawn choice of the screen.
class ChoiceAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ChoiceAccessible(IntroScreen* screen, int index) : m_screen(screen), m_index(index) {}

    bool isValid() const override { return m_screen; }
    // No QObject stands behind a drawn choice, so the link to the screen goes through parent()
    // instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_screen ? m_screen->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_screen.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? IntroScreen::label(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_screen)
            return {};
        const QRect r = m_screen->choiceRect(m_index);
        return QRect(m_screen->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.focused = m_screen && m_screen->keyboardChoice() == m_index;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast comes before the conversion to void* because the action base may lie at a
        // different address from the object's start.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (m_screen && name == pressAction())
            m_screen->press(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Becomes null when the screen is destroyed, which makes isValid() false for a client that
    // still holds the object.
    QPointer<IntroScreen> m_screen;
    int m_index;
};

} // namespace

IntroScreenAccessible::IntroScreenAccessible(IntroScreen* screen) : QAccessibleWidget(screen, QAccessible::Dialog) {}

IntroScreenAccessible::~IntroScreenAccessible()
{
    // The registered interfaces belong to Qt's cache, which deletes them by id; if no child was
    // ever asked for, the list is empty.
    for (QAccessible::Id id : m_choices)
        QAccessible::deleteAccessibleInterface(id);
}

IntroScreen* IntroScreenAccessible::screen() const
{
    return static_cast<IntroScreen*>(widget());
}

int IntroScreenAccessible::childCount() const
{
    return IntroScreen::kChoices;
}

QAccessibleInterface* IntroScreenAccessible::child(int index) const
{
    if (index < 0 || index >= IntroScreen::kChoices)
        return nullptr;
    // All six are made at once and in order, so a position in m_choices equals the choice's index.
    if (m_choices.empty())
        for (int i = 0; i < IntroScreen::kChoices; ++i)
            m_choices.push_back(QAccessible::registerAccessibleInterface(new ChoiceAccessible(screen(), i)));
    return QAccessible::accessibleInterface(m_choices[static_cast<std::size_t>(index)]);
}

int IntroScreenAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < IntroScreen::kChoices; ++i)
        if (this->child(i) == child)
            return i;
    return -1;
}

QAccessibleInterface* IntroScreenAccessible::childAt(int x, int y) const
{
    for (int i = 0; i < IntroScreen::kChoices; ++i)
        if (child(i)->rect().contains(x, y))
            return child(i);
    return nullptr;
}

QAccessibleInterface* IntroScreenAccessible::focusChild() const
{
    // Before the keyboard has moved, the index is −1, for which child() returns null: no choice
    // has the focus.
    return child(screen()->keyboardChoice());
}
