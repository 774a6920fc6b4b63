#pragma once
#include <string>

namespace nl {
// A number as every label, box, title and drawn given shows it.
std::string numtext(double value);
}  // namespace nl
