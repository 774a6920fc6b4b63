#pragma once
// Runs written in whole units of their last decimal place, so that a test
// knows the decimals meant without the doubles of the code under test.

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
