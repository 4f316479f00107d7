// The go-to page dialog: what typing leaves in the field, what confirming
// stores, and where a page of the Qur'an takes the view.

#include "navigation/GotoPageDlg.h"
#include "NavigationUiSupport.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Types into the page dialog as a person would and checks the text left in the field, the state of
// the go-to button and the page remembered afterwards. Typing is corrected while the dialog is
// open, confirming stores the corrected page, and cancelling stores nothing. The last test needs
// no dialog: it turns page numbers into view positions through the tables.
class GotoPage : public NavigationUiTest {};

TEST_F(GotoPage, TypingKeepsThePageInRange)
{
    struct Case {
        int highest;
        const char* typed; // over an emptied field
        const char* shown;
        bool goEnabled;
    };
    // The correction follows each key. In "05" the 0 becomes 1 at once, so the 5 makes 15. In
    // "999" the third digit passes 604 and is cut to it. In "1234" the fourth key is dropped, as
    // 1234 would otherwise have become 604.
    const Case cases[] = {
        {604, "", "", false},       {604, "0", "1", true},      {604, "999", "604", true},
        {604, "605", "604", true},  {604, "21", "21", true},    {604, "05", "15", true},
        {604, "x", "", false},      {604, "1x2", "12", true},   {604, "1234", "123", true},
        {40, "75", "40", true},     {40, "9", "9", true},       {1, "2", "1", true},
    };
    for (const Case& c : cases) {
        CGotoPageDlg dialog(c.highest);
        dialog.show();
        auto* field = child<QLineEdit>(dialog, "page");
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text(), "1") << "it opens on page 1";
        // Emptying the field first keeps the page 1 it opened with from mixing with the typed
        // digits.
        typeOver(field, {});
        QTest::keyClicks(field, QString::fromUtf8(c.typed));
        EXPECT_EQ(field->text(), QString::fromUtf8(c.shown)) << c.typed << " of " << c.highest;
        EXPECT_EQ(child<QPushButton>(dialog, "GOTOSEL")->isEnabled(), c.goEnabled) << c.typed;
    }
}

TEST_F(GotoPage, ConfirmingStoresTheLastPage)
{
    struct Case {
        const char* typed;
        bool byEnter; // else the go-to button
        bool accepted;
        int page; // the dialog's result and the last page, which was 33
    };
    // An empty field can be confirmed neither by Enter nor by the button: the dialog stays open
    // and page 33 is kept.
    const Case cases[] = {
        {"250", true, true, 250},
        {"999", false, true, 604},
        {"7", false, true, 7},
        {"", false, false, 33},
        {"", true, false, 33},
    };
    for (const Case& c : cases) {
        // Set again for each case, so a page stored by the case before cannot pass for the one
        // that should be kept.
        lastChoices().page = 33;
        CGotoPageDlg dialog;
        dialog.show();
        auto* field = child<QLineEdit>(dialog, "page");
        typeOver(field, QString::fromUtf8(c.typed));
        if (c.byEnter)
            QTest::keyClick(field, Qt::Key_Return);
        else
            QTest::mouseClick(child<QPushButton>(dialog, "GOTOSEL"), Qt::LeftButton);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.typed;
        // Visibility tells a dialog that refused to confirm from one that closed.
        EXPECT_EQ(dialog.isVisible(), !c.accepted) << c.typed;
        EXPECT_EQ(lastChoices().page, c.page) << c.typed;
        if (c.accepted) {
            EXPECT_EQ(dialog.page(), c.page) << c.typed;
        }
    }
}

TEST_F(GotoPage, CancelKeepsTheLastPage)
{
    lastChoices().page = 33;
    CGotoPageDlg dialog;
    dialog.show();
    typeOver(child<QLineEdit>(dialog, "page"), QStringLiteral("120"));
    QTest::mouseClick(child<QPushButton>(dialog, "CANCEL"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(lastChoices().page, 33);
}

TEST_F(GotoPage, APageTakesTheSuraAndJuzAtItsTop)
{
    struct Case {
        int page;
        ViewPosition expected;
    };
    // Sura and juz become indices from zero. Page 604 lists suras 112, 113 and 114 in juz 30, and
    // the first of them gives sura index 111 and juz index 29.
    const Case cases[] = {
        {1, position(0, 1, 0)},     {21, position(1, 21, 0)},   {22, position(1, 22, 1)},
        {106, position(4, 106, 5)}, {121, position(4, 121, 5)}, {591, position(85, 591, 29)},
        {604, position(111, 604, 29)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(positionOfPage(tables(), c.page), c.expected) << c.page;
}

} // namespace
