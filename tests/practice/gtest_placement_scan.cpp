// The cell-by-cell scan on small order-5 fixtures: which cells it passes
// over, which codes it offers a cell, where it goes on, and when it finds
// nothing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/practice/gtest_placement_support.h"

namespace nl::test {
namespace {

struct Blank {
    int x, y, code;
};

struct ScanCase {
    const char* name;
    int inclmain, incldiags, crossdiag, crossline;
    Blank anchor;  // its code is the anchor placement's
    std::vector<Blank> blanks;
    Cell start;
    Blank expect;  // code 0: nothing blanked
};
void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

const ScanCase scancases[] = {
    // Off both main diagonals, the row-and-column setting offers codes 1 and 2
    // only: no cross for (2, 3), although a cross would be accepted there.
    {"OffDiagonalsNoCross", 1, 0, 2, 2, {1, 5, 1}, {{4, 3, 1}, {2, 1, 2}}, {2, 3}, {3, 3, 2}},
    // All diagonals allowed: the same cell takes its diagonal.
    {"AllDiagonalsTakeTheDiagonal", 1, 1, 2, 2, {1, 5, 1}, {{4, 3, 1}, {2, 1, 2}}, {2, 3}, {2, 3, 3}},
    // Lines off: straight to codes 3 and 4 ...
    {"LinesOffDiagonalFirst", 0, 1, 2, 0, {4, 4, 2}, {}, {2, 3}, {2, 3, 3}},
    // ... and with both diagonals holding their own codes, to the crosses.
    {"LinesOffThenCrosses", 0, 1, 2, 0, {4, 4, 2}, {{5, 5, 3}, {5, 1, 4}}, {2, 3}, {2, 3, 5}},
    // Every enabled family runs on the cell: the last marker written stays.
    {"LaterFamilyOverwrites", 0, 1, 2, 2, {4, 4, 2}, {{5, 5, 3}, {5, 1, 4}}, {2, 3}, {2, 3, 15}},
    // A row holding a blank of code 1 offers code 2 to the same cell.
    {"RowTakenColumnNext", 1, 0, 0, 0, {1, 5, 1}, {{4, 3, 1}}, {2, 3}, {2, 3, 2}},
    // Anchor cells are passed over: from (1, 1) on the anchor row to (1, 2).
    {"AnchorPassedOver", 1, 0, 0, 0, {3, 1, 1}, {}, {1, 1}, {1, 2, 1}},
    // A blank start cell is passed over too.
    {"BlankPassedOver", 1, 0, 0, 0, {3, 1, 1}, {{4, 2, 2}}, {4, 2}, {5, 2, 1}},
    // From (n, n) the scan goes on at (1, 1).
    {"WrapsToTheFirstCell", 1, 0, 0, 0, {1, 5, 1}, {}, {5, 5}, {1, 1, 1}},
    // Every row but the anchor's, every column and both main diagonals hold a
    // blank of their own code: nothing is left.
    {"NothingLeft",
     1,
     0,
     0,
     0,
     {1, 1, 1},
     {{1, 2, 1},
      {2, 3, 1},
      {3, 4, 1},
      {4, 5, 1},
      {2, 2, 2},
      {1, 3, 2},
      {3, 2, 2},
      {4, 3, 2},
      {5, 2, 2},
      {3, 3, 4},
      {4, 2, 3}},
     {3, 5},
     {0, 0, 0}},
};

class Scan : public testing::TestWithParam<ScanCase> {};

TEST_P(Scan, BlanksTheFirstCellItCan) {
    const ScanCase& c = GetParam();
    Rig rig(5);
    auto& s = rig.st.settings;
    s.inclmain = c.inclmain;
    s.incldiags = c.incldiags;
    s.inclcrossdiag = c.crossdiag;
    s.inclcrossline = c.crossline;
    formulasquare(rig.st, 7);
    for (const Blank& b : c.blanks) rig.puzzle(b.x, b.y) = marker(b.code);
    auto& w = rig.st.walkstate;
    w.anchorx = c.anchor.x;
    w.anchory = c.anchor.y;
    w.anchorpattern = c.anchor.code;
    rig.st.practicestate.placecount = 1 + int(c.blanks.size());
    rig.st.practicestate.trycount = 26;
    rig.forms.script = {ScriptForms::pick(c.start.first, 5), ScriptForms::pick(c.start.second, 5)};
    const Grid before = rig.st.grids.puzzle;

    rig.placement.scanblank();

    EXPECT_EQ(rig.st.practicestate.trycount, 0);
    EXPECT_EQ(rig.forms.draws, 2);
    EXPECT_EQ(std::make_pair(w.holdx, w.holdy), c.start);
    EXPECT_EQ(rig.placement.scanfound, c.expect.code != 0 ? 1 : 0);
    for (int y = 1; y <= 5; ++y)
        for (int x = 1; x <= 5; ++x) {
            const bool target = c.expect.code != 0 && x == c.expect.x && y == c.expect.y;
            EXPECT_EQ(rig.puzzle(x, y), target ? marker(c.expect.code) : before(x, y)) << x << "," << y;
        }
    if (c.expect.code != 0) {
        EXPECT_EQ(std::make_pair(w.cellx, w.celly), Cell(c.expect.x, c.expect.y))
            << "left on the blanked cell";
    } else {
        EXPECT_EQ(std::make_pair(w.cellx, w.celly), c.start) << "back at its start";
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Scan, testing::ValuesIn(scancases),
                         [](const testing::TestParamInfo<ScanCase>& info) {
                             return std::string(info.param.name);
                         });

// Without an anchor placement (a square of numbers of 1E+200 or more) the
// scan blanks nothing, draws nothing and so ends the placement.
TEST(ScanWithoutAnchor, EndsThePlacement) {
    Rig rig(5);
    formulasquare(rig.st, 1);
    auto& w = rig.st.walkstate;
    // The previous puzzle's anchor is still in the members.
    w.anchorx = 2;
    w.anchory = 2;
    w.anchorpattern = 1;
    rig.st.practicestate.placecount = 0;
    rig.st.practicestate.trycount = 26;
    rig.placement.scanblank();
    EXPECT_EQ(rig.placement.scanfound, 0);
    EXPECT_EQ(rig.st.practicestate.trycount, 0);
    EXPECT_EQ(rig.forms.draws, 0);
    for (int y = 1; y <= 5; ++y)
        for (int x = 1; x <= 5; ++x) EXPECT_LT(rig.puzzle(x, y), 1E+200);
}

}  // namespace
}  // namespace nl::test
