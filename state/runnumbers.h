#pragma once
// The numbers of a run, s, s + d, s + 2d, ...: one place works them out for
// the construction, the page fit, the totals and the batch alike, so that
// what is measured is what is drawn.

#include <cstdint>

#include "state/state.h"

namespace nl {

// Number k (from 1) of the run is s + (k - 1)·d worked exactly on the
// decimals of s and d as numtext writes them, and rounded once to the
// nearest double: the decimal the user meant, so that -.3 + 3·.1 is 0 and
// not 5.55111512312578E-17, at any places and any size. Only a run whose s
// or d is not finite is left to the doubles.
class RunNumbers {
public:
    // A run of `count` numbers, the last of them number `count`.
    RunNumbers(double s, double d, double count);
    // The run in force: n·n numbers from startnum by distance.
    explicit RunNumbers(const settings_t& set);

    double number(double k) const;
    double last() const { return last_; }
    // The magic total of an order-n square of the run, n·s + d·n(n² - 1)/2,
    // as exact as its numbers.
    double total(int n) const;

    // Whole multiples of one unit of the run's places (a unit of 10^-places).
    __extension__ typedef __int128 Units;

private:
    // Reads s and d as their decimals.
    void begin();
    // a·s + b·d exactly, rounded once.
    double combine(Units a, Units b) const;
    // Number index + 1.
    double at(Units index) const;

    double s_, d_, last_ = 0;
    // s and d are sdigits_·10^-places_ and ddigits_·10^-places_ before the
    // scaling of the larger of them, by 10^sshift_ or 10^dshift_; the units
    // sunits_, dunits_ hold that scaling when it fits.
    bool exact_ = false, inunits_ = false;
    int64_t sdigits_ = 0, ddigits_ = 0;
    int sshift_ = 0, dshift_ = 0, places_ = 0;
    Units sunits_ = 0, dunits_ = 0;
};

// Number k of the run in force.
double runnumber(const settings_t& set, double k);

}  // namespace nl
