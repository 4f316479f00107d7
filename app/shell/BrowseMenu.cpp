/*
 * Builds the browse menus for the Qur'an and for a book. Each item carries a command id, which it
 * hands to the caller's callback when chosen. Whether an item is enabled is asked once, as it is
 * added, so these items show the state at the time of building and the menu has to be built anew
 * to follow later changes.
 */
#include "BrowseMenu.h"

#include "commands/CommandTable.h"

namespace shell {

namespace {

struct Item {
    int id;
    const char* text;
};

struct Submenu {
    const char* title;
    std::initializer_list<Item> items;
};

// The go-to items of juz, hizb and quarter share cmd::GoToJuzHizb, so the callback gets the same
// id from all three.
const Submenu kSubmenus[] = {
    {"السورة",
     {{cmd::StartOfSura, "بداية السورة"},
      {cmd::NextSura, "السورة التالية"},
      {cmd::PreviousSura, "السورة السابقة"},
      {cmd::GoToSuraAya, "الإنتقال الى سورة/آية رقم..."}}},
    {"الجزء",
     {{cmd::StartOfJuz, "بداية الجزء"},
      {cmd::NextJuz, "الجزء التالي"},
      {cmd::PreviousJuz, "الجزء السابق"},
      {cmd::GoToJuzHizb, "الإنتقال الى جزء رقم..."}}},
    {"الحزب",
     {{cmd::StartOfHizb, "بداية الحزب"},
      {cmd::NextHizb, "الحزب التالي"},
      {cmd::PreviousHizb, "الحزب السابق"},
      {cmd::GoToJuzHizb, "الإنتقال الى حزب رقم..."}}},
    {"ربع الحزب",
     {{cmd::StartOfQuarter, "بداية الربع"},
      {cmd::NextQuarter, "الربع التالي"},
      {cmd::PreviousQuarter, "الربع السابق"},
      {cmd::GoToJuzHizb, "الإنتقال الى ربع الحزب رقم..."}}},
    {"الصفحة",
     {{cmd::NextPage, "الصفحة التالية"},
      {cmd::PreviousPage, "الصفحة السابقة"},
      {cmd::GoToPage, "الانتقال الى صفحة رقم..."}}},
};

// The menus' ground, RGB(255, 231, 123).
const char* const kMenuStyle = "QMenu { background: #FFE77B; color: #1F3C3A; } QMenu::item:selected { background: #1F5C58; color: #FFFFE6; }"
                               " QMenu::item:disabled { color: #9A8C5A; }";

} // namespace

QString menuStyle()
{
    return QString::fromLatin1(kMenuStyle);
}

namespace {

// The lambda holds its own copy of command, so the caller's function object may go once the menu
// is built; available is called at once and not kept. With parent as context, the connection ends
// when parent is destroyed.
void addItem(QMenu* menu, QWidget* parent, const Item& item, const std::function<void(int)>& command,
             const std::function<bool(int)>& available)
{
    QAction* action = menu->addAction(QString::fromUtf8(item.text), parent, [command, id = item.id] { command(id); });
    action->setEnabled(available(item.id));
}

QMenu* newMenu(QWidget* parent, const QString& title = QString())
{
    // The menu belongs to parent, so unless the caller deletes it, it stays until parent goes.
    auto* menu = new QMenu(title, parent);
    menu->setLayoutDirection(Qt::RightToLeft);
    menu->setStyleSheet(menuStyle());
    return menu;
}

} // namespace

QMenu* makeBrowseMenu(QWidget* parent, const std::function<void(int)>& command, const std::function<bool(int)>& available,
                      QMenu* bookmarks)
{
    QMenu* menu = newMenu(parent);
    for (const Submenu& sub : kSubmenus) {
        QMenu* submenu = newMenu(menu, QString::fromUtf8(sub.title));
        menu->addMenu(submenu);
        for (const Item& item : sub.items)
            addItem(submenu, parent, item, command, available);
    }
    // addMenu does not take ownership, so bookmarks stays with its own parent and must live as
    // long as this menu offers it.
    menu->addMenu(bookmarks);
    menu->addSeparator();
    addItem(menu, parent, {cmd::SaveAsPdf, "حفظ الصفحات بصيغة PDF..."}, command, available);
    return menu;
}

// A flat menu, with the bookmarks between the page steps and the go-to item; ownership is as in
// makeBrowseMenu.
QMenu* makeBookBrowseMenu(QWidget* parent, const std::function<void(int)>& command,
                          const std::function<bool(int)>& available, QMenu* bookmarks)
{
    QMenu* menu = newMenu(parent);
    addItem(menu, parent, {cmd::BookMenuNextPage, "الصفحة التالية"}, command, available);
    addItem(menu, parent, {cmd::BookMenuPreviousPage, "الصفحة السابقة"}, command, available);
    menu->addMenu(bookmarks);
    addItem(menu, parent, {cmd::GoToPageOfBook, "الانتقال الى صفحة رقم..."}, command, available);
    return menu;
}

} // namespace shell
