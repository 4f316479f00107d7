// The page view's sura and juz selectors: their entries, item heights and
// refilling, and what a choice does to the face and the focus.

#include "navigation/JusuNumberComboBox.h"
#include "NavigationUiSupport.h"
#include "navigation/SuraComboBox.h"
#include "skins/CustomScrollBar.h"
#include "skins/SkinLibrary.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace {

class Selectors : public NavigationUiTest {
protected:
    // One library serves all the tests of this fixture. It is built at first use and, being
    // static, outlives the selectors that are made with it.
    static const SkinLibrary& skins()
    {
        static const SkinLibrary library;
        return library;
    }
};

TEST_F(Selectors, TheSuraSelectorListsEverySura)
{
    QWidget bar;
    // The selector is declared after its parent and so destroyed before it, which keeps the parent
    // from deleting an object on the stack.
    CSuraComboBox suras(tables(), skins(), &bar);
    ASSERT_EQ(suras.count(), 114);
    struct Case {
        int index;
        const char* text;
    };
    const Case cases[] = {{0, "الفاتحة - 1"}, {2, "ال عمران - 3"}, {37, "ص - 38"}, {113, "الناس - 114"}};
    for (const Case& c : cases)
        EXPECT_EQ(suras.itemText(c.index), QString::fromUtf8(c.text)) << c.index;
    // The literals above fix the exact form for a few suras, and this loop ties all the others to
    // the table. The index counts from 0 and the shown number from 1: index 2 reads 3.
    for (int i = 0; i < 114; ++i)
        EXPECT_EQ(suras.itemText(i), tables().suraName(i) + " - " + QString::number(i + 1)) << i;
    EXPECT_EQ(suras.view()->sizeHintForRow(0), 20);
    EXPECT_EQ(suras.layoutDirection(), Qt::RightToLeft);
}

TEST_F(Selectors, TheSuraSelectorsDropDownHasTheSkinnedBarAtItsLeft)
{
    QWidget bar;
    bar.resize(300, 60);
    CSuraComboBox suras(tables(), skins(), &bar);
    suras.setGeometry(10, 10, 160, 30);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // Chosen before the list opens, so that it must open scrolled down; at sura 1 the thumb would
    // stand at 0 and prove nothing.
    suras.setCurrentIndex(99);
    suras.showPopup();
    QAbstractItemView* list = suras.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // The drop-down is a window of its own, so the skinned bar is looked for there and not among
    // the children of the selector.
    auto* scroll = list->window()->findChild<CCustomScrollBar*>();
    ASSERT_TRUE(scroll);
    EXPECT_TRUE(scroll->isVisible());
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    // Global positions are compared because the bar and the list need not share a parent.
    EXPECT_LT(scroll->mapToGlobal(QPoint(0, 0)).x(), list->mapToGlobal(QPoint(0, 0)).x());
    EXPECT_EQ(scroll->itemHeight(), 20);
    EXPECT_GT(scroll->thumbPosition(), 0) << "opened at sura 100";
    EXPECT_EQ(scroll->topLine(), list->indexAt(QPoint(1, 1)).row());
    suras.hidePopup();
}

