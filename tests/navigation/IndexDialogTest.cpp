// The index window: sorting the suras by each column, switching to the juz,
// going to the chosen entry, and the backdrop behind it.

#include "navigation/IndexBackdrop.h"
#include "navigation/IndexDialog.h"
#include "navigation/IndexRowDelegate.h"
#include "NavigationUiSupport.h"
#include "qindar/SkinPalette.h"
#include "skins/CustomScrollBar.h"
#include "skins/ScrollBarBtn.h"

#include <QComboBox>
#include <QListWidget>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>

#include <cstring>
#include <string_view>

namespace {

// The name field need not end in a zero: strnlen stops at the size of the array, so a name that
// fills it is still read whole. The view points into the record, which must outlive it;
// mayPrecede() uses it only while it holds both records by reference.
std::string_view nameBytes(const SuraRecord& s)
{
    return {s.name, strnlen(s.name, sizeof s.name)};
}

// Whether sura a may stand before sura b when sorted by `column`.
bool mayPrecede(const SuraRecord& a, const SuraRecord& b, IndexColumn column, bool ascending)
{
    // Equality passes in both directions, so neighbours that tie on name or aya count may stand
    // either way round.
    const auto inDirection = [ascending](auto x, auto y) { return ascending ? x <= y : x >= y; };
    switch (column) {
    case IndexColumn::Name:
        return inDirection(nameBytes(a), nameBytes(b));
    case IndexColumn::AyaCount:
        return inDirection(a.ayas, b.ayas);
    case IndexColumn::Place:
        // Within one place the suras run by rising number whichever way the column is sorted, so
        // the descending order is no mirror of the ascending one. Ascending runs from sura 2 to
        // 114, but descending from 1 to 110, not from 114 to 2.
        return a.makki == b.makki ? a.number < b.number : inDirection(a.makki, b.makki);
    case IndexColumn::Number:
    case IndexColumn::Page:
        // Page is checked by sura number as well. That is stricter than comparing pages, which
        // would tie where several suras start on one page.
        break;
    }
    return inDirection(a.number, b.number);
}

// The functions from fake.locator() and view.navigate() keep pointers to these two members. The
// dialogs are locals of the test bodies, so they are gone before the fixture is destroyed.
class Index : public NavigationUiTest {
protected:
    void click(CIndexDialog& dialog, const char* button) { QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton); }

    FakeEngine fake;
    FakeView view;
};

