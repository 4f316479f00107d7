/*
 * Shows a bookmark list as a menu whose contents come from the caller's hooks at each refill. The
 * constructor fills it once and aboutToShow does so again, so changes to the list between openings
 * show up.
 */
#include "BookmarkMenu.h"

#include "BrowseMenu.h"

namespace shell {

BookmarkMenu::BookmarkMenu(BookmarkListId list, BookmarkNames names, BookmarkMenuHooks hooks, QWidget* parent)
    : QMenu(QString::fromUtf8("دلائل"), parent), m_list(list), m_names(std::move(names)), m_hooks(std::move(hooks))
{
    setLayoutDirection(Qt::RightToLeft);
    setStyleSheet(menuStyle());
    connect(this, &QMenu::aboutToShow, this, &BookmarkMenu::refill);
    refill();
}

void BookmarkMenu::refill()
{
    clear();
    QAction* add = addAction(QString::fromUtf8("تحديد"), this, [this] { m_hooks.add(); });
    add->setEnabled(m_hooks.canAdd());
    addSeparator();
    const BookmarkList& list = m_hooks.entries();
    for (int i = list.count - 1; i >= 0; --i) {
        const std::int32_t value = list.values[static_cast<std::size_t>(i)];
        QAction* entry = addAction(bookmarkText(m_list, value, m_names));
        entry->setData(value);
        // Without open, canOpen is not called, so both may be left empty; with open set, canOpen
        // must be set too.
        entry->setEnabled(m_hooks.open && m_hooks.canOpen(value));
        if (m_hooks.open)
            connect(entry, &QAction::triggered, this, [this, value] { m_hooks.open(value); });
    }
}

} // namespace shell
