#pragma once
// What the navigation window tests share: the compiled structure tables, a
// page engine stand-in that answers where an aya is and remembers what it
// was asked, a view stand-in that keeps the targets it is handed, and a
// widget helper or two.

#include "navigation/LastChoices.h"
#include "navigation/NavigationTarget.h"
#include "navigation/QuranTables.h"

#include <QAbstractItemView>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <utility>
#include <vector>

// The tables from the data folder, read once; the dialog font installed.
const QuranTables& compiledTables();

// Answers the places it is given, and for any other aya the start page of
// its sura and line 1 + aya % 15.
class FakeEngine {
public:
    explicit FakeEngine(std::map<std::pair<int, int>, AyaPlace> places = {}) : m_places(std::move(places)) {}

    AyaPlace place(int sura, int aya) const;
    AyaLocator locator();
    const std::vector<std::pair<int, int>>& asked() const { return m_asked; }

private:
    std::map<std::pair<int, int>, AyaPlace> m_places;
    std::vector<std::pair<int, int>> m_asked;
};

class FakeView {
public:
    Navigate navigate()
    {
        return [this](const NavigationTarget& t) { targets.push_back(t); };
    }

    std::vector<NavigationTarget> targets;
};

// Starts every test from the run's first choices, with the font in place.
class NavigationUiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        compiledTables();
        lastChoices() = LastChoices{};
    }

    const QuranTables& tables() const { return compiledTables(); }
};

// For the failure messages.
void PrintTo(const ViewPosition& p, std::ostream* out);
void PrintTo(const NavigationTarget& t, std::ostream* out);
void PrintTo(const QString& text, std::ostream* out);

ViewPosition position(int suraIndex, int page, int juzIndex, int ayaIndex = -1);

// Clicks row `row` of a list as a user would, scrolling it into view first.
void clickRow(QAbstractItemView* list, int row, bool twice = false);

// Replaces a field's text by typing `text` over all of it; empty text erases it.
void typeOver(QWidget* field, const QString& text);

// The named child, failing the test when there is none.
template <typename Widget>
Widget* child(const QObject& parent, const char* name)
{
    auto* w = parent.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_TRUE(w) << name;
    return w;
}
