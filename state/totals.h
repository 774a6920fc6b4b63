#pragma once
// The magic total, the last number and the page fit of the run in force.

#include "state/state.h"

namespace nl {

class Totals {
public:
    explicit Totals(State& st) : st_(st) {}
    // magictotal, totalcaption and lastcaption from n, s and d.
    void showtotals();
    // cellchars, cellwidth and fits (the common steps of every variant).
    void fitcheck();
    // The layout for drawing: fitcheck, then entrylength, partcols and partrows.
    void fitlayout();

    // The first number, the last number or the magic total is not finite or
    // reaches 1E+200, where the grids read numbers as blanks.
    bool numberstoolarge() const;

private:
    // Steps common to every variant; answers the longer text of the two ends
    // before the sign allowance (the entry box's length).
    int measure();

    State& st_;
};

}  // namespace nl
