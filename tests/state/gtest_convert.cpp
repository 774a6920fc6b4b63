#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "state/convert.h"

namespace {

struct ValCase {
    const char* text;
    double value;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// ValCase.
void PrintTo(const ValCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ValTable : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValTable, ReadsTheLeadingNumber) {
    const ValCase& c = GetParam();
    EXPECT_EQ(nl::val(c.text), c.value) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, ValTable,
                         ::testing::Values(
                             // nothing that is a number
                             ValCase{"", 0}, ValCase{"   ", 0}, ValCase{"-", 0}, ValCase{"+", 0},
                             ValCase{".", 0}, ValCase{"abc", 0}, ValCase{"E5", 0}, ValCase{"x12", 0},
                             // blanks count nowhere
                             ValCase{"10", 10}, ValCase{"  7", 7}, ValCase{" 1 2", 12}, ValCase{"- 5", -5},
                             ValCase{"1 E 3", 1000}, ValCase{"\t4\t", 4},
                             // signs, points, fractions
                             ValCase{"-2", -2}, ValCase{"+3", 3}, ValCase{".5", 0.5}, ValCase{"-.25", -0.25},
                             ValCase{"5.", 5}, ValCase{"0.1", 0.1}, ValCase{"--5", 0}, ValCase{"-0", 0},
                             // exponents in all four letters, with and without sign
                             ValCase{"1E+15", 1e15}, ValCase{"1e3", 1000}, ValCase{"2D2", 200},
                             ValCase{"2d-2", 0.02}, ValCase{"1.5E-07", 1.5e-7}, ValCase{"3e9", 3e9},
                             ValCase{"1E", 1}, ValCase{"1E+", 1}, ValCase{"1E-", 1},
                             // trailing garbage stops the reading
                             ValCase{"12abc", 12}, ValCase{"1.5.3", 1.5}, ValCase{"7-3", 7},
                             ValCase{"1e2e3", 100},
                             // a comma is a decimal point, and a second separator of
                             // either kind ends the number as a second point does
                             ValCase{"1,3", 1.3}, ValCase{"-0,75", -0.75}, ValCase{"2,5", 2.5},
                             ValCase{",5", 0.5}, ValCase{"-,25", -0.25}, ValCase{"5,", 5}, ValCase{",", 0},
                             ValCase{"-,", 0}, ValCase{"1,3,4", 1.3}, ValCase{"1.3,4", 1.3},
                             ValCase{"1,3.4", 1.3}, ValCase{"1,,3", 1}, ValCase{"1,5E2", 150},
                             ValCase{"2,5d-1", 0.25}, ValCase{"1 , 5", 1.5}, ValCase{"1,000", 1},
                             // limits of doubles
                             ValCase{"1E+308", 1e308}, ValCase{"1E-400", 0}, ValCase{"0E+999", 0},
                             ValCase{"1E-99999999999999999999", 0}));

TEST(Val, OverflowingExponentsGiveInfinity) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(nl::val("1E+309"), inf);
    EXPECT_EQ(nl::val("-9E999"), -inf);
    // Twenty digits of exponent exceed a 64-bit integer, so the result must not depend on an
    // exponent that wrapped round.
    EXPECT_EQ(nl::val("1E99999999999999999999"), inf);
    // No exponent here: the digits alone come to about 1E+400, beyond the largest double of about
    // 1.8E+308.
    EXPECT_EQ(nl::val(std::string(400, '9')), inf);
}

TEST(Val, ZeroIsNeverNegative) { EXPECT_FALSE(std::signbit(nl::val("-0.0"))); }

// Floor and truncation differ for negative fractions: -2.1 must give -3, where a cast to an
// integer gives -2.
TEST(Int, TakesTheFloor) {
    EXPECT_EQ(nl::Int(2.7), 2);
    EXPECT_EQ(nl::Int(-2.1), -3);
    EXPECT_EQ(nl::Int(-3), -3);
    EXPECT_EQ(nl::Int(0.999999), 0);
}

struct ModCase {
    double a, b, rem;
};

void PrintTo(const ModCase& c, std::ostream* os) { *os << c.a << " mod " << c.b; }

class VbmodTable : public ::testing::TestWithParam<ModCase> {};

TEST_P(VbmodTable, RoundsOperandsThenTakesTheRemainder) {
    const ModCase& c = GetParam();
    double r = nl::vbmod(c.a, c.b);
    EXPECT_EQ(r, c.rem) << c.a << " mod " << c.b;
    // A zero must not carry a minus sign. For -4 mod 2 std::fmod would return -0.0, which the
    // comparison above accepts as 0.
    EXPECT_FALSE(std::signbit(r) && r == 0);
}

// The remainder takes the sign of the first operand: -10 mod 3 is -1, but 10 mod -3 is 1. In the
// last row 46337 x 46344 is 2147441928, which leaves 41719.
INSTANTIATE_TEST_SUITE_P(Operands, VbmodTable,
                         ::testing::Values(ModCase{10, 3, 1}, ModCase{-10, 3, -1}, ModCase{10, -3, 1},
                                           ModCase{12, 4, 0}, ModCase{-4, 2, 0},
                                           // halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4
                                           ModCase{2.5, 3, 2}, ModCase{3.5, 3, 1}, ModCase{7, 2.5, 1},
                                           ModCase{7, 1.5, 1}, ModCase{5.7, 2.2, 0},
                                           // a divisor that rounds to 0 gives 0 instead of failing
                                           ModCase{7, 0, 0}, ModCase{7, 0.4, 0}, ModCase{7, -0.5, 0},
                                           ModCase{2147483647, 46337, 2147483647.0 - 46337.0 * 46344}));

}  // namespace
