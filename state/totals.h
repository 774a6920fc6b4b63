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
    // The layout for drawing a run: squarelayout, then entrylength.
    void fitlayout();
    // The layout of one square of the run in force (its cells as wide as its
    // widest number, answerchars, partcols and partrows); entrylength stays.
    void squarelayout();

    // The first or the last number is not finite or reaches 1E+200, where
    // the grids read numbers as blanks.
    bool numberstoolarge() const;
    // The square of the layout in force is wider or taller than the drawing
    // limits (drawn, printed and cleared part by part).
    bool toowide() const;
    bool tootall() const;

private:
    // Steps common to every variant, each number of the run measured when
    // `walk` is set (else only its two ends); answers the longer text of the
    // two ends before the sign allowance.
    int measure(bool walk);
    // squarelayout's steps; answers what measure answers.
    int layout();

    State& st_;
};

}  // namespace nl
