// Number k of a run as the decimal it stands for. The run's decimals are
// whole multiples of 10^-p, p the most places of s and d, so number k is the
// whole number S + (k - 1)·D of those units, S and D read off the texts of s
// and d. Those units are worked in 128 bits where they fit and in decimal
// digits where they don't; either way the one rounding is the last step, the
// scaling back by 10^-p, so every number is the nearest double of its
// decimal and every total the nearest double of its own.
#include "state/runnumbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>

#include "state/convert.h"
#include "state/numtext.h"

namespace nl {

namespace {

using Units = RunNumbers::Units;

// Whole numbers up to here are exact in doubles.
constexpr double kExactWhole = 0x1p53;
// Powers of ten that doubles hold exactly.
constexpr int kExactPowers = 22;
// The largest units; their negatives all have magnitudes.
constexpr Units kLargestUnits = static_cast<Units>(~static_cast<unsigned __int128>(0) >> 1);
// Indexes of a run are far below this; doubles from here up are not read as
// an index at all.
constexpr double kLargestIndex = 0x1p100;

constexpr std::array<double, kExactPowers + 1> powers = [] {
    std::array<double, kExactPowers + 1> p{};
    double v = 1;
    for (double& e : p) {
        e = v;
        v *= 10;
    }
    return p;
}();

// A finite number as numtext writes it: digits·10^-places, digits whole.
struct Written {
    int64_t digits = 0;
    int places = 0;
};

Written written(double v) {
    Written w;
    // Plain digits: no text needed. Their trailing zeros are places to the
    // left of the point, as those of an exponent form are, so that
    // 909850000000000 beside -9.257715E+18 is counted in units of 10^10.
    if (std::floor(v) == v && std::fabs(v) < 1E+15) {
        w.digits = static_cast<int64_t>(v);
        while (w.digits != 0 && w.digits % 10 == 0) {
            w.digits /= 10;
            --w.places;
        }
        return w;
    }
    const std::string text = numtext(v);
    int exponent = 0, fraction = 0;
    bool point = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == 'E') {
            exponent = std::atoi(text.c_str() + i + 1);
            break;
        }
        if (c == '.') point = true;
        if (c >= '0' && c <= '9') {
            w.digits = w.digits * 10 + (c - '0');
            fraction += point;
        }
    }
    if (v < 0) w.digits = -w.digits;
    w.places = fraction - exponent;
    return w;
}

// digits·10^shift in units; false when 128 bits can't hold it.
bool scaled(int64_t digits, int shift, Units& units) {
    units = digits;
    for (int i = 0; i < shift; ++i)
        if (__builtin_mul_overflow(units, 10, &units)) return false;
    return true;
}

Units magnitude(Units v) { return v < 0 ? -v : v; }

// A magnitude in decimal digits, the most significant first.
std::string digitsof(Units mag) {
    char buf[48];  // 2^127 has 39 digits
    char* first = std::end(buf);
    do {
        *--first = static_cast<char>('0' + static_cast<int>(mag % 10));
        mag /= 10;
    } while (mag > 0);
    return std::string(first, std::end(buf));
}

// A signed whole number of any size in decimal digits, no leading zeros.
struct LongUnits {
    bool negative = false;
    std::string digits;
};

// a·digits·10^shift, a and digits of any sign.
LongUnits product(Units a, int64_t digits, int shift) {
    const Units m = magnitude(digits);
    const std::string factor = digitsof(magnitude(a));
    // Long multiplication from the last digit, written backwards.
    std::string out;
    Units carry = 0;
    for (auto it = factor.rbegin(); it != factor.rend(); ++it) {
        carry += (*it - '0') * m;
        out += static_cast<char>('0' + static_cast<int>(carry % 10));
        carry /= 10;
    }
    std::reverse(out.begin(), out.end());
    if (carry > 0) out.insert(0, digitsof(carry));
    out.erase(0, std::min(out.find_first_not_of('0'), out.size()));
    if (!out.empty()) out.append(static_cast<size_t>(shift), '0');
    return {(a < 0) != (digits < 0), out};
}

// |x| < |y| for digit texts without leading zeros.
bool shorter(const std::string& x, const std::string& y) {
    return x.size() != y.size() ? x.size() < y.size() : x < y;
}

