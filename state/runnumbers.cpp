// Number k of a run as the decimal it stands for. The run's decimals are
// whole multiples of 10^-p, p the most places of s and d, so number k is the
// whole number S + (k - 1)·D of those units, S and D read off the texts of s
// and d; scaled back by one correctly rounded operation it is the nearest
// double of its decimal. The units stay below 10^15 (the 15 digits numtext
// shows of the run's largest number), so every step before the last is exact.
#include "state/runnumbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "state/numtext.h"

namespace nl {

namespace {

// numtext writes at most this many significant digits.
constexpr int kDigits = 15;
// Whole numbers up to here are exact in doubles, and so are their sums.
constexpr double kExactWhole = 0x1p53;
// Powers of ten that doubles hold exactly.
constexpr int kExactPowers = 22;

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
    double digits = 0;
    int places = 0;
};

Written written(double v) {
    Written w;
    // Plain digits: no text needed. Their trailing zeros are places to the
    // left of the point, as those of an exponent form are, so that
    // 909850000000000 beside -9.257715E+18 is counted in units of 10^10.
    if (std::floor(v) == v && std::fabs(v) < 1E+15) {
        w.digits = v;
        while (w.digits != 0 && std::fmod(w.digits, 10) == 0) {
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

// The digits of `w` in units of 10^-places (places at least w.places); false
// when that takes more than an exact power of ten.
bool inunits(const Written& w, int places, double& units) {
    if (w.digits == 0) {
        units = 0;
        return true;
    }
    if (places - w.places > kExactPowers) return false;
    units = w.digits * powers[places - w.places];
    return std::fabs(units) < 1E+15;
}

// The power of ten of the leading digit of a magnitude above 0, after the
// rounding to 15 digits that numtext makes.
int leadpower(double mag) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*e", kDigits - 1, mag);
    const char* e = buf;
    while (*e && *e != 'e') ++e;
    return std::atoi(e + 1);
}

}  // namespace

RunNumbers::RunNumbers(double s, double d, double count) : s_(s), d_(d) {
    last_ = (count - 1) * d + s;
    const double largest = std::fmax(std::fabs(s), std::fabs(last_));
    if (!std::isfinite(s) || !std::isfinite(d) || !std::isfinite(last_) || largest == 0) return;
    // Whole numbers below 2^53 come out exact as computed.
    if (std::floor(s) == s && std::floor(d) == d && largest < kExactWhole) return;
    const Written ws = written(s), wd = written(d);
    const int places = std::max(ws.places, wd.places);
    // More places than the run's largest number can show: leave it be.
    if (places > kDigits - 1 - leadpower(largest)) return;
    if (!inunits(ws, places, start_) || !inunits(wd, places, step_)) return;
    places_ = places;
    decimal_ = true;
    last_ = number(count);
}

RunNumbers::RunNumbers(const settings_t& set)
    : RunNumbers(set.startnum, set.distance, double(set.sqrsize) * set.sqrsize) {}

double RunNumbers::number(double k) const {
    if (!decimal_) return (k - 1) * d_ + s_;
    const double units = start_ + (k - 1) * step_;
    if (places_ >= 0 && places_ <= kExactPowers) return units / powers[places_];
    if (places_ < 0 && -places_ <= kExactPowers) return units * powers[-places_];
    // Tiny or huge units: the conversion of the decimal's text rounds once.
    char buf[48];
    const int len = std::snprintf(buf, sizeof buf, "%.0fe%d", units, -places_);
    double v = 0;
    std::from_chars(buf, buf + len, v);
    return v;
}

double RunNumbers::total(double n, double formula) const {
    if (!decimal_ || places_ < 0 || places_ > kExactPowers) return formula;
    // n·S + D·n(n² - 1)/2 units; n(n² - 1)/2 is whole for every odd order.
    const double first = n * start_, rest = step_ * (n * (n * n - 1) / 2);
    const double units = first + rest;
    if (!(std::fabs(first) < kExactWhole && std::fabs(rest) < kExactWhole && std::fabs(units) < kExactWhole))
        return formula;
    return units / powers[places_];
}

double runnumber(const settings_t& set, double k) { return RunNumbers(set).number(k); }

}  // namespace nl
