#pragma once
// The cell filler: fills a range of values into a row, in partner pairs.

#include "platform/forms.h"
#include "state/state.h"

namespace nl {

class CellFiller {
public:
    CellFiller(State& st, Forms& forms) : st_(st), forms_(forms) {}
    // Fills (walkx, walky) from the range lowvalue .. lowvalue + n - 1: the
    // partner of the first value of the range met on the cell's row, column or
    // diagonals, else a random value of the range not among valuelist(1..n),
    // listed with its partner. Partners sum to 2 * lowvalue + n - 1, so both
    // stay in the range. When the range has no value left to draw, the cell,
    // the list and the drawing are left as they were (queuescan 0 and
    // valuecount unchanged tell the caller).
    void attach();

private:
    bool listed(int v);  // among valuelist(1..n); scans with queuelen

    State& st_;
    Forms& forms_;
};

}  // namespace nl
