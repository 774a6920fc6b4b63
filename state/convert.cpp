// The number conversions the handlers rely on. val reads a box the way a
// lenient reader does: it takes what number it can find at the front and
// never complains.
#include "state/convert.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace nl {

namespace {

bool blankchar(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool digitchar(char c) { return c >= '0' && c <= '9'; }

// Exponents beyond this overflow or underflow any double; saturating keeps
// the exponent arithmetic clear of integer overflow.
constexpr long kExponentCap = 100000;

}  // namespace

double val(const std::string& text) {
    // Blanks count nowhere, not even inside the number: " 1 2" reads 12.
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!blankchar(c)) s += c;

    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    std::string intdigits, fracdigits;
    while (i < s.size() && digitchar(s[i])) intdigits += s[i++];
    // Either separator starts the fraction; a second one of either kind ends
    // the number, as any other character does.
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        ++i;
        while (i < s.size() && digitchar(s[i])) fracdigits += s[i++];
    }
    if (intdigits.empty() && fracdigits.empty()) return 0;

    long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        bool expnegative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) expnegative = s[i++] == '-';
        while (i < s.size() && digitchar(s[i])) {
            if (exponent < kExponentCap) exponent = exponent * 10 + (s[i] - '0');
            ++i;
        }
        if (expnegative) exponent = -exponent;
    }

    return decimalvalue(negative, intdigits + fracdigits, exponent - static_cast<long>(fracdigits.size()));
}

double decimalvalue(bool negative, const std::string& digits, long exponent) {
    const size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos) return 0;
    // Power of ten of the leading digit; decides overflow against underflow
    // when the value leaves the range of doubles.
    const long leadpower = static_cast<long>(digits.size() - lead) - 1 + exponent;

    // Written in the one form from_chars reads, whatever the locale.
    const std::string number = digits.substr(lead) + "e" + std::to_string(exponent);
    double result = 0;
    const auto [end, err] = std::from_chars(number.data(), number.data() + number.size(), result);
    (void)end;
    if (err == std::errc::result_out_of_range)
        result = leadpower > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (err != std::errc())
        result = 0;
    if (result == 0) return 0;
    return negative ? -result : result;
}

double Int(double v) { return std::floor(v); }

double vbmod(double a, double b) {
    // Both operands become whole numbers first, halves going to the even
    // neighbour as the platform's whole-number rounding does.
    double wa = std::nearbyint(a);
    double wb = std::nearbyint(b);
    // A remainder by zero has no value; 0 keeps every caller's loop finite.
    if (wb == 0) return 0;
    return std::fmod(wa, wb) + 0.0;  // + 0.0 turns -0 into 0
}

}  // namespace nl