LongUnits sum(LongUnits x, LongUnits y) {
    if (shorter(x.digits, y.digits)) std::swap(x, y);
    // The larger magnitude x keeps its sign; y's digits are added to or
    // taken from it, from the last digit up.
    const int way = x.negative == y.negative ? 1 : -1;
    std::string& out = x.digits;
    int carry = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t at = out.size() - 1 - i;
        int digit = out[at] - '0' + carry;
        if (i < y.digits.size()) digit += way * (y.digits[y.digits.size() - 1 - i] - '0');
        carry = digit >= 10 ? 1 : (digit < 0 ? -1 : 0);
        out[at] = static_cast<char>('0' + digit - 10 * carry);
    }
    if (carry > 0) out.insert(out.begin(), '1');
    out.erase(0, std::min(out.find_first_not_of('0'), out.size()));
    return x;
}

// units·10^-places, rounded once.
double rounded(Units units, int places) {
    const Units mag = magnitude(units);
    if (mag <= static_cast<Units>(kExactWhole)) {
        // Both operands exact: the one operation rounds correctly.
        const double v = static_cast<double>(units);
        if (places >= 0 && places <= kExactPowers) return v / powers[places];
        if (places < 0 && -places <= kExactPowers) return v * powers[-places];
    }
    return decimalvalue(units < 0, digitsof(mag), -places);
}

// k - 1 for a whole k; false for any other k.
bool indexof(double k, Units& index) {
    if (!(std::fabs(k) < kLargestIndex) || std::floor(k) != k) return false;
    index = static_cast<Units>(k) - 1;
    return true;
}

}  // namespace

RunNumbers::RunNumbers(double s, double d, double count) : s_(s), d_(d) {
    begin();
    Units index = 0;
    last_ = indexof(count, index) ? at(index) : (count - 1) * d + s;
}

RunNumbers::RunNumbers(const settings_t& set) : s_(set.startnum), d_(set.distance) {
    begin();
    // In 128 bits: n·n of any typed order is exact.
    last_ = at(static_cast<Units>(set.sqrsize) * set.sqrsize - 1);
}

void RunNumbers::begin() {
    if (!std::isfinite(s_) || !std::isfinite(d_)) return;
    const Written ws = written(s_), wd = written(d_);
    // A zero has no places of its own: 0 beside 1E+300 is counted in 10^300.
    if (ws.digits == 0)
        places_ = wd.places;
    else if (wd.digits == 0)
        places_ = ws.places;
    else
        places_ = std::max(ws.places, wd.places);
    sdigits_ = ws.digits;
    ddigits_ = wd.digits;
    sshift_ = ws.digits == 0 ? 0 : places_ - ws.places;
    dshift_ = wd.digits == 0 ? 0 : places_ - wd.places;
    exact_ = true;
    inunits_ = scaled(sdigits_, sshift_, sunits_) && scaled(ddigits_, dshift_, dunits_);
}

double RunNumbers::combine(Units a, Units b) const {
    Units first = 0, rest = 0, units = 0;
    if (inunits_ && !__builtin_mul_overflow(a, sunits_, &first) &&
        !__builtin_mul_overflow(b, dunits_, &rest) && !__builtin_add_overflow(first, rest, &units) &&
        units >= -kLargestUnits)
        return rounded(units, places_);
    // Past 128 bits: the same units in decimal digits.
    const LongUnits exact = sum(product(a, sdigits_, sshift_), product(b, ddigits_, dshift_));
    return decimalvalue(exact.negative, exact.digits, -places_);
}

double RunNumbers::at(Units index) const {
    if (!exact_) return static_cast<double>(index) * d_ + s_;
    return combine(1, index);
}

double RunNumbers::number(double k) const {
    Units index = 0;
    return indexof(k, index) ? at(index) : (k - 1) * d_ + s_;
}

double RunNumbers::total(int n) const {
    // n(n² - 1)/2 is whole for every odd order, and exact in 128 bits for
    // every order a box can hold.
    const Units order = n, rest = order * (order * order - 1) / 2;
    if (!exact_) return n * s_ + static_cast<double>(rest) * d_;
    return combine(order, rest);
}

double runnumber(const settings_t& set, double k) { return RunNumbers(set).number(k); }

}  // namespace nl
