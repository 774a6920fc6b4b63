#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "state/convert.h"
#include "state/numtext.h"

namespace {

struct TextCase {
    double value;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class NumtextTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumtextTable, WritesTheShownForm) {
    const TextCase& c = GetParam();
    EXPECT_EQ(nl::numtext(c.value), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, NumtextTable,
    ::testing::Values(TextCase{65, "65"}, TextCase{-3, "-3"}, TextCase{14400, "14400"}, TextCase{0.5, ".5"},
                      TextCase{-0.25, "-.25"}, TextCase{1.0 / 3, ".333333333333333"},
                      TextCase{2.0 / 3, ".666666666666667"}, TextCase{0.1 + 0.2, ".3"},
                      TextCase{0.0001, ".0001"}, TextCase{0.00001, "1E-05"},
                      TextCase{999999999999999.0, "999999999999999"}, TextCase{1e15, "1E+15"},
                      TextCase{1.234567890123456e15, "1.23456789012346E+15"}, TextCase{1.5e20, "1.5E+20"},
                      TextCase{7e15 + 168, "7.00000000000017E+15"}, TextCase{1e100, "1E+100"},
                      TextCase{-1.5e-7, "-1.5E-07"}, TextCase{0, "0"},
                      // A fraction that rounds up to 10^15 takes the exponent of the rounded value.
                      TextCase{999999999999999.9, "1E+15"},
                      // Fixed form up to 10^14 keeps the rounded fraction only.
                      TextCase{123456789.125, "123456789.125"}, TextCase{-1000000, "-1000000"},
                      TextCase{6.5, "6.5"}, TextCase{17.5, "17.5"}, TextCase{1e200, "1E+200"},
                      TextCase{1e-300, "1E-300"}));

TEST(Numtext, NegativeZeroIsZero) { EXPECT_EQ(nl::numtext(-0.0), "0"); }

// Values no run should reach still get a text, one longer than any label
// limit so that length checks treat it as far too large.
TEST(Numtext, NonFiniteValuesGetLongTexts) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double v : {inf, -inf, nan}) {
        std::string text = nl::numtext(v);
        EXPECT_GT(text.size(), 11u) << text;
    }
    EXPECT_NE(nl::numtext(inf), nl::numtext(-inf));
    EXPECT_EQ(nl::numtext(-inf).front(), '-');
}

// A subnormal holds fewer digits than 15: its text has only those that read
// back to it. The largest doubles round toward zero, since 1.79769313486232E+308
// is past the range and would read back as out of range.
TEST(Numtext, LargestAndSmallestDoublesReadBackToThemselves) {
    const double max = std::numeric_limits<double>::max(), tiny = std::numeric_limits<double>::denorm_min();
    struct Edge {
        double value;
        const char* text;
        double readback;  // what the boxes' reading makes of the text
    };
    for (Edge e :
         {Edge{1e-310, "1E-310", 1e-310}, Edge{-1e-310, "-1E-310", -1e-310}, Edge{tiny, "5E-324", tiny},
          Edge{-tiny, "-5E-324", -tiny}, Edge{2.5e-320, "2.5E-320", 2.5e-320},
          Edge{max, "1.79769313486231E+308", 1.79769313486231E+308},
          Edge{-max, "-1.79769313486231E+308", -1.79769313486231E+308},
          Edge{1.797693134862315E+308, "1.79769313486231E+308", 1.79769313486231E+308}}) {
        EXPECT_EQ(nl::numtext(e.value), e.text);
        EXPECT_EQ(nl::val(nl::numtext(e.value)), e.readback) << e.text;
    }
    // A subnormal that needs more than 15 digits has 15, as a normal number
    // has; the smallest normal numbers and those just below the largest keep
    // their 15 rounded digits.
    EXPECT_EQ(nl::numtext(0x1.fffffffffffffp-1023), "2.2250738585072E-308");
    EXPECT_EQ(nl::numtext(std::numeric_limits<double>::min()), "2.2250738585072E-308");
    EXPECT_EQ(nl::numtext(1.5e-307), "1.5E-307");
    EXPECT_EQ(nl::numtext(1.2345678901234567E+308), "1.23456789012346E+308");
    EXPECT_EQ(nl::numtext(1.79769313486231E+308), "1.79769313486231E+308");
}

}  // namespace
