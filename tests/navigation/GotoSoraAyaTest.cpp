// The go-to sura and aya dialog: choosing a sura, typing an aya, and the
// target that each choice hands the view.

#include "navigation/GotoSoraAyaDlg.h"
#include "NavigationUiSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace {

// Where the engine stand-in puts the ayas that the cases name: 2:141 ends
// juz 1 on page 21, 2:142 opens juz 2 on page 22, 2:255 stands on page 42 of
// juz 3.
FakeEngine engine()
{
    // Each entry maps a sura and aya to a page and line. The line matters as well as the page,
    // because the expected scroll fraction is worked out from it.
    return FakeEngine({{{2, 141}, {21, 14}}, {{2, 142}, {22, 1}}, {{2, 255}, {42, 10}}});
}

class GotoSoraAya : public NavigationUiTest {
protected:
    // A dialog on the engine and view stand-ins, shown, opening on 2:255.
    std::unique_ptr<CGotoSoraAyaDlg> openOnAyatAlKursi()
    {
        // The dialog reads the last choices while it is being built, so they have to be set first.
        lastChoices().sura = 2;
        lastChoices().aya = 255;
        auto dialog = std::make_unique<CGotoSoraAyaDlg>(tables(), ViewLayout::Pages, fake.locator(), view.navigate());
        dialog->show();
        return dialog;
    }

    // The dialog is given a locator and a navigate callback taken from these two. As fixture
    // members they outlive the dialogs that the tests hold in local variables.
    FakeEngine fake = engine();
    FakeView view;
};

TEST_F(GotoSoraAya, EachChoiceLeadsToItsAya)
{
    struct Case {
        int sura;
        const char* typed;
        ViewLayout layout;
        const char* shown; // the aya field after typing
        int aya;           // the aya gone to
        ViewPosition expected;
    };
    const auto pages = ViewLayout::Pages;
    // A number above the sura's count is cut in the field, so 300 in sura 1 shows 7. Too low or
    // unreadable text stays as typed, yet the dialog goes to aya 1. In the OneAya layout the
    // position has -1 for the juz and adds the aya's index, 254 for aya 255.
    const Case cases[] = {
        {2, "255", pages, "255", 255, position(1, 42, 2)},
        {2, "141", pages, "141", 141, position(1, 21, 0)},
        {2, "142", pages, "142", 142, position(1, 22, 1)},
        {2, "255", ViewLayout::OneAya, "255", 255, position(1, 42, -1, 254)},
        {1, "300", pages, "7", 7, position(0, 1, 0)},
        {1, "0", pages, "0", 1, position(0, 1, 0)},
        {1, "abc", pages, "abc", 1, position(0, 1, 0)},
        {1, "", pages, "", 1, position(0, 1, 0)},
        {114, "6", pages, "6", 6, position(113, 604, 29)},
        {114, "60", ViewLayout::OneAya, "6", 6, position(113, 604, -1, 5)},
    };
    for (const Case& c : cases) {
        // These hide the fixture's members, so the targets and questions counted below belong to
        // this case alone.
        FakeEngine fake = engine();
        FakeView view;
        CGotoSoraAyaDlg dialog(tables(), c.layout, fake.locator(), view.navigate());
        dialog.show();
        // The sura comes first because choosing one refills the aya list and returns it to aya 1,
        // which would discard an aya typed earlier.
        clickRow(child<QListWidget>(dialog, "suras"), c.sura - 1);
        auto* ayas = child<QComboBox>(dialog, "aya");
        typeOver(ayas->lineEdit(), QString::fromUtf8(c.typed));
        EXPECT_EQ(ayas->currentText(), QString::fromUtf8(c.shown)) << c.sura << ":" << c.typed;
        QTest::mouseClick(child<QPushButton>(dialog, "GOTOSEL"), Qt::LeftButton);

        const auto label = testing::Message() << c.sura << ":" << c.typed;
        ASSERT_EQ(view.targets.size(), 1u) << label;
        const NavigationTarget expected{c.expected, scrollFractionOfLine(fake.place(c.sura, c.aya).line)};
        EXPECT_EQ(view.targets[0], expected) << label;
        // The engine is asked once, and for the corrected aya: typing 300 in sura 1 asks for 1:7.
        EXPECT_EQ(fake.asked(), (std::vector<std::pair<int, int>>{{c.sura, c.aya}})) << label;
        EXPECT_EQ(lastChoices().sura, c.sura) << label;
        EXPECT_EQ(lastChoices().aya, c.aya) << label;
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << label;
    }
}