TEST_F(Selectors, TheJuzSelectorListsTheJuzOrTheAyasOfASura)
{
    QWidget bar;
    CJusuNumberComboBox juz(skins(), &bar);
    struct Step {
        int ayasOfSura; // 0: the juz
        int count;
        const char* first;
        const char* last;
    };
    // One selector goes through all the steps in turn. The last step repeats the first to show
    // that a refill replaces the ayas and leaves none behind.
    const Step steps[] = {
        {0, 30, "الجزء - 1", "الجزء - 30"},
        {2, 286, "الاية - 1", "الاية - 286"},
        {108, 3, "الاية - 1", "الاية - 3"},
        {0, 30, "الجزء - 1", "الجزء - 30"},
    };
    for (const Step& s : steps) {
        // Sura numbers count from 1 and records from 0: step 2 reads record 1 and lists its 286
        // ayas.
        if (s.ayasOfSura)
            juz.listAyas(tables().suraRecord(s.ayasOfSura - 1).ayas);
        else
            juz.listJuz();
        ASSERT_EQ(juz.count(), s.count) << s.ayasOfSura;
        EXPECT_EQ(juz.listsAyas(), s.ayasOfSura != 0);
        EXPECT_EQ(juz.itemText(0), QString::fromUtf8(s.first)) << s.ayasOfSura;
        EXPECT_EQ(juz.itemText(s.count - 1), QString::fromUtf8(s.last)) << s.ayasOfSura;
        EXPECT_EQ(juz.currentIndex(), 0) << s.ayasOfSura;
        EXPECT_EQ(juz.view()->sizeHintForRow(0), 25);
    }
}

TEST_F(Selectors, AChoiceDimsTheFaceAndHandsTheFocusBack)
{
    QWidget bar;
    // A plain widget takes no focus by default, so without this the bar could not get it back
    // after a choice.
    bar.setFocusPolicy(Qt::StrongFocus);
    auto* juz = new CJusuNumberComboBox(skins(), &bar);
    auto* suras = new CSuraComboBox(tables(), skins(), &bar);
    // Moved below the juz selector, as both would otherwise lie at the bar's origin.
    suras->move(0, 40);
    bar.resize(200, 80);
    bar.show();
    bar.activateWindow();
    // A widget has the keyboard focus only while its window is active, so the focus checks below
    // must wait for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bar));
    for (SelectorComboBox* box : {static_cast<SelectorComboBox*>(juz), static_cast<SelectorComboBox*>(suras)}) {
        // The event is sent by hand to light the face, whatever the real pointer is doing. The
        // face must be lit first, or the later check that a choice dims it would pass for nothing.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(box, &enter);
        ASSERT_TRUE(box->lit());
        box->setFocus();
        ASSERT_TRUE(box->hasFocus());
        // The key moves the index from 0 to 1, which counts as a choice: the light goes out and
        // the parent takes the focus.
        QTest::keyClick(box, Qt::Key_Down);
        EXPECT_EQ(box->currentIndex(), 1);
        EXPECT_FALSE(box->lit());
        EXPECT_TRUE(bar.hasFocus());
    }
}

TEST_F(Selectors, TheFaceFollowsTheLayoutAndThePointer)
{
    QWidget bar;
    auto* juz = new CJusuNumberComboBox(skins(), &bar);
    auto* suras = new CSuraComboBox(tables(), skins(), &bar);
    bar.show();
    struct Case {
        SelectorComboBox* box;
        bool full;
        const char* normal;
        const char* hover;
    };
    // Each selector has two pairs of faces, one for each layout, so all four combinations of
    // layout and pointer are covered.
    const Case cases[] = {{suras, false, "213", "214"}, {suras, true, "239", "249"},
                          {juz, false, "221", "229"},   {juz, true, "250", "240"}};
    for (const Case& c : cases) {
        c.box->setFullLayout(c.full);
        c.box->resize(skins().designSize(QString::fromLatin1(c.normal)));
        EXPECT_EQ(c.box->faceName(), QString::fromLatin1(c.normal));
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), c.box->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(c.box, &enter);
        EXPECT_EQ(c.box->faceName(), QString::fromLatin1(c.hover));
        // Kept while the pointer is over the face, to compare with the picture after it leaves. A
        // change of name alone would not show that the painting follows it.
        const QImage lit = c.box->grab().toImage();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(c.box, &leave);
        EXPECT_EQ(c.box->faceName(), QString::fromLatin1(c.normal)) << "leaving restores the face";
        EXPECT_NE(c.box->grab().toImage(), lit) << c.hover;
        for (const char* face : {c.normal, c.hover})
            EXPECT_TRUE(skins().hasImage(QString::fromLatin1(face))) << face;
    }
}

} // namespace
