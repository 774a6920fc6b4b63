// The construction of a complete square: what every built square holds, the
// paths it is made from, and how a stop request ends it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "platform/nullforms.h"
#include "practice/complete_square_check.h"
#include "practice/construction.h"

namespace {

using nltest::holdsrunonce;
using nltest::linessum;
using nltest::magictotal;

// Counts the draws and notes when the generator is seeded again.
struct RecordingForms : nl::NullForms {
    int draws = 0;
    std::vector<int> reseedyields;  // yields made before each reseed
    double rnd() override {
        ++draws;
        return NullForms::rnd();
    }
    void randomize(uint64_t seed) override {
        reseedyields.push_back(yields);
        NullForms::randomize(seed);
    }
    void seed(uint64_t s) { NullForms::randomize(s); }
};

struct Runspec {
    double s, d, tol;
};

const std::vector<int> primes = {5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41, 43,
                                 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101};

void setup(nl::State& st, int n, double s = 1, double d = 1) {
    st.settings.sqrsize = n;
    st.settings.startnum = s;
    st.settings.distance = d;
    st.practicestate.request = 0;
}

// Cell start + i*D1 + k*D2 must hold p(i) + n*q(k) of the two paths, before
// renumbering; after it, s + (that - 1) * d.
void expectpathsproduct(const nl::State& st, int n, double s, double d) {
    const auto& b = st.buildstate;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < n; ++k) {
            const int x = (b.pathx[1 + i] - 1 + b.pathx[n + 1 + k] - b.pathx[n + 1] + 2 * n) % n + 1;
            const int y = (b.pathy[1 + i] - 1 + b.pathy[n + 1 + k] - b.pathy[n + 1] + 2 * n) % n + 1;
            const double v = b.valuelist[1 + i] + b.valuelist[n + 1 + k] - 1;
            ASSERT_EQ(st.grids.square(x, y), s + (v - 1) * d) << "n " << n << " i " << i << " k " << k;
        }
}

TEST(Construction, EveryPrimeGivesACompleteSquare) {
    const Runspec runs[] = {{1, 1, 0}, {-2.5, -0.75, 0}, {0.3, 0.1, 1e-9}, {1e6, 12345.5, 1e-3}};
    for (int n : primes)
        for (int seed = 1; seed <= 12; ++seed)
            for (const Runspec& r : runs) {
                SCOPED_TRACE(testing::Message()
                             << "n " << n << " seed " << seed << " s " << r.s << " d " << r.d);
                nl::State st;
                nl::NullForms forms;
                setup(st, n, r.s, r.d);
                forms.randomize(seed);
                nl::Construction(st, forms).buildsquare();

                ASSERT_TRUE(holdsrunonce(st.grids.square, n, r.s, r.d, r.tol));
                ASSERT_TRUE(linessum(st.grids.square, n, magictotal(n, r.s, r.d), r.tol * n));
                EXPECT_EQ(st.grids.square(st.walkstate.cellx, st.walkstate.celly), r.s);
                for (int y = 1; y <= n; ++y)
                    for (int x = 1; x <= n; ++x) ASSERT_EQ(st.grids.puzzle(x, y), st.grids.square(x, y));
                if (r.tol == 0) expectpathsproduct(st, n, r.s, r.d);
                EXPECT_EQ(st.practicestate.request, 0);
            }
}

TEST(Construction, OrderBeyondTheStartUpGridSize) {
    nl::State st;
    nl::NullForms forms;
    setup(st, 127);
    nl::Construction(st, forms).buildsquare();
    EXPECT_TRUE(holdsrunonce(st.grids.square, 127, 1, 1, 0));
    EXPECT_TRUE(linessum(st.grids.square, 127, magictotal(127, 1, 1), 0));
}

