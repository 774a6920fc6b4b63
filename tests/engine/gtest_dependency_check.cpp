// The dependency check: verdicts and every register it leaves, on small
// puzzles with named blanks, and against the check done the slow way (full
// clearing, linear "already listed" scan) on many random puzzles.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "slow_check.h"

namespace nl {
namespace {

using test::Blank;
using test::coded;
using test::Puzzle;
using Listed = std::vector<std::vector<int>>;

struct CheckCase {
    const char* name;
    std::vector<Blank> blanks;
    int x, y, code;
    int ok;
    int patternafter;
    Listed listed;  // (x, y, code) of entries 1..queuelen
};

const CheckCase cases[] = {
    {"no blanks", {}, 3, 3, 1, 1, 1, {}},
    {"blank in the row whose row holds the candidate", {coded(4, 3, 1)}, 1, 3, 1, 0, 1, {{4, 3, 1}}},
    {"same blank, candidate's column is free", {coded(4, 3, 1)}, 1, 3, 2, 1, 2, {}},
    {"blank depends on the candidate, not the reverse", {coded(3, 1, 1)}, 1, 1, 2, 1, 2, {}},
    {"circle through a broken diagonal",
     {coded(1, 3, 1), coded(4, 3, 3)},
     1,
     1,
     2,
     0,
     3,
     {{1, 3, 1}, {4, 3, 3}}},
    {"same chain ending in a column",
     {coded(1, 3, 1), coded(4, 3, 2)},
     1,
     1,
     2,
     1,
     2,
     {{1, 3, 1}, {4, 3, 2}}},
    {"a blank met twice is listed once",
     {coded(1, 3, 1), coded(1, 4, 4), coded(5, 3, 2)},
     1,
     1,
     2,
     1,
     2,
     {{1, 3, 1}, {1, 4, 4}, {5, 3, 2}}},
    {"plus cross around a plus blank", {coded(2, 3, 15)}, 3, 3, 15, 0, 15, {{2, 3, 15}}},
    {"plus cross around an X blank", {coded(2, 3, 5)}, 3, 3, 15, 1, 5, {{2, 3, 5}}},
    {"candidate already a blank, plus blank",
     {coded(2, 3, 15), coded(3, 3, 5)},
     3,
     3,
     15,
     0,
     15,
     {{2, 3, 15}}},
    {"candidate already a blank, X blank", {coded(2, 3, 5), coded(3, 3, 5)}, 3, 3, 15, 1, 5, {{2, 3, 5}}},
    {"wrapped crosses reach the candidate", {coded(1, 1, 14)}, 4, 4, 10, 0, 14, {{1, 1, 14}}},
    // A blank without a code has no placement to follow: it is passed over and
    // does not cut the list short (the blank after it still finds the circle).
    {"blank without a code before a circle", {{2, 3, 2E+200}, coded(4, 3, 1)}, 1, 3, 1, 0, 1, {{4, 3, 1}}},
    // ... and a cross walk meeting one does not list it again and again.
    {"blank without a code in a cross", {{2, 3, 1E+250}}, 3, 3, 15, 1, 15, {}},
    {"marker off by its last bit", {{2, 3, std::nextafter(1E+214, 1E+300)}}, 3, 3, 15, 1, 15, {}},
};

TEST(DependencyCheck, VerdictsAndRegisters) {
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        Puzzle p(5, c.blanks);
        const Grid before = p.st.grids.puzzle;
        walkstate_t& w = p.st.walkstate;
        const worklists_t& q = p.st.worklists;
        p.candidate(c.x, c.y);
        w.pattern = c.code;
        w.walkstep = 3;
        w.patternok = 7;
        p.engine.makeblanks();

        EXPECT_EQ(w.patternok, c.ok);
        EXPECT_EQ(w.pattern, c.patternafter);
        EXPECT_EQ(p.listed(), c.listed);
        EXPECT_EQ(q.queuecode[q.queuelen + 1], -1);
        EXPECT_EQ(q.queuex[q.queuelen + 1], -1);
        if (c.ok) {
            EXPECT_EQ(q.queuehead, q.queuelen + 1);
        }
        EXPECT_EQ(q.checkstage, 26);
        EXPECT_EQ(q.origx, c.x);
        EXPECT_EQ(q.origy, c.y);
        // Back on the candidate whatever the verdict, and the puzzle untouched.
        EXPECT_EQ(w.cellx, c.x);
        EXPECT_EQ(w.celly, c.y);
        EXPECT_EQ(w.walkx, c.x);
        EXPECT_EQ(w.walky, c.y);
        EXPECT_EQ(w.walkstep, 0);
        for (int y = 1; y <= 5; ++y)
            for (int x = 1; x <= 5; ++x) EXPECT_EQ(p.st.grids.puzzle(x, y), before(x, y));
    }
}

TEST(DependencyCheck, QueueScanAndHeadAsTheWalkLeavesThem) {
    // (5, 3) is met a second time on the diagonal of (1, 4), found at index 3.
    Puzzle p(5, {coded(1, 3, 1), coded(1, 4, 4), coded(5, 3, 2)});
    p.candidate(1, 1);
    p.st.walkstate.pattern = 2;
    p.engine.makeblanks();
    EXPECT_EQ(p.st.worklists.queuescan, 3);
    EXPECT_EQ(p.st.worklists.queuehead, 4);

    // Without blanks nothing is scanned: queuescan keeps what it held.
    Puzzle empty;
    empty.st.worklists.queuescan = 42;
    empty.candidate(3, 3);
    empty.st.walkstate.pattern = 1;
    empty.engine.makeblanks();
    EXPECT_EQ(empty.st.worklists.queuescan, 42);
    EXPECT_EQ(empty.st.worklists.queuehead, 1);
    EXPECT_EQ(empty.st.worklists.queuelen, 0);
}

TEST(DependencyCheck, NextCheckLeavesNothingOfTheLastOne) {
    Puzzle p(5, {coded(1, 3, 1), coded(1, 4, 4), coded(5, 3, 2)});
    const worklists_t& q = p.st.worklists;
    p.candidate(1, 1);
    p.st.walkstate.pattern = 2;
    p.engine.makeblanks();
    ASSERT_EQ(q.queuelen, 3);
    p.candidate(2, 2);
    p.st.walkstate.pattern = 1;
    p.engine.makeblanks();
    EXPECT_EQ(q.queuelen, 0);
    for (int i = 1; i <= 25; ++i) {
        EXPECT_EQ(q.queuex[i], -1) << i;
        EXPECT_EQ(q.queuey[i], -1) << i;
        EXPECT_EQ(q.queuecode[i], -1) << i;
    }
}

// A smaller order in between clears only its own n*n entries; what the
// larger order's check listed above them must be gone once it is back.
TEST(DependencyCheck, ListsReadClearedAfterASmallerOrder) {
    Puzzle p(29);
    const worklists_t& q = p.st.worklists;
    walkstate_t& w = p.st.walkstate;
    auto check = [&](int n, int x, int y, int code) {
        p.st.settings.sqrsize = n;
        p.candidate(x, y);
        w.pattern = code;
        p.engine.makeblanks();
    };
    for (int y = 2; y <= 29; ++y) p.st.grids.puzzle(1, y) = blankmarker(1);
    check(29, 1, 1, 2);
    ASSERT_EQ(q.queuelen, 28);
    check(5, 3, 3, 2);
    for (int y = 2; y <= 29; ++y) p.st.grids.puzzle(1, y) = y;
    check(29, 3, 3, 1);
    EXPECT_EQ(w.patternok, 1);
    for (int i = 1; i <= 29 * 29; ++i) {
        EXPECT_EQ(q.queuex[i], -1) << i;
        EXPECT_EQ(q.queuey[i], -1) << i;
        EXPECT_EQ(q.queuecode[i], -1) << i;
    }
}

// An order whose n*n + 1 entries pass the lists' initial 10001, checked
// without the state having been fitted for it.
TEST(DependencyCheck, ListsGrowForLargeOrders) {
    const int n = 101;
    State st;
    st.settings.sqrsize = n;
    st.grids.puzzle.fit(n + 2);
    Engine engine(st);
    // Every cell but the candidate a blank of code 1: the candidate's column
    // lists its 100 blanks, their rows the other 10000.
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) st.grids.puzzle(x, y) = blankmarker(1);
    st.grids.puzzle(1, 1) = 5;
    st.walkstate.cellx = st.walkstate.celly = 1;
    st.walkstate.pattern = 2;
    engine.makeblanks();
    EXPECT_EQ(st.walkstate.patternok, 1);
    EXPECT_EQ(st.worklists.queuelen, n * (n - 1));
    ASSERT_GE(st.worklists.queuecode.size(), static_cast<size_t>(n * n + 1));
    EXPECT_EQ(st.worklists.queuecode[n * (n - 1) + 1], -1);
    EXPECT_EQ(st.worklists.checkstage, n * n + 1);
}

