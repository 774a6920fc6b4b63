// The one text form of the numbers the user sees. Several limits (label
// lengths, cell widths, the entry box) are lengths of these texts, so the
// form is exact, not a matter of taste.
#include "state/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace nl {

namespace {

// Texts for values no run should reach. Each is longer than any length limit
// of a label (11), so a caller that only measures text still treats it as far
// too large.
constexpr const char* kPositiveOverflow = "Out of range";
constexpr const char* kNegativeOverflow = "-Out of range";
constexpr const char* kNotANumber = "Not a number";

constexpr double kPlainLimit = 1e15;
// Only magnitudes above this can round up past the largest double.
constexpr double kNearLargest = 1.7976931348623E+308;

void trimzeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

constexpr int kSignificant = 15;

// What a text of "%e" reads back as, out of range as infinity. Whatever point
// the C locale writes, the text is read with a full stop.
double readback(const char* text) {
    char copy[64];
    std::snprintf(copy, sizeof copy, "%s", text);
    if (copy[0] && copy[1] && copy[1] != 'e') copy[1] = '.';
    double v = 0;
    const auto [end, err] = std::from_chars(copy, copy + std::strlen(copy), v);
    (void)end;
    return err == std::errc::result_out_of_range ? std::numeric_limits<double>::infinity() : v;
}

// How many significant digits the text of a magnitude has. A subnormal holds
// fewer than 15: it gets the fewest that read back to it, so that 1e-310 is
// 1E-310 and not 15 digits of which most are noise.
int significant(double mag) {
    if (mag >= std::numeric_limits<double>::min()) return kSignificant;
    char buf[64];
    for (int digits = 1; digits < kSignificant; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, mag);
        if (readback(buf) == mag) return digits;
    }
    return kSignificant;
}

// 15 significant digits of `mag` cut off rather than rounded, in the form
// "%.14e" writes.
void truncate(char* buf, size_t size, double mag) {
    char wide[64];
    // Far more digits than kept: cutting them is cutting the exact value.
    std::snprintf(wide, sizeof wide, "%.30e", mag);
    const char* e = std::strchr(wide, 'e');
    std::snprintf(buf, size, "%.*s%s", kSignificant + 1, wide, e);
}

// Text of a magnitude that is finite and above zero.
std::string magnitudetext(double mag) {
    char buf[64];
    if (mag < kPlainLimit && mag == std::floor(mag)) {
        std::snprintf(buf, sizeof buf, "%.0f", mag);
        return buf;
    }
    // 15 significant digits, rounded once; the exponent is that of the
    // rounded value, so 999999999999999.9 becomes 1E+15.
    std::snprintf(buf, sizeof buf, "%.*e", significant(mag) - 1, mag);
    // Rounding up the largest doubles passes the largest there is: those
    // round toward zero instead, so that their text still reads as a number.
    if (mag > kNearLargest && std::isinf(readback(buf))) truncate(buf, sizeof buf, mag);
    std::string text(buf);
    std::string::size_type epos = text.find('e');
    // "d.ddde-xx", or "de-xx" for a single digit.
    std::string digits = text.substr(0, 1) + (text[1] != 'e' ? text.substr(2, epos - 2) : "");
    int e = std::atoi(text.c_str() + epos + 1);

    if (e >= -4 && e <= 14) {
        std::string whole, frac;
        if (e >= 0) {
            whole = digits.substr(0, e + 1);
            frac = digits.substr(e + 1);
        } else {
            frac = std::string(-e - 1, '0') + digits;
        }
        trimzeros(frac);
        return frac.empty() ? whole : whole + "." + frac;
    }

    std::string mant = digits.substr(1);
    trimzeros(mant);
    std::string out = digits.substr(0, 1);
    if (!mant.empty()) out += "." + mant;
    std::snprintf(buf, sizeof buf, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    return out + buf;
}

}  // namespace

std::string numtext(double value) {
    if (std::isnan(value)) return kNotANumber;
    if (std::isinf(value)) return value > 0 ? kPositiveOverflow : kNegativeOverflow;
    if (value == 0) return "0";  // negative zero too
    std::string text = magnitudetext(std::fabs(value));
    return value < 0 ? "-" + text : text;
}

}  // namespace nl
