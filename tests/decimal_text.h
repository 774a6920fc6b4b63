#pragma once
// Runs written in whole units of their last decimal place, so that a test
// knows the decimals meant without the doubles of the code under test.

#include <algorithm>
#include <cstdlib>
#include <string>

namespace nltest {

// The decimal units·10^-places as the program writes one short of exponent
// form: no zero before the point, no trailing zeros.
inline std::string decimaltext(long long units, int places) {
    std::string digits = std::to_string(std::llabs(units));
    if (static_cast<int>(digits.size()) <= places) digits.insert(0, places + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - places),
                frac = digits.substr(digits.size() - places);
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    if (whole == "0" && !frac.empty()) whole.clear();
    const std::string text = frac.empty() ? whole : whole + "." + frac;
    return units < 0 ? "-" + text : text;
}

}  // namespace nltest

namespace nltest {

// An exact decimal ±digits·10^exponent worked digit by digit on strings, to
// check runs whose units no machine integer holds. Zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    long exponent = 0;
};

inline Decimal trimmed(Decimal v) {
    const size_t lead = v.digits.find_first_not_of('0');
    v.digits = lead == std::string::npos ? "" : v.digits.substr(lead);
    if (v.digits.empty()) return Decimal{};
    return v;
}

// A typed number: sign, digits with at most one point, an optional exponent.
inline Decimal decimal(const std::string& text) {
    Decimal v;
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) v.negative = text[i++] == '-';
    long places = 0;
    bool point = false;
    for (; i < text.size() && text[i] != 'E' && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        v.digits += text[i];
        places += point;
    }
    v.exponent = (i < text.size() ? std::strtol(text.c_str() + i + 1, nullptr, 10) : 0) - places;
    return trimmed(v);
}

// |a| compared with |b| once both are written to the same exponent.
inline int comparedigits(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

inline Decimal operator+(Decimal a, Decimal b) {
    if (a.digits.empty()) return b;
    if (b.digits.empty()) return a;
    // Same exponent: the one with more places to the left gains zeros.
    while (a.exponent > b.exponent) a.digits += '0', --a.exponent;
    while (b.exponent > a.exponent) b.digits += '0', --b.exponent;
    if (a.negative != b.negative && comparedigits(a.digits, b.digits) < 0) std::swap(a, b);
    std::string x(a.digits.rbegin(), a.digits.rend()), y(b.digits.rbegin(), b.digits.rend()), sum;
    int carry = 0;
    const int sign = a.negative == b.negative ? 1 : -1;
    for (size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
        int digit = (i < x.size() ? x[i] - '0' : 0) + sign * (i < y.size() ? y[i] - '0' : 0) + carry;
        carry = digit < 0 ? -1 : digit / 10;
        digit = (digit + 10) % 10;
        sum += char('0' + digit);
    }
    if (carry > 0) sum += char('0' + carry);
    a.digits.assign(sum.rbegin(), sum.rend());
    return trimmed(a);
}

inline Decimal operator*(Decimal a, long long m) {
    if (m < 0) a.negative = !a.negative;
    Decimal product;
    const std::string digits = std::to_string(m < 0 ? -m : m);
    // Long multiplication: a times each digit of m, shifted to its place.
    for (size_t i = 0; i < digits.size(); ++i) {
        Decimal part = a;
        part.exponent += static_cast<long>(digits.size() - 1 - i);
        Decimal sum;
        for (int times = 0; times < digits[i] - '0'; ++times) sum = sum + part;
        product = product + sum;
    }
    return product;
}

// The text strtod reads as the nearest double, whatever the locale's point.
inline std::string readable(const Decimal& v) {
    if (v.digits.empty()) return "0";
    return (v.negative ? "-" : "") + v.digits + "e" + std::to_string(v.exponent);
}

inline double nearest(const Decimal& v) { return std::strtod(readable(v).c_str(), nullptr); }

}  // namespace nltest
