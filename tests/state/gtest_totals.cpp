#include <gtest/gtest.h>

#include <limits>

#include "state/numtext.h"
#include "state/state.h"
#include "state/totals.h"

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const std::string kTotalLarge = "Magic Total is {very large!}";
const std::string kLastLarge = "Last number is {very large!}";

class TotalsTest : public ::testing::Test {
protected:
    TotalsTest() {
        st.layout.pagewidth = 753;
        st.layout.pageheight = 530;
        st.layout.originx = 8;
        st.layout.originy = 8;
    }
    void run(int n, double s, double d) {
        st.settings.sqrsize = n;
        st.settings.startnum = s;
        st.settings.distance = d;
        totals.showtotals();
        totals.fitcheck();
    }
    nl::State st;
    nl::Totals totals{st};
};

struct RunCase {
    int n;
    double s, d;
    std::string total, last;  // the two captions
    int cellchars, cellwidth, fits;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << "n=" << c.n << " s=" << c.s << " d=" << c.d; }

class TotalsTable : public TotalsTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(TotalsTable, CaptionsAndFit) {
    const RunCase& c = GetParam();
    run(c.n, c.s, c.d);
    EXPECT_EQ(st.textvalues.totalcaption, c.total);
    EXPECT_EQ(st.textvalues.lastcaption, c.last);
    EXPECT_EQ(st.layout.cellchars, c.cellchars);
    EXPECT_EQ(st.layout.cellwidth, c.cellwidth);
    EXPECT_EQ(st.layout.fits, c.fits);
}

std::string T(const char* t) { return std::string("Magic Total = ") + t; }
std::string L(const char* t) { return std::string("Last number equals: ") + t; }

INSTANTIATE_TEST_SUITE_P(
    Runs, TotalsTable,
    ::testing::Values(
        // start-up values and the small orders
        RunCase{5, 1, 1, T("65"), L("25"), 2, 24, 1}, RunCase{7, 1, 1, T("175"), L("49"), 2, 24, 1},
        RunCase{11, 1, 1, T("671"), L("121"), 3, 24, 1},
        // typed starting numbers and distances
        RunCase{5, 10, 1, T("110"), L("34"), 2, 24, 1}, RunCase{5, 0, 1, T("60"), L("24"), 2, 24, 1},
        RunCase{5, 1, -2, T("-115"), L("-47"), 3, 24, 1},
        // every number is measured, not only the ends: 1.25 lies between .5 and 6.5
        RunCase{5, 0.5, 0.25, T("17.5"), L("6.5"), 4, 32, 1},
        RunCase{5, 1, 0.5, T("35"), L("13"), 4, 32, 1},   // 12.5
        RunCase{5, 0, 0.1, T("6"), L("2.4"), 3, 24, 1},   // 12 x .1 is 1.2000000000000002, shown 1.2
        RunCase{5, -1, 0.25, T("10"), L("5"), 5, 40, 1},  // -.75 and 4.75, one more for the sign
        // a decimal run's total has its places and no more: 7 x -2.3 + 16.8
        RunCase{7, -2.3, 0.1, T(".7"), L("2.5"), 4, 32, 1},
        RunCase{13, -7.7, 0.1, T("9.1"), L("9.1"), 4, 32, 1},
        RunCase{11, 1, 0.5, T("341"), L("61"), 4, 32, 1}, RunCase{29, 1, 0.5, T("6119"), L("421"), 5, 40, 0},
        // a typed order too tall for the page is measured by its ends alone
        RunCase{31, 1, 0.5, T("7471"), L("481"), 3, 24, 0},
        // the length limits of the two labels
        RunCase{5, 1, 1e9, T("60000000005"), kLastLarge, 11, 88, 1},
        RunCase{5, 1, 1e10, kTotalLarge, kLastLarge, 12, 96, 1},
        RunCase{5, 1e6, 1, T("5000060"), L("1000024"), 7, 56, 1},
        RunCase{5, 1e7, 1, T("50000060"), kLastLarge, 8, 64, 1},
        RunCase{5, 2e14 - 12, 1, T("1E+15"), kLastLarge, 15, 120, 1},
        RunCase{5, -999975, -1, T("-4999935"), L("-999999"), 7, 56, 1},
        RunCase{5, -999976, -1, T("-4999940"), kLastLarge, 8, 64, 1},
        // the page limits
        RunCase{29, 1, 1, T("12209"), L("841"), 3, 24, 1}, RunCase{29, 1, 2, T("24389"), L("1681"), 4, 32, 0},
        RunCase{31, 1, 1, T("14911"), L("961"), 3, 24, 0},
        RunCase{13, 9999999, -1, T("129998895"), L("9999831"), 7, 56, 1},
        RunCase{13, 9999999, 1, T("130001079"), kLastLarge, 8, 64, 0},
        // the sign allowance
        RunCase{5, -9, 1, T("15"), L("15"), 3, 24, 1}, RunCase{5, -10, 1, T("10"), L("14"), 3, 24, 1},
        RunCase{5, -99, 1, T("-435"), L("-75"), 3, 24, 1},
        RunCase{5, -999, 100, T("1005"), L("1401"), 5, 40, 1},
        RunCase{5, -1000, 100, T("1000"), L("1400"), 5, 40, 1},
        RunCase{5, -24, 1, T("-60"), L("0"), 3, 24, 1},
        // a subnormal start is as wide as the digits it holds, 1E-310
        RunCase{5, 1e-310, 1, T("60"), L("24"), 6, 48, 1},
        // runs whose numbers cannot be held or shown are too big, whatever their texts
        RunCase{5, 1e199, 1, T("5E+199"), L("1E+199"), 6, 48, 1},
        // only numbers that reach a cell count: the total 1.1E+200 is never stored
        RunCase{11, 1e199, 1, T("1.1E+200"), L("1E+199"), 6, 48, 1},
        RunCase{5, 1e200, 1, kTotalLarge, kLastLarge, 6, 48, 0},
        RunCase{5, -1e200, 1, kTotalLarge, kLastLarge, 7, 56, 0},
        RunCase{5, 1, -1e199, kTotalLarge, kLastLarge, 9, 72, 0},
        RunCase{5, 1e308, 1, kTotalLarge, kLastLarge, 6, 48, 0},
        RunCase{5, 1, 1e308, kTotalLarge, kLastLarge, 12, 96, 0},
        RunCase{5, 1e308, -1e308, kTotalLarge, kLastLarge, 13, 104, 0},
        RunCase{5, kInf, 1, kTotalLarge, kLastLarge, 12, 96, 0},
        RunCase{5, -kInf, 1, kTotalLarge, kLastLarge, 13, 104, 0}));

