#pragma once
// The conversions the handlers rely on.
#include <string>

namespace nl {
// The leading number of a text, blanks ignored; 0 when there is none. A
// comma is a decimal point as a full stop is, whatever the locale: the
// program writes no other use of it.
double val(const std::string& text);
// The nearest double of ±digits·10^exponent (digits all decimal), rounded
// once; an infinity past the largest double, 0 below the smallest.
double decimalvalue(bool negative, const std::string& digits, long exponent);
// The largest whole number not above v.
double Int(double v);
// Remainder of a by b, both first rounded to whole numbers.
double vbmod(double a, double b);
}  // namespace nl