// Each case clicks column headers on a new dialog, then checks the order it reports, and after
// that the list widget against this order.
TEST_F(Index, ColumnsSortTheOrderEachWay)
{
    struct Case {
        std::vector<const char*> clicks;
        IndexColumn by;
        bool ascending;
        int first; // sura numbers at the ends; 0 where several tie
        int last;
    };
    // The rows fix the click rule: another column starts ascending, even after a descending one,
    // and a second click on the same column turns it round. The suras open in ascending number
    // order, so the first SORANO gives 114 to 1. PAGENO shares that state: alone it also gives 114
    // to 1, and after SORANO it turns back to 1 to 114.
    const Case cases[] = {
        {{"ALSOAR"}, IndexColumn::Name, true, 14, 10},
        {{"ALSOAR", "ALSOAR"}, IndexColumn::Name, false, 10, 14},
        {{"SORANO"}, IndexColumn::Number, false, 114, 1},
        {{"SORANO", "SORANO"}, IndexColumn::Number, true, 1, 114},
        {{"ALSOAR", "SORANO"}, IndexColumn::Number, true, 1, 114},
        {{"ALSOAR", "ALSOAR", "SORANO"}, IndexColumn::Number, true, 1, 114},
        {{"PAGENO"}, IndexColumn::Page, false, 114, 1},
        {{"SORANO", "PAGENO"}, IndexColumn::Page, true, 1, 114},
        {{"AYACOUNT"}, IndexColumn::AyaCount, true, 0, 2},
        {{"AYACOUNT", "AYACOUNT"}, IndexColumn::AyaCount, false, 2, 0},
        {{"PLACE"}, IndexColumn::Place, true, 2, 114},
        {{"PLACE", "PLACE"}, IndexColumn::Place, false, 1, 110},
        {{"PLACE", "ALSOAR"}, IndexColumn::Name, true, 14, 10},
        {{"AYACOUNT", "PLACE"}, IndexColumn::Place, true, 2, 114},
    };
    for (const Case& c : cases) {
        // The clicks count from the opening order, so no dialog is carried over from the case
        // before; a single SORANO click would otherwise give another direction.
        CIndexDialog dialog(tables(), ViewLayout::Pages, fake.locator(), view.navigate());
        dialog.show();
        std::string label;
        for (const char* button : c.clicks) {
            click(dialog, button);
            label += std::string(button) + " ";
        }
        // The entries are record indexes written as text and count from 0: "113" stands for sura
        // 114. That is why toInt() can go straight into suraRecord().
        const std::vector<QString>& order = dialog.suraEntries();
        ASSERT_EQ(order.size(), 114u) << label;
        std::vector<SuraRecord> listed;
        for (const QString& entry : order)
            listed.push_back(tables().suraRecord(entry.toInt()));
        // Comparing neighbours is enough to prove the whole order, and the fatal assertion stops
        // at the first wrong pair instead of reporting all that follow.
        for (std::size_t i = 1; i < listed.size(); ++i)
            ASSERT_TRUE(mayPrecede(listed[i - 1], listed[i], c.by, c.ascending))
                << label << "at " << i << ": sura " << listed[i - 1].number << " before " << listed[i].number;
        if (c.first) {
            EXPECT_EQ(listed.front().number, c.first) << label;
        }
        if (c.last) {
            EXPECT_EQ(listed.back().number, c.last) << label;
        }

        auto* list = child<QListWidget>(dialog, "list");
        ASSERT_EQ(list->count(), 114) << label;
        for (int row = 0; row < list->count(); ++row) {
            EXPECT_EQ(list->item(row)->text(), order[static_cast<std::size_t>(row)]) << label << row;
            EXPECT_EQ(list->item(row)->data(Qt::UserRole).toInt(), order[static_cast<std::size_t>(row)].toInt());
        }
        // Sorting refills the list and must leave no row selected, or the go-to button would lead
        // to an entry that nobody chose.
        EXPECT_TRUE(list->selectedItems().isEmpty()) << label;
    }
}

// Sorting may rearrange only the entries. The entries are indexes into these records, so a record
// that moved would make every index point to the wrong sura.
TEST_F(Index, SortingNeverChangesTheRecords)
{
    CIndexDialog dialog(tables(), ViewLayout::Pages, fake.locator(), view.navigate());
    dialog.show();
    for (const char* button : {"ALSOAR", "PLACE", "AYACOUNT", "SORANO", "PAGENO", "PLACE", "ALSOAR"})
        click(dialog, button);
    ASSERT_EQ(dialog.suraRecords().size(), 114u);
    for (int i = 0; i < 114; ++i)
        EXPECT_EQ(dialog.suraRecords()[static_cast<std::size_t>(i)], tables().suraRecord(i)) << i;
    ASSERT_EQ(dialog.juzRecords().size(), 30u);
    for (int j = 0; j < 30; ++j)
        EXPECT_EQ(dialog.juzRecords()[static_cast<std::size_t>(j)], tables().juzRecord(j)) << j;
}