// The seed paths: a random order of 2..n along the first, n*q + 1 along the
// second, each path following its own knight move; and which pairs of moves occur.
TEST(Construction, DirectionCodes) {
    const int knight[5][2] = {{0, 0}, {1, 2}, {-1, 2}, {2, 1}, {-2, 1}};
    for (int n : {5, 7, 11, 13, 29}) {
        std::set<std::pair<int, int>> pairs;
        for (int seed = 1; seed <= 300; ++seed) {
            SCOPED_TRACE(testing::Message() << "n " << n << " seed " << seed);
            nl::State st;
            nl::NullForms forms;
            setup(st, n);
            forms.randomize(seed);
            nl::Construction(st, forms).buildsquare();
            const auto& b = st.buildstate;
            const int d1 = b.prevdirection, d2 = b.direction;
            pairs.insert({d1, d2});

            std::set<int> p, q;
            for (int i = 1; i < n; ++i) {
                for (auto [first, code] : {std::pair{1, d1}, std::pair{n + 1, d2}}) {
                    const int e = first + i;
                    ASSERT_EQ((b.pathx[e] - b.pathx[e - 1] - knight[code][0] + 2 * n) % n, 0);
                    ASSERT_EQ((b.pathy[e] - b.pathy[e - 1] - knight[code][1] + 2 * n) % n, 0);
                }
                p.insert(b.valuelist[1 + i]);
                ASSERT_EQ((b.valuelist[n + 1 + i] - 1) % n, 0);
                q.insert((b.valuelist[n + 1 + i] - 1) / n);
            }
            ASSERT_EQ(p.size(), size_t(n - 1));
            ASSERT_EQ(*p.begin(), 2);
            ASSERT_EQ(*p.rbegin(), n);
            ASSERT_EQ(q.size(), size_t(n - 1));
            ASSERT_EQ(*q.begin(), 1);
            ASSERT_EQ(*q.rbegin(), n - 1);
            EXPECT_EQ(b.valuelist[1], 1);
            EXPECT_EQ(b.valuelist[n + 1], 1);
            EXPECT_EQ(b.pathx[n + 1], b.pathx[1]);
            EXPECT_EQ(b.pathy[n + 1], b.pathy[1]);
        }
        std::set<std::pair<int, int>> expected;
        for (int a = 1; a <= 4; ++a)
            for (int c = 1; c <= 4; ++c)
                if (a != c && (n > 5 || (a <= 2 && c <= 2))) expected.insert({a, c});
        EXPECT_EQ(pairs, expected) << "n " << n;
    }
}

// Every 5 x 5 square: each of the twenty crosses, taken from any base cell,
// wrapped or not, sums to 65. A family's five placements put the base at the
// centre or at the end of one of the four arms.
TEST(Construction, FiveByFiveCrossesSumToTheTotal) {
    const int arms[4][4][2] = {
        {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}},  // X, arms of 1
        {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}},  // X, arms of 2
        {{-1, 0}, {0, -1}, {1, 0}, {0, 1}},    // plus, arms of 1
        {{-2, 0}, {0, -2}, {2, 0}, {0, 2}},    // plus, arms of 2
    };
    auto wrap = [](int v) { return (v % 5 + 5) % 5 + 1; };
    for (int seed = 1; seed <= 100; ++seed) {
        nl::State st;
        nl::NullForms forms;
        setup(st, 5);
        forms.randomize(seed);
        nl::Construction(st, forms).buildsquare();
        for (int family = 0; family < 4; ++family)
            for (int role = 0; role < 5; ++role)  // 0 centre, 1..4 end of arm role - 1
                for (int by = 1; by <= 5; ++by)
                    for (int bx = 1; bx <= 5; ++bx) {
                        const int cx = role == 0 ? bx : bx - arms[family][role - 1][0];
                        const int cy = role == 0 ? by : by - arms[family][role - 1][1];
                        double sum = st.grids.square(wrap(cx - 1), wrap(cy - 1));
                        for (const auto& a : arms[family])
                            sum += st.grids.square(wrap(cx - 1 + a[0]), wrap(cy - 1 + a[1]));
                        ASSERT_EQ(sum, 65) << "seed " << seed << " family " << family << " role " << role
                                           << " base (" << bx << ", " << by << ")";
                    }
    }
}

