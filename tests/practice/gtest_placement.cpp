// Properties of generated puzzles over many seeds, orders, levels and
// settings; the end of a placement (count, exhaustion, stop request, squares
// of huge numbers) and the rhythm of its passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "practice/construction.h"
#include "tests/practice/gtest_placement_support.h"

namespace nl::test {
namespace {

struct Config {
    const char* name;
    int inclmain, incldiags;
    int families[4];  // crossdiag, scatdiag, crossline, scatline
};

void apply(settings_t& s, const Config& c) {
    s.inclmain = c.inclmain;
    s.incldiags = c.incldiags;
    s.inclcrossdiag = c.families[0];
    s.inclscatdiag = c.families[1];
    s.inclcrossline = c.families[2];
    s.inclscatline = c.families[3];
}

bool blank(double v) { return v >= 1E+200; }

// Could the scan still blank some cell? Follows the scan's rules (which codes
// a cell is offered, the own-code test of each placement) and asks whether the
// new dependency would close a circle through the cell.
std::string blankable(const State& st, const std::set<Cell>& anchor) {
    const auto& s = st.settings;
    const int n = s.sqrsize;
    auto at = [&](Cell c) { return st.grids.puzzle(c.first, c.second); };
    std::vector<Cell> blanks;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x)
            if (blank(at({x, y}))) blanks.push_back({x, y});
    // Who depends on each blank: the blanks whose placement holds it.
    std::map<Cell, std::vector<Cell>> dependents;
    for (Cell b : blanks)
        for (Cell c : cellsof(codeof(at(b)), b.first, b.second, n))
            if (c != b && blank(at(c))) dependents[c].push_back(b);

    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            if (anchor.count({x, y}) || blank(at({x, y}))) continue;
            // The blanks that would depend on (x, y), directly or through others.
            std::set<Cell> reach;
            std::vector<Cell> todo;
            for (Cell b : blanks) {
                const auto cells = cellsof(codeof(at(b)), b.first, b.second, n);
                if (std::find(cells.begin(), cells.end(), Cell{x, y}) != cells.end()) todo.push_back(b);
            }
            while (!todo.empty()) {
                Cell b = todo.back();
                todo.pop_back();
                if (!reach.insert(b).second) continue;
                for (Cell d : dependents[b]) todo.push_back(d);
            }
            const bool mainl = s.inclmain == 1, all = s.incldiags != 0;
            const bool gate = (mainl && (x == y || x + y == n + 1)) || all;
            for (int code = 1; code <= 24; ++code) {
                if (code <= 2 && !mainl) continue;
                if (code >= 3 && !gate) continue;
                if (code == 3 && !(x + y == n + 1 || all)) continue;
                if (code == 4 && !(x == y || all)) continue;
                if (code >= 5 && !allowed(s, code, x, y)) continue;
                bool own = false, circle = false;
                for (Cell c : cellsof(code, x, y, n)) {
                    if (codeof(at(c)) == code) own = true;
                    if (reach.count(c)) circle = true;
                }
                if (!own && !circle)
                    return "(" + std::to_string(x) + ", " + std::to_string(y) + ") code " +
                           std::to_string(code);
            }
        }
    }
    return "";
}