// One choice must produce one target, one question to the page engine and an accepted dialog, by
// double click as well as by the go-to button.
TEST_F(Index, ChoosingAnEntryLeadsToIt)
{
    struct Case {
        bool juzList;
        std::vector<const char*> clicks;
        // Counted in the list as it stands after the clicks: with SORANO, row 0 is sura 114, whose
        // index is 113.
        int row;
        bool doubleClick; // else the go-to button
        ViewLayout layout;
        ViewPosition expected;
        // Sura and aya numbers here count from 1, while the position holds indexes from 0. Juz row
        // 1 thus expects sura index 1 and juz index 1, but aya {2, 142}.
        std::pair<int, int> aya; // whose line the view scrolls to
    };
    const auto pages = ViewLayout::Pages;
    // In the OneAya layout a sura row gives aya index 0 and juz index -1, while a juz row keeps
    // its juz index and leaves the aya index at the default -1.
    const Case cases[] = {
        {false, {}, 0, false, pages, position(0, 1, 0), {1, 1}},
        {false, {}, 1, true, pages, position(1, 2, 0), {2, 1}},
        {false, {}, 54, false, pages, position(54, 531, 26), {55, 1}},
        {false, {"SORANO"}, 0, false, pages, position(113, 604, 29), {114, 1}},
        {false, {"PLACE"}, 0, true, ViewLayout::OneAya, position(1, 2, -1, 0), {2, 1}},
        {true, {}, 0, false, pages, position(0, 1, 0), {1, 1}},
        {true, {}, 1, true, pages, position(1, 22, 1), {2, 142}},
        {true, {}, 3, false, pages, position(2, 62, 3), {3, 93}},
        {true, {}, 29, false, ViewLayout::OneAya, position(77, 582, 29), {78, 1}},
    };
    for (const Case& c : cases) {
        // Each case has its own engine and view instead of the fixture's, since the checks below
        // count the targets and questions from zero.
        FakeEngine engine;
        FakeView target;
        CIndexDialog dialog(tables(), c.layout, engine.locator(), target.navigate());
        dialog.show();
        for (const char* button : c.clicks)
            click(dialog, button);
        // The suras come first in the list type box, so one step down reaches the juz.
        if (c.juzList)
            QTest::keyClick(child<QComboBox>(dialog, "listType"), Qt::Key_Down);
        ASSERT_EQ(dialog.listType(), c.juzList ? CIndexDialog::Juz : CIndexDialog::Suras);
        clickRow(child<QListWidget>(dialog, "list"), c.row, c.doubleClick);
        if (!c.doubleClick)
            click(dialog, "GOTOSEL");
        const auto label = testing::Message() << (c.juzList ? "juz row " : "sura row ") << c.row;
        ASSERT_EQ(target.targets.size(), 1u) << label;
        EXPECT_EQ(target.targets[0],
                  (NavigationTarget{c.expected, scrollFractionOfLine(engine.place(c.aya.first, c.aya.second).line)}))
            << label;
        EXPECT_EQ(engine.asked(), (std::vector<std::pair<int, int>>{c.aya})) << label;
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << label;
    }
}

