#pragma once
// The conversions the handlers rely on.
#include <string>

namespace nl {
// The leading number of a text, blanks ignored; 0 when there is none.
double val(const std::string& text);
// The largest whole number not above v.
double Int(double v);
// Remainder of a by b, both first rounded to whole numbers.
double vbmod(double a, double b);
}  // namespace nl
