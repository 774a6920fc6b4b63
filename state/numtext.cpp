// The one text form of the numbers the user sees. Several limits (label
// lengths, cell widths, the entry box) are lengths of these texts, so the
// form is exact, not a matter of taste.
#include "state/numtext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace nl {

namespace {

// Texts for values no run should reach. Each is longer than any length limit
// of a label (11), so a caller that only measures text still treats it as far
// too large.
constexpr const char* kPositiveOverflow = "Out of range";
constexpr const char* kNegativeOverflow = "-Out of range";
constexpr const char* kNotANumber = "Not a number";

constexpr double kPlainLimit = 1e15;

void trimzeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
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
    std::snprintf(buf, sizeof buf, "%.14e", mag);
    std::string text(buf);
    std::string::size_type epos = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, epos - 2);  // 15 digits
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