// Everything a finished placement promises about its puzzle.
void checkpuzzle(const State& st, const std::string& where) {
    SCOPED_TRACE(where);
    const auto& s = st.settings;
    const auto& w = st.walkstate;
    const int n = s.sqrsize;
    int count = 0;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) {
            const double v = st.grids.puzzle(x, y);
            if (!blank(v)) {
                ASSERT_EQ(v, st.grids.square(x, y));
                continue;
            }
            ++count;
            const int code = codeof(v);
            ASSERT_NE(code, 0) << "blank without a code at " << x << "," << y;
            ASSERT_TRUE(allowed(s, code, x, y)) << "code " << code << " at " << x << "," << y;
        }
    EXPECT_EQ(st.practicestate.placecount, 1 + count);
    if (s.blanks == static_cast<int>(s.blanks)) {
        EXPECT_LE(count, s.blanks);
    }

    ASSERT_TRUE(allowed(s, w.anchorpattern, w.anchorx, w.anchory)) << "anchor code " << w.anchorpattern;
    std::set<Cell> anchor;
    for (Cell c : cellsof(w.anchorpattern, w.anchorx, w.anchory, n)) {
        anchor.insert(c);
        EXPECT_FALSE(blank(st.grids.puzzle(c.first, c.second)))
            << "anchor cell " << c.first << "," << c.second;
    }

    // One blank of its own code per row, column and broken diagonal at most.
    std::set<std::pair<int, int>> lines;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) {
            const int code = codeof(st.grids.puzzle(x, y));
            if (code < 1 || code > 4) continue;
            const int line = code == 1 ? y : code == 2 ? x : code == 3 ? (x + y) % n : ((x - y) % n + n) % n;
            EXPECT_TRUE(lines.insert({code, line}).second)
                << "line of code " << code << " through " << x << "," << y;
        }

    std::string why;
    EXPECT_TRUE(solvable(st, &why)) << why;
    if (count < s.blanks) {
        EXPECT_EQ(blankable(st, anchor), "") << "placement ended with a cell still blankable";
    }
}

struct Case {
    int n;
    int level;
    Config config;
};
// Readable names for the cases in test listings.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.config.name << " n " << c.n << " level " << c.level;
}

std::string casename(const testing::TestParamInfo<Case>& info) {
    return "n" + std::to_string(info.param.n) + "_" + info.param.config.name + "_level" +
           std::to_string(info.param.level);
}

class Puzzles : public testing::TestWithParam<Case> {};

TEST_P(Puzzles, KeepEveryRuleOfThePuzzle) {
    const Case& c = GetParam();
    const int seeds = c.n >= 29 ? 4 : c.n >= 11 ? 8 : 16;
    for (int seed = 1; seed <= seeds; ++seed) {
        Rig rig(c.n);
        apply(rig.st.settings, c.config);
        rig.st.settings.level = c.level;
        // Mostly the default 100; every third seed a count the rules can reach.
        rig.st.settings.blanks = seed % 3 == 0 ? c.n + 1 : 100;
        rig.forms.randomize(1000 * seed + c.n);
        formulasquare(rig.st, seed);
        rig.placement.placeblanks();
        checkpuzzle(rig.st, "seed " + std::to_string(seed));
        if (HasFatalFailure()) return;
    }
}

constexpr Config lines[] = {
    {"default", 1, 0, {0, 0, 0, 0}},
    {"alldiagonals", 1, 1, {0, 0, 0, 0}},
    {"diagonalsonly", 0, 1, {0, 0, 0, 0}},
};
constexpr Config crosses[] = {
    {"crossdiag1", 1, 0, {1, 0, 0, 0}},
    {"crossdiag2", 1, 0, {2, 0, 0, 0}},
    {"scatdiag1", 1, 0, {0, 1, 0, 0}},
    {"scatdiag2", 1, 0, {0, 2, 0, 0}},
    {"crossline1", 1, 0, {0, 0, 1, 0}},
    {"crossline2", 1, 0, {0, 0, 2, 0}},
    {"scatline1", 1, 0, {0, 0, 0, 1}},
    {"scatline2", 1, 0, {0, 0, 0, 2}},
    {"allcrosses1", 1, 0, {1, 1, 1, 1}},
    {"allcrosses2", 1, 0, {2, 2, 2, 2}},
    {"allcrosses2_alldiagonals", 1, 1, {2, 2, 2, 2}},
    {"allcrosses1_diagonalsonly", 0, 1, {1, 1, 1, 1}},
};

