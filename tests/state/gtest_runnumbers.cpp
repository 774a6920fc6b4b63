// The numbers of a run are the decimals the user typed, whatever the doubles
// of (k - 1)·d + s come to, and the cells are as wide as those decimals need.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "decimal_text.h"
#include "state/numtext.h"
#include "state/runnumbers.h"
#include "state/state.h"
#include "state/totals.h"

namespace {

// A run written in whole units of its last decimal place: number k is
// (start + (k - 1)·step)·10^-places.
struct DecimalRun {
    const char *s, *d;  // as typed
    long long start, step;
    int places;
    int n, cellchars, cellwidth;
};

void PrintTo(const DecimalRun& c, std::ostream* os) { *os << c.s << " by " << c.d << ", n=" << c.n; }

class CrossingZero : public ::testing::TestWithParam<DecimalRun> {};

TEST_P(CrossingZero, NumbersAreTheDecimalsMeantAndCellsFitThem) {
    const DecimalRun& c = GetParam();
    nl::State st;
    st.layout.pagewidth = 753;
    st.layout.pageheight = 530;
    st.settings.sqrsize = c.n;
    st.settings.startnum = std::strtod(c.s, nullptr);
    st.settings.distance = std::strtod(c.d, nullptr);
    const nl::RunNumbers run(st.settings);
    for (int k = 1; k <= c.n * c.n; ++k) {
        const std::string meant = nltest::decimaltext(c.start + (k - 1) * c.step, c.places);
        const double v = run.number(k);
        ASSERT_EQ(nl::numtext(v), meant) << "number " << k;
        // The nearest double of the decimal, not merely one that prints as it.
        ASSERT_EQ(v, std::strtod(meant.c_str(), nullptr)) << "number " << k;
        ASSERT_EQ(nl::runnumber(st.settings, k), v);
    }
    nl::Totals totals(st);
    totals.showtotals();
    totals.fitlayout();
    EXPECT_EQ(st.layout.cellchars, c.cellchars);
    EXPECT_EQ(st.layout.cellwidth, c.cellwidth);
    EXPECT_EQ(st.layout.fits, c.n * c.cellwidth + 8 <= 753 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CrossingZero,
    ::testing::Values(
        // -.3 .. 2.1: "-.3" beside "1.1", one more for the sign
        DecimalRun{"-.3", ".1", -3, 1, 1, 5, 4, 32}, DecimalRun{"-.3", ".1", -3, 1, 1, 29, 5, 40},
        DecimalRun{"-.7", ".1", -7, 1, 1, 5, 4, 32}, DecimalRun{"-.7", ".1", -7, 1, 1, 29, 5, 40},
        // -2.3 .. .1: the positive numbers are the shorter
        DecimalRun{"-2.3", ".1", -23, 1, 1, 5, 4, 32}, DecimalRun{"-2.3", ".1", -23, 1, 1, 29, 5, 40},
        // -5 .. 2.2 passes -.5, not -.500000000000001; at 29 up to 246.7
        DecimalRun{"-5", ".3", -50, 3, 1, 5, 4, 32}, DecimalRun{"-5", ".3", -50, 3, 1, 29, 6, 48},
        DecimalRun{".3", "-.1", 3, -1, 1, 5, 4, 32}, DecimalRun{".3", "-.1", 3, -1, 1, 29, 5, 40},
        // whole numbers, the control
        DecimalRun{"-12", "1", -12, 1, 0, 5, 3, 24}, DecimalRun{"-12", "1", -12, 1, 0, 29, 4, 32}));

// Runs far from the tenths: exponent forms, huge numbers, and places that
// 15 significant digits of the run's largest number cannot hold.
TEST(RunNumbers, ExponentFormsAreTheDecimalsMeant) {
    const nl::RunNumbers tiny(1E-05, 1E-05, 25);
    const nl::RunNumbers huge(1E+20, 1E+20, 25);
    const nl::RunNumbers mixed(-1.5E-07, 1E-08, 25);
    const nl::RunNumbers vast(-1E+199, 1E+198, 25);
    const nl::RunNumbers faint(-3E-30, 1E-30, 25);
    for (int k = 1; k <= 25; ++k) {
        const std::string t = std::to_string(k);
        EXPECT_EQ(tiny.number(k), std::strtod((t + "E-05").c_str(), nullptr)) << k;
        EXPECT_EQ(huge.number(k), std::strtod((t + "E+20").c_str(), nullptr)) << k;
        EXPECT_EQ(mixed.number(k), std::strtod((std::to_string(k - 16) + "E-08").c_str(), nullptr)) << k;
        EXPECT_EQ(vast.number(k), std::strtod((std::to_string(k - 11) + "E+198").c_str(), nullptr)) << k;
        EXPECT_EQ(faint.number(k), std::strtod((std::to_string(k - 4) + "E-30").c_str(), nullptr)) << k;
    }
    EXPECT_EQ(nl::numtext(mixed.number(16)), "0");
}

// A whole distance with trailing zeros beside a start in exponent form: the
// zeros are places too, so the run is still the decimals meant (number 10166
// was -9.08975000000102E+15, and the residue widened every cell of the run).
TEST(RunNumbers, TrailingZerosOfWholeNumbersArePlaces) {
    const double s = -9.257715E+18, d = 909850000000000;
    const nl::RunNumbers run(s, d, 101 * 101);
    // In units of 10^10: -925771500 + (k - 1)·90985.
    for (int k = 1; k <= 101 * 101; ++k) {
        const long long units = -925771500LL + (k - 1) * 90985LL;
        EXPECT_EQ(run.number(k), std::strtod((std::to_string(units) + "E+10").c_str(), nullptr)) << k;
    }
    EXPECT_EQ(nl::numtext(run.number(10166)), "-9.08975E+15");
    nl::State st;
    st.settings.sqrsize = 101;
    st.settings.startnum = s;
    st.settings.distance = d;
    nl::Totals(st).fitcheck();
    EXPECT_LT(st.layout.cellchars, 21);
}

// s + (k - 1)·d, n·s + d·n(n² - 1)/2 and the last number worked exactly on
// the typed decimals by the tests' own digit arithmetic; the run must give
// their nearest doubles, every one of them rounded once.
struct ExactRun {
    int n;
    const char *s, *d;
};

void PrintTo(const ExactRun& c, std::ostream* os) { *os << c.s << " by " << c.d << ", n=" << c.n; }

class ExactDecimals : public ::testing::TestWithParam<ExactRun> {};

TEST_P(ExactDecimals, NumbersTotalAndLastAreTheExactDecimalsRoundedOnce) {
    const ExactRun& c = GetParam();
    nl::State st;
    st.settings.sqrsize = c.n;
    st.settings.startnum = std::strtod(c.s, nullptr);
    st.settings.distance = std::strtod(c.d, nullptr);
    const nltest::Decimal s = nltest::decimal(c.s), d = nltest::decimal(c.d);
    const nl::RunNumbers run(st.settings);
    nltest::Decimal meant = s;
    for (int k = 1; k <= c.n * c.n; ++k, meant = meant + d)
        ASSERT_EQ(run.number(k), nltest::nearest(meant))
            << "number " << k << " is " << nltest::readable(meant);
    const long long n = c.n;
    const nltest::Decimal last = s + d * (n * n - 1), total = s * n + d * (n * (n * n - 1) / 2);
    EXPECT_EQ(run.last(), nltest::nearest(last)) << nltest::readable(last);
    EXPECT_EQ(run.total(c.n), nltest::nearest(total)) << nltest::readable(total);
    nl::Totals(st).showtotals();
    EXPECT_EQ(st.textvalues.magictotal, nl::numtext(nltest::nearest(total)));
}

INSTANTIATE_TEST_SUITE_P(Runs, ExactDecimals,
                         ::testing::Values(
                             // tiny: exponent forms far below 1, subnormals too
                             ExactRun{5, "1E-23", "1E-23"}, ExactRun{13, "-7.2E-17", "-.0568"},
                             ExactRun{61, "-.04", "-1E-16"}, ExactRun{61, "-2.5E-30", "3E-31"},
                             ExactRun{101, "1E-23", "-3.7E-25"}, ExactRun{13, "1E-320", "1E-321"},
                             ExactRun{5, "3E-300", "-7E-302"},
                             // huge, up to numbers past the largest double
                             ExactRun{5, "1.5E+300", "-1E+299"}, ExactRun{61, "-9E+199", "3E+196"},
                             ExactRun{101, "1.23456789E+250", "-1E+240"}, ExactRun{13, "1E+308", "1E+307"},
                             ExactRun{5, "1E+199", "1"},
                             // whole units of 10^10 and more: places below 0
                             ExactRun{11, "-6E+17", "1E+16"}, ExactRun{5, "1.25E17", "-1E16"},
                             ExactRun{13, "-5E+17", "1E+14"}, ExactRun{101, "7E+20", "-3E+18"},
                             ExactRun{61, "123E+9", "-4E+7"},
                             // units past 2^53, where halves between two doubles go to the even one
                             ExactRun{61, "9.00719925474099E+15", "1"}, ExactRun{13, "1.5E+16", "3.3"},
                             ExactRun{101, "4.5E+15", ".5"}, ExactRun{101, "7", "1.23456789012345E+12"},
                             ExactRun{5, ".12345678", "1E+08"},
                             // tiny beside huge: units past 128 bits
                             ExactRun{5, "1E+20", "1E-20"}, ExactRun{13, "1E-23", "1E+20"},
                             ExactRun{101, "-1E+200", "2.5E-180"}, ExactRun{61, "0", "1E+300"}));

// What the labels show for runs whose totals came out wrong: the exact
// decimal where its text is short enough, "{very large!}" where it is not.
TEST(RunNumbers, LabelsShowTheExactTotals) {
    struct Labels {
        int n;
        double s, d;
        const char *total, *last;
    };
    const std::string large = " is {very large!}";
    for (const Labels& c : {Labels{5, 1E-23, 1E-23, " = 6.5E-22", " equals: 2.5E-22"},
                            Labels{11, -6E+17, 1E+16, " = 0", " equals: 6E+17"},
                            // -1.15E+17 is 9 characters
                            Labels{5, 1.25E17, -1E16, " = 2.5E+16", " is {very large!}"},
                            // -2.440000000011346 and -.040000000000372
                            Labels{61, -.04, -1E-16, " is {very large!}", " is {very large!}"},
                            Labels{13, -7.2E-17, -.0568, " = -62.0256", " equals: -9.5424"}}) {
        nl::State st;
        st.settings.sqrsize = c.n;
        st.settings.startnum = c.s;
        st.settings.distance = c.d;
        nl::Totals(st).showtotals();
        EXPECT_EQ(st.textvalues.totalcaption, std::string("Magic Total") + c.total) << c.s << " by " << c.d;
        EXPECT_EQ(st.textvalues.lastcaption, std::string("Last number") + c.last) << c.s << " by " << c.d;
    }
}

// A start or distance that no box holds (a third) is the decimal numtext
// shows of it, as every number of the run is.
TEST(RunNumbers, ComputedValuesAreTheDecimalsTheyShow) {
    const double third = 1.0 / 3;
    const nl::RunNumbers up(third, 1, 25), by(1, third, 25);
    const nltest::Decimal shown = nltest::decimal(nl::numtext(third)), one = nltest::decimal("1");
    for (int k = 1; k <= 25; ++k) {
        EXPECT_EQ(up.number(k), nltest::nearest(shown + one * (k - 1))) << k;
        EXPECT_EQ(by.number(k), nltest::nearest(one + shown * (k - 1))) << k;
    }
}

TEST(RunNumbers, ComputedStartIsTheDecimalItShows) {
    // A random start adds a whole number to the typed one: -.3 + 17.
    const nl::RunNumbers run(-0.3 + 17, 0.1, 25);
    EXPECT_EQ(run.number(1), 16.7);
    EXPECT_EQ(run.last(), 19.1);
    EXPECT_EQ(nl::numtext(run.number(4)), "17");
}

TEST(RunNumbers, RunsThatCannotBeHeldStayOutOfRange) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(nl::RunNumbers(1E+308, 1E+308, 25).last(), inf);
    EXPECT_EQ(nl::RunNumbers(inf, 1, 25).number(3), inf);
    EXPECT_TRUE(std::isnan(nl::RunNumbers(inf, -inf, 25).number(3)));
    EXPECT_EQ(nl::RunNumbers(0, 0, 25).number(7), 0);
}

}  // namespace
