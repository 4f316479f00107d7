// The go-to juz and hizb dialog: how juz, hizb and quarter follow what is
// typed or chosen, and the quarter's start that confirming hands the view.

#include "navigation/GotoJuzuHezebDlg.h"
#include "NavigationUiSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace {

// One thing a person does in the dialog: type over a field, or step down
// its list with the arrow key.
struct Step {
    const char* field; // "juz", "hizb" or "quarter"
    const char* typed; // null: step down `downs` times
    int downs = 0;
};

class GotoJuzuHezeb : public NavigationUiTest {};

TEST_F(GotoJuzuHezeb, JuzHizbAndQuarterFollowEachOther)
{
    struct Case {
        std::vector<Step> steps;
        const char* juz;
        const char* hizb; // as shown; an emptied field keeps its entry
        int quarter;
        // The quarter's start from the telling rows of the tables: sura
        // index, page, and the aya whose line the view scrolls to; none
        // where the test reads the quarter table itself.
        std::optional<ViewPosition> expected;
        std::pair<int, int> aya;
        int hizbKept = 0; // the hizb gone to when the field was emptied
    };
    const Case cases[] = {
        {{}, "1", "1", 0, position(0, 1, 0), {1, 1}},
        {{{"juz", nullptr, 2}}, "3", "5", 0, position(1, 42, 2), {2, 253}},
        {{{"hizb", "6"}}, "3", "6", 0, std::nullopt, {}},
        {{{"hizb", "75"}, {"quarter", nullptr, 3}}, "30", "60", 3, position(99, 599, 29), {100, 9}},
        {{{"juz", "45"}}, "30", "59", 0, std::nullopt, {}},
        {{{"juz", "0"}}, "1", "1", 0, position(0, 1, 0), {1, 1}},
        {{{"quarter", nullptr, 1}}, "1", "1", 1, position(1, 5, 0), {2, 26}},
        {{{"quarter", nullptr, 3}}, "1", "1", 3, position(1, 9, 0), {2, 60}},
        {{{"quarter", nullptr, 3}, {"juz", "1"}}, "1", "1", 0, position(0, 1, 0), {1, 1}},
        {{{"quarter", nullptr, 2}, {"hizb", nullptr, 1}}, "1", "2", 0, position(1, 11, 0), {2, 75}},
        {{{"hizb", "a1"}}, "1", "1", 0, position(0, 1, 0), {1, 1}},
        {{{"hizb", "123"}}, "6", "12", 0, std::nullopt, {}},
        {{{"juz", "7"}, {"hizb", ""}}, "7", "", 0, std::nullopt, {}, 13},
    };
    for (const Case& c : cases) {
        lastChoices() = LastChoices{};
        FakeEngine fake;
        FakeView view;
        CGotoJuzuHezebDlg dialog(tables(), fake.locator(), view.navigate());
        dialog.show();
        std::string label;
        for (const Step& s : c.steps) {
            auto* box = child<QComboBox>(dialog, s.field);
            label += std::string(s.field) + (s.typed ? " '" + std::string(s.typed) + "'; " : " down " + std::to_string(s.downs) + "; ");
            if (s.typed)
                typeOver(box->lineEdit(), QString::fromUtf8(s.typed));
            for (int i = 0; i < s.downs; ++i)
                QTest::keyClick(box, Qt::Key_Down);
        }
        auto* juz = child<QComboBox>(dialog, "juz");
        auto* hizb = child<QComboBox>(dialog, "hizb");
        auto* quarter = child<QComboBox>(dialog, "quarter");
        EXPECT_EQ(juz->currentText(), QString::fromUtf8(c.juz)) << label;
        EXPECT_EQ(hizb->currentText(), QString::fromUtf8(c.hizb)) << label;
        EXPECT_EQ(quarter->currentIndex(), c.quarter) << label;

        QTest::mouseClick(child<QPushButton>(dialog, "GOTOSEL"), Qt::LeftButton);
        const int juzNumber = QString::fromUtf8(c.juz).toInt();
        const int hizbNumber = c.hizbKept ? c.hizbKept : QString::fromUtf8(c.hizb).toInt();
        const QuarterRecord q = tables().quarterRecord(hizbNumber, c.quarter);
        const ViewPosition expected = c.expected.value_or(position(q.sura - 1, q.page, juzNumber - 1));
        const std::pair<int, int> aya = c.expected ? c.aya : std::pair<int, int>{q.sura, q.aya};
        ASSERT_EQ(view.targets.size(), 1u) << label;
        EXPECT_EQ(view.targets[0], (NavigationTarget{expected, scrollFractionOfLine(fake.place(aya.first, aya.second).line)}))
            << label;
        EXPECT_EQ(fake.asked(), (std::vector<std::pair<int, int>>{aya})) << label;
        EXPECT_EQ(lastChoices().juz, juzNumber) << label;
        EXPECT_EQ(lastChoices().hizb, hizbNumber) << label;
        EXPECT_EQ(lastChoices().quarter, c.quarter) << label;
    }
}

TEST_F(GotoJuzuHezeb, OpensOnTheLastChoices)
{
    lastChoices().juz = 4;
    lastChoices().hizb = 8;
    lastChoices().quarter = 2;
    FakeEngine fake;
    FakeView view;
    CGotoJuzuHezebDlg dialog(tables(), fake.locator(), view.navigate());
    EXPECT_EQ(child<QComboBox>(dialog, "juz")->currentText(), "4");
    EXPECT_EQ(child<QComboBox>(dialog, "hizb")->currentText(), "8");
    EXPECT_EQ(child<QComboBox>(dialog, "quarter")->currentIndex(), 2);
    EXPECT_EQ(child<QComboBox>(dialog, "juz")->count(), 30);
    EXPECT_EQ(child<QComboBox>(dialog, "hizb")->count(), 60);
}

TEST_F(GotoJuzuHezeb, CancelGoesNowhereAndKeepsTheLastChoices)
{
    lastChoices().juz = 4;
    lastChoices().hizb = 8;
    FakeEngine fake;
    FakeView view;
    CGotoJuzuHezebDlg dialog(tables(), fake.locator(), view.navigate());
    dialog.show();
    typeOver(child<QComboBox>(dialog, "hizb")->lineEdit(), QStringLiteral("20"));
    QTest::mouseClick(child<QPushButton>(dialog, "CANCEL"), Qt::LeftButton);
    EXPECT_TRUE(view.targets.empty());
    EXPECT_EQ(lastChoices().juz, 4);
    EXPECT_EQ(lastChoices().hizb, 8);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

} // namespace