std::vector<Case> cases() {
    std::vector<Case> out;
    for (int level : {1, 3}) {
        for (int n : {5, 7, 11, 13, 29})
            for (const Config& c : lines) out.push_back({n, level, c});
        for (const Config& c : crosses) out.push_back({5, level, c});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Orders, Puzzles, testing::ValuesIn(cases()), casename);

// Squares as the practice run builds them, with every cross family at order 5.
TEST(BuiltSquares, KeepEveryRuleOfThePuzzle) {
    const Config configs[] = {lines[0], lines[1], crosses[9], crosses[10]};
    for (int n : {5, 7, 13}) {
        for (const Config& c : configs) {
            if (n != 5 && c.families[0] != 0) continue;
            for (int seed = 1; seed <= 6; ++seed) {
                Rig rig(n);
                apply(rig.st.settings, c);
                rig.st.settings.level = seed % 2 ? 3 : 1;
                rig.st.settings.startnum = -7;
                rig.st.settings.distance = 3;
                rig.forms.randomize(77 * seed + n);
                Construction(rig.st, rig.forms).buildsquare();
                rig.placement.placeblanks();
                checkpuzzle(rig.st, std::string(c.name) + " n " + std::to_string(n) + " seed " +
                                        std::to_string(seed));
                if (HasFatalFailure()) return;
            }
        }
    }
}

// The test squares themselves: every line, and at order 5 every cross at every
// base, sums to the magic total.
TEST(TestSquares, AreComplete) {
    for (int n : {5, 7, 29}) {
        for (unsigned seed = 1; seed <= 5; ++seed) {
            Rig rig(n);
            formulasquare(rig.st, seed);
            const double total = n + double(n) * (double(n) * n - 1) / 2;
            std::set<double> numbers;
            for (int y = 1; y <= n; ++y)
                for (int x = 1; x <= n; ++x) {
                    numbers.insert(rig.st.grids.square(x, y));
                    for (int code = 1; code <= (n == 5 ? 24 : 4); ++code) {
                        double sum = 0;
                        for (auto [a, b] : cellsof(code, x, y, n)) sum += rig.st.grids.square(a, b);
                        ASSERT_EQ(sum, total) << "n " << n << " code " << code << " at " << x << "," << y;
                    }
                }
            EXPECT_EQ(numbers.size(), size_t(n) * n);
        }
    }
}

TEST(Placeblanks, OneBlankAfterTheAnchor) {
    Rig rig(7);
    rig.st.settings.blanks = 1;
    formulasquare(rig.st, 3);
    rig.placement.placeblanks();
    EXPECT_EQ(rig.st.practicestate.placecount, 2);
    checkpuzzle(rig.st, "one blank");
}

// A count that is no whole number is never met: blanks go on until a scan
// finds no cell.
TEST(Placeblanks, FractionalCountEndsAtExhaustion) {
    Rig rig(5);
    rig.st.settings.blanks = 2.5;
    formulasquare(rig.st, 4);
    rig.placement.placeblanks();
    EXPECT_GT(rig.st.practicestate.placecount, 3);
    EXPECT_EQ(rig.placement.scanfound, 0);
    checkpuzzle(rig.st, "2.5 blanks");
}

// Every pass yields once, and the pass after n*n random tries is a scan: seen
// from inside the yields, trycount runs 0, 1, ..., n*n, 0, 1, ...
TEST(Placeblanks, OneYieldPerPassAndAScanAfterEveryNSquaredTries) {
    const int n = 5;
    int longest = 0;
    for (int seed = 1; seed <= 10; ++seed) {
        Rig rig(n);
        rig.forms.randomize(seed);
        formulasquare(rig.st, seed);
        std::vector<int> seen;
        rig.forms.onYield = [&] { seen.push_back(rig.st.practicestate.trycount); };
        rig.placement.placeblanks();
        for (size_t i = 0; i < seen.size(); ++i) ASSERT_EQ(seen[i], int(i % (n * n + 1))) << "yield " << i;
        // The default 100 is more than any order-5 puzzle holds: it ends at a scan.
        EXPECT_EQ(seen.size() % (n * n + 1), 0u);
        longest = std::max(longest, int(seen.size()));
        checkpuzzle(rig.st, "seed " + std::to_string(seed));
    }
    EXPECT_GT(longest, n * n + 1) << "some scan should have found a cell and random tries resumed";
}

// The stop request posted during a yield is obeyed at once: no further pass.
TEST(Placeblanks, StopRequestEndsThePlacement) {
    for (int stopat : {1, 2, 60, 150}) {
        Rig rig(13);
        formulasquare(rig.st, 2);
        rig.forms.onYield = [&] {
            if (rig.forms.yields == stopat) rig.st.practicestate.request = -1;
        };
        rig.placement.placeblanks();
        EXPECT_EQ(rig.forms.yields, stopat);
        EXPECT_EQ(rig.st.practicestate.request, -1);
        std::string why;
        EXPECT_TRUE(solvable(rig.st, &why)) << why;
    }
}

// A new-square request posted during the placement is replaced by the next
// random try; the placement itself goes on.
TEST(Placeblanks, NewSquareRequestIsOverwrittenByTheNextTry) {
    Rig rig(7);
    rig.st.settings.blanks = 10;
    formulasquare(rig.st, 5);
    rig.forms.onYield = [&] {
        if (rig.forms.yields == 3) rig.st.practicestate.request = -7;
    };
    rig.placement.placeblanks();
    EXPECT_EQ(rig.st.practicestate.request, 2);
    EXPECT_EQ(rig.st.practicestate.placecount, 11);
}

// Numbers of 1E+200 or more read as blanks without a code. The placement must
// still end, yielding once per pass, with placecount 1 + the blanks written.
TEST(Placeblanks, HugeNumbersNeverHang) {
    struct Huge {
        const char* name;
        double startnum, distance;
        int everyk;  // 0: the whole square from startnum; k: every k-th cell raised to 2E+200
    } cases[] = {
        {"every cell 1E+200", 1E+200, 1, 0},
        {"every cell 1E+201, a marker", 1E+201, 1, 0},
        {"every third cell huge", 1, 1, 3},
        {"every second cell huge", 1, 1, 2},
    };
    for (const Huge& h : cases) {
        for (int n : {5, 13}) {
            SCOPED_TRACE(std::string(h.name) + " n " + std::to_string(n));
            Rig rig(n);
            rig.st.settings.startnum = h.startnum;
            rig.st.settings.distance = h.distance;
            formulasquare(rig.st, 1);
            int raised = 0;
            for (int i = 0; h.everyk && i < n * n; ++i)
                if (i % h.everyk == 0) {
                    rig.st.grids.square(i % n + 1, i / n + 1) = 2E+200;
                    rig.puzzle(i % n + 1, i / n + 1) = 2E+200;
                    ++raised;
                }
            rig.forms.onYield = [&] {
                if (rig.forms.yields > 100000) rig.st.practicestate.request = -1;
            };
            rig.placement.placeblanks();
            ASSERT_LE(rig.forms.yields, 100000) << "the placement did not end by itself";
            int written = 0;
            for (int y = 1; y <= n; ++y)
                for (int x = 1; x <= n; ++x)
                    if (codeof(rig.puzzle(x, y)) != 0 && rig.puzzle(x, y) != rig.st.grids.square(x, y))
                        ++written;
            EXPECT_EQ(rig.st.practicestate.placecount, 1 + written);
            if (h.everyk == 0) {
                EXPECT_EQ(rig.forms.yields, n * n + 1) << "n*n tries, then the scan ends it";
            }
        }
    }
}

// The lists of the dependency check are sized for the order in force, also
// beyond the 10001 entries that serve the orders practice can reach.
TEST(Placeblanks, ListsFitTheOrder) {
    Rig rig(5);
    rig.st.settings.sqrsize = 101;
    rig.st.settings.incldiags = 1;
    rig.st.settings.blanks = 300;
    formulasquare(rig.st, 1);
    rig.placement.placeblanks();
    EXPECT_GE(rig.st.worklists.queuex.size(), size_t(101 * 101 + 1));
    EXPECT_GE(rig.st.worklists.queuecode.size(), size_t(101 * 101 + 1));
    EXPECT_EQ(rig.st.practicestate.placecount, 301);
    std::string why;
    EXPECT_TRUE(solvable(rig.st, &why)) << why;
}

}  // namespace
}  // namespace nl::test
