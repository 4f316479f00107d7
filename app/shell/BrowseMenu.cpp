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
    {"العلامات",
     {{cmd::AddBookmark, "إضافة علامة"}}},
};

// The menus' ground, RGB(255, 231, 123).
const char* const kMenuStyle = "QMenu { background: #FFE77B; color: #1F3C3A; } QMenu::item:selected { background: #1F5C58; color: #FFFFE6; }"
                               " QMenu::item:disabled { color: #9A8C5A; }";

} // namespace

QMenu* makeBrowseMenu(QWidget* parent, const std::function<void(int)>& command, const std::function<bool(int)>& available)
{
    auto* menu = new QMenu(parent);
    menu->setLayoutDirection(Qt::RightToLeft);
    menu->setStyleSheet(QString::fromLatin1(kMenuStyle));
    for (const Submenu& sub : kSubmenus) {
        QMenu* submenu = menu->addMenu(QString::fromUtf8(sub.title));
        submenu->setStyleSheet(QString::fromLatin1(kMenuStyle));
        for (const Item& item : sub.items) {
            QAction* action = submenu->addAction(QString::fromUtf8(item.text), parent, [command, id = item.id] { command(id); });
            action->setEnabled(available(item.id));
        }
    }
    return menu;
}

} // namespace shell