// A stop request seen after the k-th yield ends the construction there: no
// further yield or draw, the unfilled cells still empty, the puzzle untouched,
// the request left at -1 for the caller.
TEST(Construction, StopRequestEndsItAtOnce) {
    for (int n : {5, 13}) {
        const int seed = 7;
        RecordingForms probe;
        nl::State pst;
        setup(pst, n);
        probe.seed(seed);
        nl::Construction(pst, probe).buildsquare();
        const int total = probe.yields;
        const int seedyields = total - (n * n - n);
        // The completion's fresh seed comes after the last seed-path draw and
        // before its first yield; it draws nothing itself.
        ASSERT_EQ(probe.reseedyields, std::vector<int>{seedyields});

        for (int k : {1, seedyields / 2, seedyields, seedyields + 1, seedyields + n, total - 1, total}) {
            SCOPED_TRACE(testing::Message() << "n " << n << " stop after yield " << k << " of " << total);
            RecordingForms forms;
            nl::State st;
            setup(st, n);
            st.grids.puzzle.fill(7.5);
            forms.seed(seed);
            int drawsatstop = -1;
            forms.onYield = [&] {
                if (forms.yields == k) {
                    st.practicestate.request = -1;
                    drawsatstop = forms.draws;
                }
            };
            nl::Construction(st, forms).buildsquare();
            EXPECT_EQ(forms.yields, k);
            EXPECT_EQ(forms.draws, drawsatstop);
            EXPECT_EQ(st.practicestate.request, -1);
            EXPECT_EQ(forms.reseedyields.size(), k > seedyields ? 1u : 0u);
            int empty = 0;
            for (int y = 1; y <= n; ++y)
                for (int x = 1; x <= n; ++x) {
                    empty += st.grids.square(x, y) == nl::emptymark;
                    ASSERT_EQ(st.grids.puzzle(x, y), 7.5);
                }
            EXPECT_GT(empty, 0);
        }
    }
}

// Hand-laid paths whose second-path entry n + 2 holds a row's first value, with
// leftovers above 2n that would mislead a search running past the path.
TEST(Construction, RowStartIsFoundWithinTheSecondPath) {
    const int n = 5;
    const std::vector<std::vector<int>> qorders = {{0, 1, 2, 3, 4}, {0, 4, 2, 1, 3}};
    for (const auto& q : qorders) {
        nl::State st;
        nl::NullForms forms;
        setup(st, n);
        auto& b = st.buildstate;
        st.grids.square.fill(nl::emptymark);
        const int sx = 3, sy = 3;
        for (int i = 0; i < n; ++i) {
            // First path along (+1, +2), second along (-1, +2).
            b.pathx[1 + i] = (sx - 1 + i) % n + 1;
            b.pathy[1 + i] = (sy - 1 + 2 * i) % n + 1;
            b.valuelist[1 + i] = 1 + i;
            b.pathx[n + 1 + i] = (sx - 1 - i + n) % n + 1;
            b.pathy[n + 1 + i] = (sy - 1 + 2 * i) % n + 1;
            b.valuelist[n + 1 + i] = n * q[i] + 1;
            st.grids.square(b.pathx[1 + i], b.pathy[1 + i]) = b.valuelist[1 + i];
            st.grids.square(b.pathx[n + 1 + i], b.pathy[n + 1 + i]) = b.valuelist[n + 1 + i];
        }
        for (int e = 2 * n + 1; e <= 2 * n + 4; ++e) {
            b.valuelist[e] = n * (e - 2 * n) + 1;
            b.pathx[e] = 1;
            b.pathy[e] = 1;
        }
        nl::Construction(st, forms).completesquare();
        EXPECT_TRUE(holdsrunonce(st.grids.square, n, 1, 1, 0));
        EXPECT_TRUE(linessum(st.grids.square, n, 65, 0));
        expectpathsproduct(st, n, 1, 1);
    }
}

}  // namespace
