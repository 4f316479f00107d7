/*
 * Walks the marks in order, gathers neighbours with the same baseline into runs of at most four,
 * and shifts baselines within a run by a pattern that depends on which descriptions are short.
 * Marks of one line must stand next to one another in the list, with exactly equal baselines, to
 * count as a run.
 */
#include "MarkSpread.h"

namespace qalora {

namespace {

// The near step serves runs that split into two groups, 560 units apart; the far step serves three
// levels, 700 apart.
constexpr double kNear = 280; // glyph units
constexpr double kFar = 700;

void move(std::vector<SpreadMark>& marks, std::size_t at, std::initializer_list<int> which, double by)
{
    for (int i : which)
        marks[at + static_cast<std::size_t>(i)].baseline += by;
}

// Four descriptions on one line: `s` tells which are short.
void spreadFour(std::vector<SpreadMark>& m, std::size_t i, const bool s[4])
{
    if (s[0] && s[1] && s[2] && s[3]) {
        move(m, i, {0, 1}, -kNear);
        move(m, i, {2, 3}, kNear);
    } else if (s[0] && s[1] && !s[2] && !s[3]) {
        move(m, i, {0, 1}, -kFar);
        move(m, i, {3}, kFar);
    } else if (s[0] && !s[1] && s[2] && s[3]) {
        move(m, i, {0}, -kFar);
        move(m, i, {2, 3}, kFar);
    } else if (!s[0] && s[1] && s[2]) {
        move(m, i, {0}, -kFar);
        move(m, i, {3}, kFar);
    } else if (!s[0] && s[2] && s[3]) {
        move(m, i, {0}, -kFar);
        move(m, i, {2, 3}, kFar);
    }
}

void spreadThree(std::vector<SpreadMark>& m, std::size_t i, const bool s[3])
{
    if (s[0] && s[1]) {
        move(m, i, {0, 1}, -kNear);
        move(m, i, {2}, kNear);
    } else if (!s[0] && s[1] && s[2]) {
        move(m, i, {0}, -kNear);
        move(m, i, {1, 2}, kNear);
    } else {
        // Three long marks at 1000 end at 300, 1000 and 1700.
        move(m, i, {0}, -kFar);
        move(m, i, {2}, kFar);
    }
}

} // namespace

void spreadMarks(std::vector<SpreadMark>& marks)
{
    std::size_t i = 0;
    while (i < marks.size()) {
        std::size_t run = 1;
        // A fifth mark on the same line starts a new run.
        while (run < 4 && i + run < marks.size() && marks[i + run].baseline == marks[i].baseline)
            ++run;
        bool shortOne[4] = {};
        for (std::size_t k = 0; k < run; ++k)
            shortOne[k] = marks[i + k].length == 2;
        if (run == 4)
            spreadFour(marks, i, shortOne);
        else if (run == 3)
            spreadThree(marks, i, shortOne);
        else if (run == 2 && !(shortOne[0] && shortOne[1])) {
            move(marks, i, {0}, -kNear);
            move(marks, i, {1}, kNear);
        }
        i += run;
    }
}

} // namespace qalora
