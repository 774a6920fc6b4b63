// Placement codes: the step tables of both walks, the guards, the wrap rule,
// the markers, and that every walk visits exactly its placement's cells.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "engine_fixture.h"

namespace nl {
namespace {

using test::Puzzle;

// Steps 0-3 of a cross as the walks must make them: "dx,dy" per step, a
// bracketed coordinate being one the step leaves alone.
struct StepRow {
    int code;
    const char* steps;
};

// A bracketed value is where an earlier step has already put the cursor, so the steps only make
// the cross when run in order. Code 10 from base (3,3): step 0 sets (1,1), step 1 sets only x for
// (5,1), step 2 only y for (5,5), step 3 only x for (1,5).
const StepRow candidatesteps[] = {
    {5, "-1,-1 +1,[-1] [+1],+1 -1,[+1]"}, {6, "+2,0 [+2],+2 0,[+2] +1,+1"},
    {7, "-2,0 [-2],+2 0,[+2] -1,+1"},     {8, "0,-2 +2,[-2] [+2],0 +1,-1"},
    {9, "0,-2 -2,[-2] [-2],0 -1,-1"},     {10, "-2,-2 +2,[-2] [+2],+2 -2,[+2]"},
    {11, "+4,0 [+4],+4 0,[+4] +2,+2"},    {12, "-4,0 [-4],+4 0,[+4] -2,+2"},
    {13, "0,-4 +4,[-4] [+4],0 +2,-2"},    {14, "0,-4 -4,[-4] [-4],0 -2,-2"},
    {15, "-1,0 0,-1 +1,0 0,+1"},          {16, "0,+1 [0],+2 -1,+1 +1,[+1]"},
    {17, "+1,0 +2,[0] +1,-1 [+1],+1"},    {18, "-1,0 -2,[0] -1,-1 [-1],+1"},
    {19, "0,-1 [0],-2 -1,-1 +1,[-1]"},    {20, "-2,0 0,-2 +2,0 0,+2"},
    {21, "0,+2 [0],+4 -2,+2 +2,[+2]"},    {22, "+2,0 +4,[0] +2,-2 [+2],+2"},
    {23, "-2,0 -4,[0] -2,-2 [-2],+2"},    {24, "0,-2 [0],-4 -2,-2 +2,[-2]"},
};

// The anchor walk differs for six codes only.
const StepRow anchorsteps[] = {
    {7, "0,+2 -2,[+2] [-2],0 -1,+1"},  {8, "+2,0 [+2],-2 0,[-2] +1,-1"},  {9, "-2,0 [-2],-2 0,[-2] -1,-1"},
    {12, "0,+4 -4,[+4] [-4],0 -2,+2"}, {13, "+4,0 [+4],-4 0,[-4] +2,-2"}, {14, "-4,0 [-4],-4 0,[-4] -2,-2"},
};

// One half of a step: set tells whether the step writes this coordinate, d is the offset from the
// base. For a bracketed coordinate d is parsed too, but checksteps does not use it.
struct Coord {
    bool set;
    int d;
};

Coord parsecoord(const std::string& s) {
    // Cutting the first and last character drops the brackets, so "[-1]" gives {false, -1}. atoi
    // takes the leading plus sign of "+2" as well.
    if (s.front() == '[') return {false, std::atoi(s.substr(1, s.size() - 2).c_str())};
    return {true, std::atoi(s.c_str())};
}

// Checks one walk's steps 0-3 against a row, the cursor starting away from
// anything a step could assign, so that a coordinate left alone shows.
template <typename Step>
void checksteps(const StepRow& row, Step step) {
    std::istringstream in(row.steps);
    std::string tok;
    // The position of a token in the row is its step number, so the order of the tokens matters.
    for (int s = 0; in >> tok; ++s) {
        const size_t comma = tok.find(',');
        const Coord cx = parsecoord(tok.substr(0, comma)), cy = parsecoord(tok.substr(comma + 1));
        // Offsets go up to 4 either way, so an assigned x lies in 46 to 54 and an assigned y in 66
        // to 74, far from -999. The two bases differ so that swapped axes show as well.
        const int basex = 50, basey = 70, away = -999;
        auto [x, y] = step(s, basex, basey, away, away);
        SCOPED_TRACE("code " + std::to_string(row.code) + " step " + std::to_string(s));
        EXPECT_EQ(x, cx.set ? basex + cx.d : away);
        EXPECT_EQ(y, cy.set ? basey + cy.d : away);
    }
}

// Loads the candidate registers, makes one step with findline2 and returns the cursor. The base
// goes in cellx and celly, the cursor in walkx and walky.
std::pair<int, int> candidatestep(Puzzle& p, int code, int s, int bx, int by, int cx, int cy) {
    walkstate_t& w = p.st.walkstate;
    w.pattern = code;
    w.walkstep = s;
    w.cellx = bx;
    w.celly = by;
    w.walkx = cx;
    w.walky = cy;
    p.engine.findline2();
    // The step must leave the counter alone, because the caller advances it; walk() below adds the
    // 1 itself.
    EXPECT_EQ(w.walkstep, s);
    return {w.walkx, w.walky};
}

// The same single step for the anchor walk, which has its own code, base and cursor registers but
// shares walkstep with the candidate walk.
std::pair<int, int> anchorstep(Puzzle& p, int code, int s, int bx, int by, int cx, int cy) {
    walkstate_t& w = p.st.walkstate;
    w.anchorpattern = code;
    w.walkstep = s;
    w.anchorx = bx;
    w.anchory = by;
    w.linex = cx;
    w.liney = cy;
    p.engine.findline1();
    EXPECT_EQ(w.walkstep, s);
    return {w.linex, w.liney};
}

TEST(PlacementWalks, CandidateWalkStepsAsTabled) {
    Puzzle p;
    for (const StepRow& row : candidatesteps)
        checksteps(row, [&](int s, int bx, int by, int cx, int cy) {
            return candidatestep(p, row.code, s, bx, by, cx, cy);
        });
}

TEST(PlacementWalks, AnchorWalkStepsAsTabled) {
    Puzzle p;
    for (const StepRow& row : candidatesteps) {
        // A code without a row in anchorsteps must step exactly as in the candidate walk, so its
        // candidate row stays the expectation.
        const StepRow* own = &row;
        for (const StepRow& a : anchorsteps)
            if (a.code == row.code) own = &a;
        checksteps(*own, [&](int s, int bx, int by, int cx, int cy) {
            return anchorstep(p, row.code, s, bx, by, cx, cy);
        });
    }
}

TEST(PlacementWalks, StepFourReturnsToTheBase) {
    Puzzle p;
    for (int code = 5; code <= 24; ++code) {
        // The cursor starts at (9,9), so the result (3,2) shows that step 4 writes both
        // coordinates from the base.
        EXPECT_EQ(candidatestep(p, code, 4, 3, 2, 9, 9), std::make_pair(3, 2)) << code;
        EXPECT_EQ(anchorstep(p, code, 4, 3, 2, 9, 9), std::make_pair(3, 2)) << code;
    }
}

TEST(PlacementWalks, LineStepsMoveFromTheCursorWhateverTheStep) {
    Puzzle p;
    // Codes 1 to 4 add one line step to the cursor (4,2) and ignore the base (1,1). The last case
    // passes step 77 to show that the step number plays no part either.
    EXPECT_EQ(candidatestep(p, 1, 3, 1, 1, 4, 2), std::make_pair(5, 2));
    EXPECT_EQ(candidatestep(p, 2, 3, 1, 1, 4, 2), std::make_pair(4, 3));
    EXPECT_EQ(candidatestep(p, 3, 3, 1, 1, 4, 2), std::make_pair(5, 1));
    EXPECT_EQ(candidatestep(p, 4, 77, 1, 1, 4, 2), std::make_pair(5, 3));
}

TEST(PlacementWalks, OutOfRangeCodesAndStepsChangeNothing) {
    Puzzle p;
    // The anchor walk does nothing for the line codes 1 to 4, unlike the candidate walk, so they
    // count as out of range here and are absent from the next loop.
    for (int code : {0, 1, 2, 3, 4, 25, -1})
        EXPECT_EQ(anchorstep(p, code, 0, 3, 3, 7, 8), std::make_pair(7, 8)) << code;
    for (int code : {0, 25, -1})
        EXPECT_EQ(candidatestep(p, code, 0, 3, 3, 7, 8), std::make_pair(7, 8)) << code;
    for (int code : {5, 14, 24})
        for (int s : {5, -1}) {
            EXPECT_EQ(anchorstep(p, code, s, 3, 3, 7, 8), std::make_pair(7, 8)) << code;
            EXPECT_EQ(candidatestep(p, code, s, 3, 3, 7, 8), std::make_pair(7, 8)) << code;
        }
}

// A whole walk as its users make it: base first, step, count, wrap, until back.
std::vector<std::pair<int, int>> walk(Puzzle& p, int code, int bx, int by, bool anchorwalk) {
    walkstate_t& w = p.st.walkstate;
    const int n = p.st.settings.sqrsize;
    std::vector<std::pair<int, int>> cells;
    // References to the registers themselves: what findline1 or findline2 writes is seen by the
    // loop, and the wrapped values are what the next step starts from.
    int &cx = anchorwalk ? w.linex : w.walkx, &cy = anchorwalk ? w.liney : w.walky;
    (anchorwalk ? w.anchorpattern : w.pattern) = code;
    (anchorwalk ? w.anchorx : w.cellx) = bx;
    (anchorwalk ? w.anchory : w.celly) = by;
    cx = bx;
    cy = by;
    w.walkstep = 0;
    // The base is recorded before the first step, and coming back to it ends the walk. The size
    // test stops a walk that never returns: in order 5 it gives up with 26 cells, which then fails
    // the size comparison.
    do {
        cells.emplace_back(cx, cy);
        if (anchorwalk && code < 5) {
            cx += linestep[code].dx;  // anchor lines are stepped by their user
            cy += linestep[code].dy;
        } else {
            anchorwalk ? p.engine.findline1() : p.engine.findline2();
        }
        w.walkstep += 1;
        // Wrapping must follow each step, since a later step may leave a coordinate alone and so
        // keep the wrapped value.
        cx = wrap(cx, n);
        cy = wrap(cy, n);
    } while ((cx != bx || cy != by) && cells.size() <= static_cast<size_t>(n * n));
    return cells;
}

TEST(PlacementWalks, EveryWalkVisitsExactlyItsCellsWithWrap) {
    for (int n : {5, 7}) {
        Puzzle p(n);
        for (int code = 1; code <= 24; ++code)
            for (int y = 1; y <= n; ++y)
                for (int x = 1; x <= n; ++x) {
                    std::set<std::pair<int, int>> expect;
                    if (code < 5) {
                        // The cells of a line are worked out with a modulo, independent of wrap().
                        // C++ gives a negative remainder for a negative dividend, hence the added
                        // n: y 1, k 4, dy -1 in order 5 gives -4, then 1, then row 2.
                        for (int k = 0; k < n; ++k)
                            expect.emplace(((x - 1 + k * linestep[code].dx) % n + n) % n + 1,
                                           ((y - 1 + k * linestep[code].dy) % n + n) % n + 1);
                    } else {
                        expect.emplace(x, y);
                        for (Offset o : crosscells[code])
                            expect.emplace(wrap(x + o.dx, n), wrap(y + o.dy, n));
                    }
                    // Both walks must cover the same cells, even for the six codes where they take
                    // them in a different order.
                    for (bool anchorwalk : {false, true}) {
                        auto cells = walk(p, code, x, y, anchorwalk);
                        SCOPED_TRACE("n " + std::to_string(n) + " code " + std::to_string(code));
                        EXPECT_EQ(cells.front(), std::make_pair(x, y));
                        // The sets alone would hide a cell visited twice; equal sizes rule that
                        // out.
                        EXPECT_EQ(cells.size(), expect.size());
                        const std::set<std::pair<int, int>> visited(cells.begin(), cells.end());
                        EXPECT_EQ(visited, expect);
                    }
                }
    }
}

TEST(PlacementWalks, ScatteredCrossWrapsAroundTheCorner) {
    Puzzle p;
    // Unwrapped, the steps reach (1,-3), (-3,2), (2,1) and (-1,-1); adding 5 to each coordinate
    // below 1 gives the cells listed, in walking order.
    const std::vector<std::pair<int, int>> expect = {{1, 1}, {1, 2}, {2, 2}, {2, 1}, {4, 4}};
    EXPECT_EQ(walk(p, 14, 1, 1, false), expect);
}

// Every cross sums to the magic total, at every base and wrapped, in the
// pandiagonal square 1 + 5((x + 2y) mod 5) + ((2x + y) mod 5).
TEST(PlacementWalks, CrossesSumToTheMagicTotal) {
    Puzzle p;
    // This fills in each number from 1 to 25 once; (1,1) gets 1 + 5*3 + 3 = 19.
    for (int y = 1; y <= 5; ++y)
        for (int x = 1; x <= 5; ++x) p.st.grids.puzzle(x, y) = 1 + 5 * ((x + 2 * y) % 5) + (2 * x + y) % 5;
    for (int code = 1; code <= 24; ++code)
        for (int y = 1; y <= 5; ++y)
            for (int x = 1; x <= 5; ++x) {
                double sum = 0;
                for (auto [cx, cy] : walk(p, code, x, y, false)) sum += p.st.grids.puzzle(cx, cy);
                // 65 is 325, the sum of 1 to 25, shared among five rows. Code 10 at (3,3) adds 25
                // + 19 + 12 + 1 + 8.
                EXPECT_EQ(sum, 65) << "code " << code << " at " << x << "," << y;
            }
}

// The guards as inequalities: x - a > 0, y - b > 0, x + c <= n, y + d <= n.
struct GuardRow {
    // a, b, c and d are how far the cross reaches from its base to lower x, lower y, higher x and
    // higher y. They must agree with the step table: code 16 goes to x -1 and +1 and to y +2,
    // hence 1, 0, 1, 2.
    int code, a, b, c, d;
};
const GuardRow guards[] = {
    {5, 1, 1, 1, 1},  {6, 0, 0, 2, 2},  {7, 2, 0, 0, 2},  {8, 0, 2, 2, 0},  {9, 2, 2, 0, 0},
    {10, 2, 2, 2, 2}, {11, 0, 0, 4, 4}, {12, 4, 0, 0, 4}, {13, 0, 4, 4, 0}, {14, 4, 4, 0, 0},
    {15, 1, 1, 1, 1}, {16, 1, 0, 1, 2}, {17, 0, 1, 2, 1}, {18, 2, 1, 0, 1}, {19, 1, 2, 1, 0},
    {20, 2, 2, 2, 2}, {21, 2, 0, 2, 4}, {22, 0, 2, 4, 2}, {23, 4, 2, 0, 2}, {24, 2, 4, 2, 0},
};

TEST(PlacementCodes, GuardsAsTabled) {
    for (int n : {5, 7})
        for (const GuardRow& g : guards)
            for (int y = -1; y <= n + 2; ++y)
                for (int x = -1; x <= n + 2; ++x)
                    EXPECT_EQ(crossguard(g.code, x, y, n),
                              x - g.a > 0 && y - g.b > 0 && x + g.c <= n && y + g.d <= n)
                        << "code " << g.code << " at " << x << "," << y << " n " << n;
}

TEST(PlacementCodes, GuardBasesInOrderFive) {
    auto bases = [](int code) {
        std::set<std::pair<int, int>> out;
        for (int y = 1; y <= 5; ++y)
            for (int x = 1; x <= 5; ++x)
                if (crossguard(code, x, y, 5)) out.emplace(x, y);
        return out;
    };
    using S = std::set<std::pair<int, int>>;
    auto one = [](int x, int y) { return S{{x, y}}; };
    // A reach of 2 on every side needs x - 2 > 0 and x + 2 <= 5, which leaves only 3, and the same
    // for y.
    EXPECT_EQ(bases(10), one(3, 3));
    EXPECT_EQ(bases(20), one(3, 3));
    EXPECT_EQ(bases(11), one(1, 1));
    EXPECT_EQ(bases(14), one(5, 5));
    EXPECT_EQ(bases(21), one(3, 1));
    EXPECT_EQ(bases(24), one(3, 5));
    for (int code : {5, 6, 7, 8, 9, 15, 16, 17, 18, 19}) EXPECT_EQ(bases(code).size(), 9u) << code;
    S middle;
    for (int y = 2; y <= 4; ++y)
        for (int x = 2; x <= 4; ++x) middle.emplace(x, y);
    EXPECT_EQ(bases(5), middle);
    EXPECT_EQ(bases(15), middle);
    // Setting 2 admits every cross everywhere, setting 1 only where it fits.
    EXPECT_TRUE(crossadmitted(14, 1, 1, 5, 2));
    EXPECT_FALSE(crossadmitted(14, 1, 1, 5, 1));
}

TEST(PlacementCodes, WrapMakesOneCorrection) {
    EXPECT_EQ(wrap(0, 5), 5);
    // One addition or subtraction of n is enough for the crosses: with offsets up to 4, a base in
    // 1 to 5 leads to -3 at the lowest and 9 at the highest.
    EXPECT_EQ(wrap(-3, 5), 2);
    EXPECT_EQ(wrap(6, 5), 1);
    EXPECT_EQ(wrap(9, 5), 4);
    EXPECT_EQ(wrap(1, 5), 1);
    EXPECT_EQ(wrap(5, 5), 5);
}

TEST(BlankMarkers, RoundTripAndExactValues) {
    for (int c = 1; c <= 24; ++c) {
        const std::string text = "1E+" + std::to_string(199 + c);
        // The comparison is exact on purpose: markercode() knows a marker only by its precise
        // value, so it must equal the double parsed from its text, 1E+200 for code 1 up to 1E+223
        // for code 24.
        EXPECT_EQ(blankmarker(c), std::strtod(text.c_str(), nullptr)) << text;
        EXPECT_EQ(markercode(blankmarker(c)), c);
        EXPECT_TRUE(isblank(blankmarker(c)));
    }
    EXPECT_EQ(markercode(1E+205), 6);
}

TEST(BlankMarkers, BlanksWithoutCodeAndNonBlanks) {
    struct Case {
        double v;
        bool blank;
    } cases[] = {{1E+199, false}, {9.99E+199, false}, {-1E+210, false}, {0, false},
                 {1E+224, true},  {2E+200, true},     {1.5E+205, true}};
    // Being blank depends on size alone, with the border between 9.99E+199 and 1E+200, while a
    // code needs an exact marker. So 1.5E+205 is blank without a code, and 1E+224 lies one past
    // the last code.
    for (const Case& c : cases) {
        EXPECT_EQ(isblank(c.v), c.blank) << c.v;
        EXPECT_EQ(markercode(c.v), 0) << c.v;
    }
    // A marker off by its last bit names no code.
    EXPECT_EQ(markercode(std::nextafter(1E+210, 1E+300)), 0);
    // A code outside 1 to 24 gives 0, which does not count as blank.
    EXPECT_EQ(blankmarker(0), 0.0);
    EXPECT_EQ(blankmarker(25), 0.0);
}

}  // namespace
}  // namespace nl
