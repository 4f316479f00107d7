/*
 * Tells Qt's accessibility layer what the program's self-drawn windows are, through one factory
 * function. The factory tries the richer interfaces first, for page views, the book page and the
 * intro screen, then falls back to a plain widget interface with a role looked up by class name.
 */
#include "Accessibility.h"

#include "books/BooksView.h"
#include "IntroScreen.h"
#include "IntroScreenAccessible.h"
#include "pageview/DocumentAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <map>

namespace shell {

namespace {

// The drawn windows whose base class tells nothing of what they are.
QAccessible::Role roleOf(const QString& className)
{
    static const std::map<QString, QAccessible::Role> roles = {
        {QStringLiteral("MainFrame"), QAccessible::Window},
        {QStringLiteral("CHelpView"), QAccessible::Document},
        {QStringLiteral("CTafseerView"), QAccessible::Document},
        {QStringLiteral("CAyaView"), QAccessible::Graphic},
        {QStringLiteral("CMarksDlg"), QAccessible::ToolBar},
        {QStringLiteral("CTafseerDlg"), QAccessible::Dialog},
        {QStringLiteral("CTahfeedDlg"), QAccessible::Dialog},
        {QStringLiteral("CManhajDlg"), QAccessible::Dialog},
        {QStringLiteral("Splash"), QAccessible::Window},
    };
    const auto found = roles.find(className);
    return found == roles.end() ? QAccessible::NoRole : found->second;
}

// Qt asks with the object's own class name and then with those of its base classes, so null here
// lets the search go on to a base class or to Qt's own interface.
QAccessibleInterface* programInterface(const QString& className, QObject* object)
{
    if (QAccessibleInterface* view = pageViewAccessible(className, object))
        return view;
    if (className == QLatin1String("CBooksView"))
        if (auto* book = qobject_cast<CBooksView*>(object))
            return new DocumentAccessible(book, {[book] { return book->accessibleText(); }, {}, {}});
    if (className == QLatin1String("IntroScreen"))
        if (auto* screen = qobject_cast<IntroScreen*>(object))
            return new IntroScreenAccessible(screen);
    auto* widget = qobject_cast<QWidget*>(object);
    const QAccessible::Role role = roleOf(className);
    return widget && role != QAccessible::NoRole ? new QAccessibleWidget(widget, role) : nullptr;
}

} // namespace

void installAccessibility()
{
    // A local static is initialised once, even with concurrent callers, so the factory is not
    // installed twice.
    static const bool installed = [] {
        QAccessible::installFactory(&programInterface);
        return true;
    }();
    (void)installed;
}

} // namespace shell
