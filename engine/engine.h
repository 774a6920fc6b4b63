#pragma once
// The blank selection engine: placement codes and walks, the dependency check,
// the cross-pattern evaluation and direct-blanking passes. Plain C++ over State:
// every operation takes no arguments; the caller sets the registers of State,
// calls, and reads back what the operation leaves (see each comment).
//
// The tables, markers and the wrap rule live in engine/placement_codes.h:
//   blankmarker(c)  10^(199 + c) for c = 1..24, the literal 1E+200 ... 1E+223
//   markercode(v)   the code whose marker equals v exactly, 0 when none
//   isblank(v)      v >= 1E+200
//   wrap(v, n)      above n: - n, then below 1: + n
//   linestep[c]     the step of a line code 1-4; crosscells / crossguard for 5-24
//   placementstep   one step of the candidate walk, line or cross

#include <cstdint>
#include <vector>

#include "engine/placement_codes.h"
#include "state/state.h"

namespace nl {

class Engine {
public:
    explicit Engine(State& st) : st_(st) {}

    // One step of the anchor walk. Reads anchorpattern, walkstep, anchorx,
    // anchory; for a cross code 5-24 and walkstep 0..4 it moves linex, liney to
    // that step's cell (step 4: the anchor cell), unwrapped. At steps 1-3 a
    // coordinate equal to the previous step's offset is left as it stands.
    // Lines 1-4, other codes and other steps: nothing changes.
    void findline1();

    // One step of the candidate walk. Codes 1-4: walkx, walky move one cell
    // along the line from where they stand, whatever walkstep holds. Codes 5-24
    // and walkstep 0..4: to that step's cell of the cross from (cellx, celly),
    // with the same rule for steps 1-3 as findline1. Unwrapped; walkstep is
    // not changed; other codes and steps change nothing.
    void findline2();

    // The dependency check of candidate (cellx, celly) under `pattern`.
    // Leaves: patternok (1 accepted, 0 refused); cellx, celly, walkx, walky on
    // the candidate; walkstep 0; pattern = the code of the last placement
    // walked; origx, origy = the candidate; queuelen, queuehead, queuescan,
    // checkstage (n*n + 1) and list entries 1..queuelen with -1 at queuelen + 1.
    // Never writes the puzzle. A blank that carries no code (a square number of
    // 1E+200 or more) has no placement to follow and is not listed.
    void makeblanks();

    // Evaluation passes for candidate (cellx, celly), one per cross family
    // (5-9, 10-14, 15-19, 20-24). They set patternusable, patternblanks,
    // patternfailed of their five codes, carry bestcount on, and leave
    // blankcount 0. Codes 9, 14 and 19 not admitted end their pass at once.
    void d2scross();
    void d2scross2();
    void d2scline();
    void d2scline2();

    // Direct-blanking passes for candidate (cellx, celly): the first code of
    // the family admitted, without its own marker in its cross, and accepted by
    // makeblanks gets written into puzzle(cellx, celly); cellblanked := 1 then.
    void d1scross();
    void d1scross2();
    void d1scline();
    void d1scline2();

    // Work-list operations of the dependency check, shared with the blank
    // placement's own variant of it so that both stay cheap for large orders.
    //
    // clearlists: the lists read as cleared for indexes 1..n*n (after the first
    // check of an order only the entries that the last check used, or that
    // queuelen names, are cleared again), checkstage := n*n + 1,
    // queuelen := 0, queuehead := 0, and the "already listed" marks are reset.
    // The lists are grown first if the order needs more than they hold.
    void clearlists();
    // The blank under (walkx, walky), which is not the base: sets queuescan as
    // a linear scan from index 1 would leave it (the index of its entry, or
    // queuelen + 1 when it is new) and, when new and carrying a code, appends it
    // (queuelen += 1, its position and code, -1 after it). True when appended.
    bool listblank();

private:
    void evaluatefamily(int first);  // one routine behind the d2 passes
    void blankfamily(int first);     // one routine behind the d1 passes
    // Walks the cross `code` from (cellx, celly) on walkx, walky, walkstep:
    // true when a cell holds the code's own marker (the walk stops there);
    // otherwise counts the other blanks into *count when given.
    bool crosshasown(int code, int* count);
    bool listcell(int x, int y);  // listblank on lists and marks already sized
    void fitmarks(int stride);    // marks for coordinates 0..stride - 1

    State& st_;
    // Per-cell "listed at" index, valid only where stamp_ equals generation_:
    // resetting the marks is one increment, not a sweep of n*n cells.
    std::vector<uint32_t> stamp_;
    std::vector<int> listed_;
    uint32_t generation_ = 0;
    int markstride_ = 0;
    size_t usedlen_ = 0;      // highest list index the last check wrote, cleared next time
    size_t clearedupto_ = 0;  // entries beyond this were never cleared
};

}  // namespace nl