TEST_F(GotoSoraAya, OpensOnTheLastSuraAndAya)
{
    const auto opened = openOnAyatAlKursi();
    const CGotoSoraAyaDlg& dialog = *opened;
    EXPECT_EQ(child<QListWidget>(dialog, "suras")->currentRow(), 1);
    auto* ayas = child<QComboBox>(dialog, "aya");
    EXPECT_EQ(ayas->count(), 286);
    EXPECT_EQ(ayas->currentText(), "255");
    // Choosing a sura by hand resets the remembered aya to 1. Selecting the row while opening must
    // not, or the dialog would forget 255.
    EXPECT_EQ(lastChoices().aya, 255);
}

TEST_F(GotoSoraAya, ChoosingASuraListsItsAyasFromTheFirst)
{
    const auto opened = openOnAyatAlKursi();
    CGotoSoraAyaDlg& dialog = *opened;
    auto* suras = child<QListWidget>(dialog, "suras");
    auto* ayas = child<QComboBox>(dialog, "aya");
    // The list has to shrink and grow again: from the 286 ayas of sura 2 to 200, then to the few
    // of sura 108, then to the longer sura 9.
    for (int sura : {3, 108, 9}) {
        clickRow(suras, sura - 1);
        const int count = tables().suraRecord(sura - 1).ayas;
        // The count must hold before the last entry is looked up by index below.
        ASSERT_EQ(ayas->count(), count) << sura;
        EXPECT_EQ(ayas->itemText(0), "1") << sura;
        EXPECT_EQ(ayas->itemText(count - 1), QString::number(count)) << sura;
        EXPECT_EQ(ayas->itemData(count - 1).toInt(), count) << sura;
        EXPECT_EQ(ayas->currentText(), "1") << sura;
        EXPECT_EQ(lastChoices().sura, sura) << "recorded at once";
        EXPECT_EQ(lastChoices().aya, 1);
    }
    QTest::mouseClick(child<QPushButton>(dialog, "CANCEL"), Qt::LeftButton);
    // Cancelling sends the view nowhere, even though the choice of sura was already recorded.
    EXPECT_TRUE(view.targets.empty());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(GotoSoraAya, LeavingTheAyaFieldSelectsItsEntry)
{
    struct Case {
        const char* typed; // in sura 2
        const char* shown; // once the field is left
    };
    // Leaving the field finishes what typing left open: 0, letters and nothing at all become 1,
    // while 300 becomes 286, the last aya of sura 2.
    const Case cases[] = {{"5", "5"}, {"300", "286"}, {"0", "1"}, {"abc", "1"}, {"", "1"}, {"286", "286"}};
    lastChoices().sura = 2;
    for (const Case& c : cases) {
        FakeEngine fake = engine();
        FakeView view;
        CGotoSoraAyaDlg dialog(tables(), ViewLayout::Pages, fake.locator(), view.navigate());
        dialog.show();
        dialog.activateWindow();
        // Qt delivers focus changes within an active window, so without this wait the field might
        // never notice being left.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto* ayas = child<QComboBox>(dialog, "aya");
        // The field must hold the focus first, so that moving it to the sura list counts as
        // leaving.
        ayas->setFocus();
        typeOver(ayas->lineEdit(), QString::fromUtf8(c.typed));
        child<QListWidget>(dialog, "suras")->setFocus();
        EXPECT_EQ(ayas->currentText(), QString::fromUtf8(c.shown)) << c.typed;
        // Entry 0 is aya 1. Checking the index as well shows that the entry itself was selected,
        // not just its text put in the field.
        EXPECT_EQ(ayas->currentIndex() + 1, QString::fromUtf8(c.shown).toInt()) << c.typed;
    }
}

TEST_F(GotoSoraAya, EnterOnAnEmptyFieldTakesTheSelectedAya)
{
    const auto dialog = openOnAyatAlKursi();
    auto* ayas = child<QComboBox>(*dialog, "aya");
    // Two steps down from 255 select 257, an aya that differs from both the opening one and the
    // first, so the result shows which of them Enter used.
    QTest::keyClick(ayas, Qt::Key_Down);
    QTest::keyClick(ayas, Qt::Key_Down);
    ASSERT_EQ(ayas->currentText(), "257");
    // Clearing the text leaves the selected entry alone, and Enter falls back on that entry, 257,
    // instead of aya 1.
    typeOver(ayas->lineEdit(), {});
    QTest::keyClick(ayas->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(view.targets.size(), 1u);
    EXPECT_EQ(fake.asked(), (std::vector<std::pair<int, int>>{{2, 257}}));
    EXPECT_EQ(lastChoices().aya, 257);
}

} // namespace