TEST_F(TotalsTest, MagicTotalTextIsKept) {
    run(7, 1e15, 1);
    EXPECT_EQ(st.textvalues.magictotal, "7.00000000000017E+15");
    EXPECT_EQ(st.textvalues.totalcaption, kTotalLarge);
}

// A positive number whose text has exactly `chars` characters.
double withlength(int chars) {
    static const double longer[] = {0.123456789012345, 1.23456789012e20, 1.234567890123e20,
                                    1.2345678901234e20};
    double v = 1;
    if (chars <= 15)
        for (int i = 1; i < chars; ++i) v *= 10;
    else
        v = longer[chars - 16];
    EXPECT_EQ(nl::numtext(v).size(), static_cast<size_t>(chars));
    return v;
}

TEST_F(TotalsTest, WidestCellThatFitsEachMenuOrder) {
    struct Widest {
        int n, cellchars, cellwidth;
    };
    for (Widest w : {Widest{5, 18, 144}, Widest{7, 13, 104}, Widest{11, 8, 64}, Widest{13, 7, 56},
                     Widest{17, 5, 40}, Widest{19, 4, 32}, Widest{23, 4, 32}, Widest{29, 3, 24}}) {
        run(w.n, withlength(w.cellchars), 0);
        EXPECT_EQ(st.layout.cellwidth, w.cellwidth) << "n = " << w.n;
        EXPECT_EQ(st.layout.fits, 1) << "n = " << w.n;
        run(w.n, withlength(w.cellchars + 1), 0);
        EXPECT_EQ(st.layout.fits, 0) << "n = " << w.n;
    }
}

struct PartCase {
    int n;
    double s, d;
    int cellwidth, partcols, partrows, entrylength, fits;
};

void PrintTo(const PartCase& c, std::ostream* os) { *os << "n=" << c.n << " s=" << c.s << " d=" << c.d; }

class PartTable : public TotalsTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(PartTable, LaysOutPageSizedParts) {
    const PartCase& c = GetParam();
    st.settings.sqrsize = c.n;
    st.settings.startnum = c.s;
    st.settings.distance = c.d;
    totals.fitlayout();
    EXPECT_EQ(st.layout.cellwidth, c.cellwidth);
    EXPECT_EQ(st.layout.partcols, c.partcols);
    EXPECT_EQ(st.layout.partrows, c.partrows);
    EXPECT_EQ(st.layout.entrylength, c.entrylength);
    EXPECT_EQ(st.layout.fits, c.fits);
}

INSTANTIATE_TEST_SUITE_P(Parts, PartTable,
                         ::testing::Values(
                             // a square that fits is one part
                             PartCase{5, 1, 1, 24, 5, 5, 2, 1}, PartCase{29, 1, 1, 24, 29, 29, 3, 1},
                             // too wide: as many columns as the page holds
                             PartCase{29, 1, 2, 32, 23, 29, 4, 0}, PartCase{23, 10000, 1, 40, 18, 23, 5, 0},
                             PartCase{13, 9999999, 1, 64, 11, 13, 8, 0},
                             PartCase{13, 99999999, 1, 72, 10, 13, 9, 0},
                             // too tall: 29 rows a part
                             PartCase{31, 1, 1, 24, 31, 29, 3, 0}, PartCase{101, 1, 1, 40, 18, 29, 5, 0},
                             // the parts of a decimal run are as wide as its widest number, 480.5
                             PartCase{31, 1, 0.5, 40, 18, 29, 3, 0},
                             // the entry box holds the longer end, without the sign allowance
                             PartCase{5, -9, 1, 24, 5, 5, 2, 1},
                             // numbers out of range are never played, yet still lay out safely
                             PartCase{5, kInf, 1, 96, 5, 5, 12, 0},
                             PartCase{101, 1e308, 1e308, 96, 7, 29, 12, 0}));

TEST_F(TotalsTest, PartsKeepAtLeastTwoColumns) {
    st.layout.pagewidth = 100;
    st.settings.sqrsize = 13;
    st.settings.startnum = 99999999;
    st.settings.distance = 1;
    totals.fitlayout();
    EXPECT_EQ(st.layout.cellwidth, 72);
    EXPECT_EQ(st.layout.partcols, 2);
}

}  // namespace
