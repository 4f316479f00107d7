#include "BrowseMenu.h"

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
    {"السورة", {{32781, "بداية السورة"}, {32782, "السورة التالية"}, {32783, "السورة السابقة"}, {32795, "الإنتقال الى سورة/آية رقم..."}}},
    {"الجزء", {{32784, "بداية الجزء"}, {32785, "الجزء التالي"}, {32786, "الجزء السابق"}, {32787, "الإنتقال الى جزء رقم..."}}},
    {"الحزب", {{32788, "بداية الحزب"}, {32789, "الحزب التالي"}, {32790, "الحزب السابق"}, {32787, "الإنتقال الى حزب رقم..."}}},
    {"ربع الحزب", {{32792, "بداية الربع"}, {32808, "الربع التالي"}, {32809, "الربع السابق"}, {32787, "الإنتقال الى ربع الحزب رقم..."}}},
    {"الصفحة", {{32778, "الصفحة التالية"}, {32779, "الصفحة السابقة"}, {32780, "الانتقال الى صفحة رقم..."}}},
    {"العلامات", {{32793, "إضافة علامة"}}},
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