// The go-to button is pressed three times without a selection: at the start, after sorting has
// refilled the list, and after the switch to the juz. The row clicked before each refill must not
// survive it.
TEST_F(Index, NothingSelectedGoesNowhere)
{
    CIndexDialog dialog(tables(), ViewLayout::Pages, fake.locator(), view.navigate());
    dialog.show();
    auto* list = child<QListWidget>(dialog, "list");
    click(dialog, "GOTOSEL");
    clickRow(list, 5);
    click(dialog, "SORANO"); // refills the list
    click(dialog, "GOTOSEL");
    clickRow(list, 5);
    QTest::keyClick(child<QComboBox>(dialog, "listType"), Qt::Key_Down);
    click(dialog, "GOTOSEL");
    // All three presses must have been ignored, with the dialog still open, before the close
    // button ends it.
    EXPECT_TRUE(view.targets.empty());
    EXPECT_TRUE(dialog.isVisible());
    click(dialog, "DLGCLOSE");
    EXPECT_TRUE(view.targets.empty());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(Index, EachListShowsItsOwnColumns)
{
    CIndexDialog dialog(tables(), ViewLayout::Pages, fake.locator(), view.navigate());
    dialog.show();
    auto* list = child<QListWidget>(dialog, "list");
    auto* type = child<QComboBox>(dialog, "listType");
    // A sura's cells are its name, number, aya count, first page and place, in this order; a juz
    // has its number, page, sura name and aya. The delegate's role carries them, while the item's
    // text stays the bare index.
    EXPECT_EQ(list->item(1)->data(IndexRowDelegate::kCellsRole).toStringList(),
              (QStringList{QStringLiteral("البقرة"), "2", "286", "2", QStringLiteral("مدنية")}));
    EXPECT_EQ(list->item(113)->data(IndexRowDelegate::kCellsRole).toStringList(),
              (QStringList{QStringLiteral("الناس"), "114", "6", "604", QStringLiteral("مكية")}));
    EXPECT_EQ(list->visualItemRect(list->item(0)).height(), IndexRowDelegate::kRowHeight);
    // The suras are put in descending order before the switch, so that the return from the juz can
    // show that this order was kept: index 113 comes first.
    click(dialog, "SORANO");

    QTest::keyClick(type, Qt::Key_Down);
    ASSERT_EQ(list->count(), 30);
    EXPECT_EQ(list->item(29)->text(), "29");
    EXPECT_EQ(list->item(1)->data(IndexRowDelegate::kCellsRole).toStringList(),
              (QStringList{"2", "22", QStringLiteral("البقرة"), "142"}));
    EXPECT_TRUE(child<QWidget>(dialog, "juzHeader")->isVisible());
    EXPECT_FALSE(child<QPushButton>(dialog, "ALSOAR")->isVisible());

    QTest::keyClick(type, Qt::Key_Up);
    ASSERT_EQ(list->count(), 114);
    EXPECT_EQ(list->item(0)->text(), "113") << "the suras keep their order";
    EXPECT_FALSE(child<QWidget>(dialog, "juzHeader")->isVisible());
    EXPECT_TRUE(child<QPushButton>(dialog, "PLACE")->isVisible());
    // The suras' index with its buttons, to be looked at.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(QINDAR_SCREENS_DIR)));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(QINDAR_SCREENS_DIR "/controls-index-dialog.png")));
}

TEST_F(Index, TheListsSkinnedBarStandsAtItsLeftAndFollowsIt)
{
    CIndexDialog dialog(tables(), ViewLayout::Pages, fake.locator(), view.navigate());
    dialog.show();
    // The positions compared below hold only once the window is shown and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* list = child<QListWidget>(dialog, "list");
    auto* bar = dialog.findChild<CCustomScrollBar*>();
    ASSERT_TRUE(bar);
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    // The bar's top right corner must meet the list's top left one; both points are mapped to the
    // dialog to be comparable.
    EXPECT_EQ(bar->mapTo(&dialog, QPoint(bar->width(), 0)), list->mapTo(&dialog, QPoint(0, 0)));
    EXPECT_EQ(bar->height(), list->height());
    // The columns fill the list beside the bar: the last one ends at the
    // header's left edge.
    const QWidget* sura = child<QPushButton>(dialog, "PLACE");
    EXPECT_EQ(list->viewport()->mapTo(&dialog, QPoint(0, 0)).x(), sura->mapTo(&dialog, QPoint(0, 0)).x());
    // Keys move the list and the thumb; the thumb at the end shows the last sura.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_End);
    // freeTravel() is the furthest the thumb can go, so equality means that the End key brought it
    // right to the bottom.
    EXPECT_DOUBLE_EQ(bar->thumbPosition(), bar->freeTravel());
    QTest::mouseClick(bar->upButton(), Qt::LeftButton);
    // The point just inside the viewport's corner finds the uppermost visible row, which must be
    // the line that the bar takes for its top one.
    EXPECT_EQ(list->indexAt(QPoint(1, 1)).row(), bar->topLine());
    EXPECT_LT(bar->thumbPosition(), bar->freeTravel());
}

TEST(IndexBackdropTest, CoversTheAreaInThePageColourWhileItLives)
{
    QWidget area;
    area.resize(300, 200);
    area.show();
    {
        // The backdrop is a child of the area but lives on the stack. The inner scope destroys it
        // first, which takes it off its parent; otherwise the area would try to delete it.
        IndexBackdrop backdrop(&area);
        EXPECT_EQ(backdrop.geometry(), area.rect());
        EXPECT_TRUE(backdrop.isVisible());
        const QImage picture = backdrop.grab().toImage();
        EXPECT_EQ(picture.pixel(0, 0), skins::palette::kPage);
        EXPECT_EQ(picture.pixel(299, 199), skins::palette::kPage);
        // The area is visible, so its resize event arrives at once and the backdrop must have
        // followed by the next line.
        area.resize(420, 260);
        EXPECT_EQ(backdrop.geometry(), QRect(0, 0, 420, 260));
    }
    EXPECT_TRUE(area.findChildren<IndexBackdrop*>().isEmpty());
}

} // namespace
