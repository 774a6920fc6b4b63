#pragma once
// The numbers of a run, s, s + d, s + 2d, ...: one place works them out for
// the construction, the page fit, the totals and the batch alike, so that
// what is measured is what is drawn.

#include "state/state.h"

namespace nl {

// Number k (from 1) of the run is (k - 1)·d + s rounded to the decimal
// places of s and d as numtext writes them: the decimal the user meant, as
// its nearest double, so that -.3 + 3·.1 is 0 and not 5.55111512312578E-17.
// Where those places need more than the 15 significant digits that numtext
// shows of the run's largest number, nothing is rounded away: the number is
// (k - 1)·d + s as computed.
class RunNumbers {
public:
    // A run of `count` numbers, the last of them number `count`.
    RunNumbers(double s, double d, double count);
    // The run in force: n·n numbers from startnum by distance.
    explicit RunNumbers(const settings_t& set);

    double number(double k) const;
    double last() const { return last_; }
    // The magic total of an order-n square of the run, `formula` as its
    // formula works it out. A rounded run works it in its units where they
    // hold it exactly, so that the total too is the decimal meant.
    double total(double n, double formula) const;

private:
    double s_, d_, last_;
    // Set when the run is rounded: number k is (start_ + (k - 1)·step_)·10^-places_.
    bool decimal_ = false;
    double start_ = 0, step_ = 0;
    int places_ = 0;
};

// Number k of the run in force.
double runnumber(const settings_t& set, double k);

}  // namespace nl
