// Single random tries driven by scripted draws: the code choice and its
// draws, the difficulty rule, a refusal, an abandoned try; and the anchor test.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/practice/gtest_placement_support.h"

namespace nl::test {
namespace {

double pick(int value, int k) { return ScriptForms::pick(value, k); }

// An order-5 rig whose placement is stopped at the head of pass `stop`.
struct TryRig : Rig {
    explicit TryRig(int stop) : Rig(5) {
        formulasquare(st, 11);
        forms.onYield = [this, stop] {
            if (forms.yields == stop) st.practicestate.request = -1;
        };
    }
};

// The anchor pass: its cell keeps its number, its code is the one drawn, and
// the draws come in the order cell column, cell row, the slot of the lines,
// the slot of each family that is on, then a code within the family.
struct ChoiceCase {
    const char* name;
    int families[4];
    std::vector<double> script;
    int code;  // the anchor's code
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

const ChoiceCase choicecases[] = {
    {"LinesOnly", {0, 0, 0, 0}, {pick(3, 5), pick(3, 5), pick(2, 4)}, 2},
    {"AllFamiliesLastSlotDecides",
     {2, 2, 2, 2},
     {pick(3, 5), pick(3, 5), pick(1, 4), pick(1, 6), pick(1, 8), pick(1, 10), pick(11, 12), pick(3, 5)},
     22},
    {"CrossDiagonalSlot", {2, 0, 0, 0}, {pick(3, 5), pick(3, 5), pick(4, 4), pick(6, 6), pick(5, 5)}, 9},
    // A slot of a family that is off gives an unusable code: all draws again.
    {"OffFamilyDrawsAgain",
     {0, 0, 0, 2},
     {pick(3, 5), pick(3, 5), pick(1, 4), pick(5, 12), pick(1, 5), pick(3, 4), pick(2, 12)},
     2},
    // At setting 1 a cross outside the square is unusable at (1, 1): code 5
    // is drawn and refused by the choice, then code 6 (inside) is taken.
    {"GuardAtSettingOne",
     {1, 0, 0, 0},
     {pick(1, 5), pick(1, 5), pick(1, 4), pick(5, 6), pick(1, 5), pick(1, 4), pick(6, 6), pick(2, 5)},
     6},
};

class Choice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(Choice, AnchorTakesTheDrawnCode) {
    const ChoiceCase& c = GetParam();
    TryRig rig(2);
    auto& s = rig.st.settings;
    s.inclcrossdiag = c.families[0];
    s.inclscatdiag = c.families[1];
    s.inclcrossline = c.families[2];
    s.inclscatline = c.families[3];
    rig.forms.script.assign(c.script.begin(), c.script.end());
    rig.placement.placeblanks();
    const auto& w = rig.st.walkstate;
    EXPECT_EQ(rig.forms.draws, int(c.script.size()));
    EXPECT_EQ(w.anchorpattern, c.code);
    EXPECT_EQ(w.pickcode, c.code);
    EXPECT_EQ(std::make_pair(w.anchorx, w.anchory), Cell(int(c.script[0] * 5) + 1, int(c.script[1] * 5) + 1));
    EXPECT_EQ(rig.st.practicestate.placecount, 1);
    EXPECT_EQ(rig.puzzle(w.anchorx, w.anchory), rig.st.grids.square(w.anchorx, w.anchory));
    EXPECT_EQ(rig.st.practicestate.request, -1);
}

INSTANTIATE_TEST_SUITE_P(Draws, Choice, testing::ValuesIn(choicecases),
                         [](const testing::TestParamInfo<ChoiceCase>& info) {
                             return std::string(info.param.name);
                         });

// Challenging takes only a placement with the most blanks; Easy any usable
// one. Candidate (2, 3), off both main diagonals: its row holds two blanks
// (none of code 1), its column one (none of code 2).
TEST(DifficultyRule, ChallengingTakesTheFullestPlacement) {
    struct {
        int level;
        int code;
        int draws;
    } cases[] = {{3, 1, 7}, {1, 2, 6}};
    for (auto c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        TryRig rig(3);
        rig.st.settings.level = c.level;
        rig.puzzle(1, 3) = marker(2);
        rig.puzzle(5, 3) = marker(2);
        rig.puzzle(2, 5) = marker(1);
        // Anchor: (4, 1) by its row; then the candidate, drawing code 2 first.
        rig.forms.script = {pick(4, 5), pick(1, 5), pick(1, 4), pick(2, 5),
                            pick(3, 5), pick(2, 4), pick(1, 4)};
        rig.placement.placeblanks();
        EXPECT_EQ(rig.forms.draws, c.draws);
        EXPECT_EQ(rig.puzzle(2, 3), marker(c.code));
        EXPECT_EQ(rig.st.practicestate.placecount, 2);
        const auto& f = rig.st.patternflags;
        EXPECT_EQ(f.bestcount, 2);
        EXPECT_EQ(f.patternblanks[1], 2);
        EXPECT_EQ(f.patternblanks[2], 0);
        // An accepted try clears every failed flag.
        EXPECT_TRUE(
            std::all_of(f.patternfailed.begin(), f.patternfailed.end(), [](int v) { return v == 0; }));
    }
}

// A refused code marks that code failed, and nothing else changes.
TEST(RandomTry, RefusalMarksOnlyThatCode) {
    TryRig rig(3);
    // (1, 1) by its row would depend on (3, 1), which by its column depends on
    // (3, 4), whose broken diagonal holds (1, 1): a circle.
    rig.puzzle(3, 1) = marker(2);
    rig.puzzle(3, 4) = marker(3);
    const Grid before = rig.st.grids.puzzle;
    rig.forms.script = {pick(2, 5), pick(5, 5), pick(2, 4), pick(1, 5), pick(1, 5), pick(1, 4)};
    rig.placement.placeblanks();
    const auto& w = rig.st.walkstate;
    ASSERT_EQ(w.anchorpattern, 2);  // the column of (2, 5)
    EXPECT_EQ(rig.forms.draws, 6);
    EXPECT_EQ(w.patternok, 0);
    EXPECT_EQ(std::make_pair(w.cellx, w.celly), Cell(1, 1));
    EXPECT_EQ(rig.puzzle(1, 1), before(1, 1));
    EXPECT_EQ(rig.st.practicestate.placecount, 1);
    const auto& f = rig.st.patternflags;
    for (int code = 1; code <= 24; ++code) {
        // Code 3 counts as tried and unusable on the diagonal x = y.
        const int want = code == 1 || code == 3 ? 1 : 0;
        EXPECT_EQ(f.patternfailed[code], want) << "code " << code;
    }
}

// The candidate on the anchor placement is refused like any other circle.
TEST(RandomTry, CandidateOnTheAnchorIsRefused) {
    TryRig rig(3);
    rig.forms.script = {pick(2, 5), pick(5, 5), pick(1, 4), pick(4, 5), pick(5, 5), pick(2, 4)};
    rig.placement.placeblanks();
    EXPECT_EQ(rig.st.walkstate.anchorpattern, 1);  // row 5
    EXPECT_LT(rig.puzzle(4, 5), 1E+200);
    EXPECT_EQ(rig.st.patternflags.patternfailed[2], 1);
    EXPECT_EQ(rig.st.practicestate.placecount, 1);
}

// With every failed flag set after the evaluation the try is given up, even
// though codes are usable: no code is drawn.
TEST(RandomTry, AllFailedGivesUpTheTry) {
    TryRig rig(3);
    auto& s = rig.st.settings;
    s.inclcrossdiag = s.inclscatdiag = s.inclcrossline = s.inclscatline = 1;
    rig.forms.onYield = [&] {
        // After the anchor pass: all failed but code 3, which the evaluation
        // at (1, 1) marks failed itself.
        if (rig.forms.yields == 2) {
            rig.st.patternflags.patternfailed.fill(1);
            rig.st.patternflags.patternfailed[3] = 0;
        }
        if (rig.forms.yields == 3) rig.st.practicestate.request = -1;
    };
    rig.forms.script = {pick(3, 5),  pick(3, 5),  pick(1, 4), pick(1, 6), pick(1, 8),
                        pick(1, 10), pick(1, 12), pick(1, 5), pick(1, 5)};
    rig.placement.placeblanks();
    EXPECT_EQ(rig.forms.draws, 9);
    EXPECT_EQ(rig.st.patternflags.patternusable[1], 1);
    EXPECT_LT(rig.puzzle(1, 1), 1E+200);
    EXPECT_EQ(rig.st.practicestate.placecount, 1);
}

// anchortest against the cells of every placement, from several bases.
TEST(Anchortest, AnswersExactlyTheCellsOfTheAnchorPlacement) {
    Rig rig(5);
    auto& w = rig.st.walkstate;
    rig.st.practicestate.placecount = 1;
    for (int code = 1; code <= 24; ++code) {
        for (Cell base : {Cell{1, 1}, Cell{3, 3}, Cell{5, 2}, Cell{2, 5}}) {
            w.anchorx = base.first;
            w.anchory = base.second;
            w.anchorpattern = code;
            const auto cells = cellsof(code, base.first, base.second, 5);
            for (int y = 1; y <= 5; ++y)
                for (int x = 1; x <= 5; ++x) {
                    w.cellx = x;
                    w.celly = y;
                    rig.placement.anchortest();
                    const bool on = std::find(cells.begin(), cells.end(), Cell{x, y}) != cells.end();
                    ASSERT_EQ(rig.placement.onanchor, on ? 1 : 0)
                        << "code " << code << " base " << base.first << "," << base.second << " cell " << x
                        << "," << y;
                    if (on) {
                        EXPECT_EQ(std::make_pair(w.linex, w.liney), Cell(x, y));
                    } else {
                        EXPECT_EQ(std::make_pair(w.linex, w.liney), base);
                    }
                }
        }
    }
    // Larger orders: a line anchor.
    Rig big(29);
    big.st.practicestate.placecount = 1;
    auto& bw = big.st.walkstate;
    bw.anchorx = 7;
    bw.anchory = 20;
    for (int code = 1; code <= 4; ++code) {
        bw.anchorpattern = code;
        int hits = 0;
        for (int y = 1; y <= 29; ++y)
            for (int x = 1; x <= 29; ++x) {
                bw.cellx = x;
                bw.celly = y;
                big.placement.anchortest();
                hits += big.placement.onanchor;
            }
        EXPECT_EQ(hits, 29) << "code " << code;
    }
}

// The walk stops where it meets the cell, after as many steps as it made.
TEST(Anchortest, WalkStepsAsTheWalkMadeThem) {
    Rig rig(5);
    auto& w = rig.st.walkstate;
    rig.st.practicestate.placecount = 1;
    struct {
        int code, ax, ay, x, y, steps;
    } cases[] = {
        {1, 4, 2, 2, 2, 3},  // (4,2) (5,2) (1,2) (2,2)
        {3, 1, 3, 4, 5, 3},  // (1,3) (2,2) (3,1) (4,5)
        {4, 5, 5, 2, 2, 2},  // (5,5) (1,1) (2,2)
        {1, 4, 2, 2, 3, 5},  // not on it: back at the anchor after n steps
        {14, 1, 1, 4, 4, 4}, {14, 1, 1, 3, 3, 5},
    };
    for (auto c : cases) {
        w.anchorpattern = c.code;
        w.anchorx = c.ax;
        w.anchory = c.ay;
        w.cellx = c.x;
        w.celly = c.y;
        rig.placement.anchortest();
        EXPECT_EQ(w.walkstep, c.steps) << "code " << c.code << " cell " << c.x << "," << c.y;
    }
}

// Until the current puzzle has its anchor the answer is no, whatever the
// members kept from the previous puzzle.
TEST(Anchortest, NoAnchorNoPlacement) {
    Rig rig(5);
    auto& w = rig.st.walkstate;
    w.anchorx = 3;
    w.anchory = 3;
    w.anchorpattern = 1;
    w.cellx = 3;
    w.celly = 3;
    rig.st.practicestate.placecount = 0;
    rig.placement.anchortest();
    EXPECT_EQ(rig.placement.onanchor, 0);
    rig.st.practicestate.placecount = 1;
    rig.placement.anchortest();
    EXPECT_EQ(rig.placement.onanchor, 1);
    // A code that names no placement walks nothing either.
    for (int code : {0, 25}) {
        w.anchorpattern = code;
        rig.placement.anchortest();
        EXPECT_EQ(rig.placement.onanchor, 0);
    }
}

}  // namespace
}  // namespace nl::test
