// The batch path generator: the seed paths by themselves, handed over to the
// completion, and its stop request.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "batch/pathgen.h"
#include "platform/nullforms.h"
#include "practice/complete_square_check.h"
#include "practice/construction.h"

namespace {

struct CountingForms : nl::NullForms {
    // Counts the calls to rnd that reach the generator; passing them on to NullForms keeps the
    // seeded sequence unchanged.
    int draws = 0;
    double rnd() override {
        ++draws;
        return NullForms::rnd();
    }
};

// Clears the stop request too, since -1 there ends the path generator early.
void setup(nl::State& st, int n, double s, double d) {
    st.settings.sqrsize = n;
    st.settings.startnum = s;
    st.settings.distance = d;
    st.practicestate.request = 0;
}

// Coordinates run from 1 to n. A cell counts as filled when it differs from emptymark, so a stored
// 0 or negative number counts too.
int filledcells(const nl::State& st, int n) {
    int filled = 0;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) filled += st.grids.square(x, y) != nl::emptymark;
    return filled;
}

// Prepared as buildsquare prepares, mainsub2 then completesquare gives the very
// square buildsquare gives from the same seed, and hands over the counters and
// cursor that the completion starts from.
TEST(PathGenerator, ThenCompletionGivesTheCompleteSquare) {
    for (int n : {5, 7, 11, 29, 101})
        for (int seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(testing::Message() << "n " << n << " seed " << seed);
            // Multiples of 2.5 are exact in a double, so the checks below can use a tolerance of
            // 0. For n = 5 the run goes from -4 to -4 + 24 * 2.5 = 56, and each line sums to 130.
            const double s = -4, d = 2.5;
            nl::State st;
            nl::NullForms forms;
            setup(st, n, s, d);
            forms.randomize(seed);
            nl::Construction construction(st, forms);
            construction.startsquare();
            nl::PathGenerator(st, forms).mainsub2();

            // References, not copies: the check of the start cell after completesquare reads the
            // cursor as the completion left it.
            const auto& b = st.buildstate;
            const auto& w = st.walkstate;
            EXPECT_EQ(b.pathstep, n + 1);
            EXPECT_EQ(b.scanindex, 1);
            EXPECT_EQ(std::pair(w.walkx, w.walky), std::pair(b.pathx[n + 1], b.pathy[n + 1]));
            EXPECT_EQ(std::pair(w.cellx, w.celly), std::pair(b.pathx[1], b.pathy[1]));
            // For n = 5 that is 9 of 25 cells; the completion fills the other 16.
            EXPECT_EQ(filledcells(st, n), 2 * n - 1);

            construction.completesquare();
            ASSERT_TRUE(nltest::holdsrunonce(st.grids.square, n, s, d, 0));
            ASSERT_TRUE(nltest::linessum(st.grids.square, n, nltest::magictotal(n, s, d), 0));
            EXPECT_EQ(st.grids.square(w.cellx, w.celly), s);

            // A state and a random source of its own, seeded alike: one draw more or less on
            // either side would shift the sequence and give another square.
            nl::State ref;
            nl::NullForms refforms;
            setup(ref, n, s, d);
            refforms.randomize(seed);
            nl::Construction(ref, refforms).buildsquare();
            for (int y = 1; y <= n; ++y)
                for (int x = 1; x <= n; ++x) ASSERT_EQ(st.grids.square(x, y), ref.grids.square(x, y));
        }
}

TEST(PathGenerator, FiveByFiveUsesCodesOneAndTwoInEitherOrder) {
    std::set<std::pair<int, int>> pairs;
    for (int seed = 1; seed <= 100; ++seed) {
        nl::State st;
        nl::NullForms forms;
        setup(st, 5, 1, 1);
        forms.randomize(seed);
        nl::Construction(st, forms).startsquare();
        nl::PathGenerator(st, forms).mainsub2();
        pairs.insert({st.buildstate.prevdirection, st.buildstate.direction});
    }
    // Comparing the whole set also fails when 100 seeds show just one order, or when both codes
    // are equal.
    EXPECT_EQ(pairs, (std::set<std::pair<int, int>>{{1, 2}, {2, 1}}));
}

// A stop request posted in any yield: no draw after it, request still -1,
// the paths left part-way at the pathstep of that moment.
TEST(PathGenerator, StopRequestDuringTheDraws) {
    const int n = 7, seed = 3;
    // An unstopped run with the same seed counts the yields, so that k can name a moment in the
    // runs below.
    CountingForms probe;
    nl::State pst;
    setup(pst, n, 1, 1);
    probe.randomize(seed);
    nl::Construction(pst, probe).startsquare();
    nl::PathGenerator(pst, probe).mainsub2();
    const int total = probe.yields;
    // At least 12 for n = 7, so the stops at yields 6 and 7 fall inside the run.
    ASSERT_GE(total, 2 * (n - 1));

    for (int k : {1, n - 1, n, total / 2, total}) {
        SCOPED_TRACE(testing::Message() << "stop after yield " << k << " of " << total);
        CountingForms forms;
        nl::State st;
        setup(st, n, 1, 1);
        forms.randomize(seed);
        nl::Construction(st, forms).startsquare();
        // No real count is -1, so a hook that never fires fails the comparisons.
        int drawsatstop = -1, stepatstop = -1;
        forms.onYield = [&] {
            if (forms.yields == k) {
                st.practicestate.request = -1;
                drawsatstop = forms.draws;
                stepatstop = st.buildstate.pathstep;
            }
        };
        nl::PathGenerator(st, forms).mainsub2();
        EXPECT_EQ(forms.yields, k);
        EXPECT_EQ(forms.draws, drawsatstop);
        EXPECT_EQ(st.practicestate.request, -1);
        EXPECT_EQ(st.buildstate.pathstep, stepatstop);
        EXPECT_LE(st.buildstate.pathstep, 2 * n);
        // Holds for k = total as well: even at the last yield fewer than 13 cells are filled.
        EXPECT_LT(filledcells(st, n), 2 * n - 1);
    }
}

}  // namespace