TEST(DependencyCheck, SameRegistersAsTheSlowWayOnRandomPuzzles) {
    std::mt19937 rng(20240611);
    for (int n : {5, 7, 11}) {
        const int maxcode = n == 5 ? 24 : 4;  // crosses belong to order 5
        for (int trial = 0; trial < 300; ++trial) {
            Puzzle fast(n);
            Puzzle slow(n);
            const int blanks = static_cast<int>(rng() % (n * n / 2 + 1));
            for (int b = 0; b < blanks; ++b) {
                const int x = 1 + rng() % n, y = 1 + rng() % n;
                const double v = blankmarker(1 + static_cast<int>(rng() % maxcode));
                fast.st.grids.puzzle(x, y) = slow.st.grids.puzzle(x, y) = v;
            }
            // Leftovers of an earlier check must not matter either.
            for (int i = 1; i <= n * n; ++i)
                fast.st.worklists.queuecode[i] = slow.st.worklists.queuecode[i] = 3;
            fast.st.worklists.queuescan = slow.st.worklists.queuescan = 9;
            const int cx = 1 + rng() % n, cy = 1 + rng() % n, code = 1 + rng() % maxcode;
            for (Puzzle* p : {&fast, &slow}) {
                p->candidate(cx, cy);
                p->st.walkstate.pattern = code;
            }
            fast.engine.makeblanks();
            test::SlowCheck{slow.st}.run();

            SCOPED_TRACE("n " + std::to_string(n) + " trial " + std::to_string(trial));
            const walkstate_t &a = fast.st.walkstate, &b = slow.st.walkstate;
            const worklists_t &qa = fast.st.worklists, &qb = slow.st.worklists;
            ASSERT_EQ(a.patternok, b.patternok);
            EXPECT_EQ(a.pattern, b.pattern);
            EXPECT_EQ(qa.queuelen, qb.queuelen);
            EXPECT_EQ(qa.queuehead, qb.queuehead);
            EXPECT_EQ(qa.queuescan, qb.queuescan);
            EXPECT_EQ(qa.checkstage, qb.checkstage);
            EXPECT_EQ(fast.listed(), slow.listed());
            EXPECT_EQ(qa.queuecode[qa.queuelen + 1], qb.queuecode[qb.queuelen + 1]);
            EXPECT_EQ(a.cellx, b.cellx);
            EXPECT_EQ(a.celly, b.celly);
            EXPECT_EQ(a.walkx, b.walkx);
            EXPECT_EQ(a.walky, b.walky);
            EXPECT_EQ(a.walkstep, b.walkstep);
        }
    }
}

}  // namespace
}  // namespace nl
