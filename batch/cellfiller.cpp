// One cell of a square under construction, filled from a partner on its lines
// or from a value of its range not yet taken, and written on the window.
#include "batch/cellfiller.h"

#include <array>

#include "engine/placement_codes.h"
#include "state/convert.h"
#include "state/numtext.h"

namespace nl {

namespace {

// The target's row, column and the two broken diagonals, walked in this order.
constexpr std::array<Offset, 4> linewalks = {{{+1, 0}, {0, +1}, {+1, -1}, {+1, +1}}};

}  // namespace

bool CellFiller::listed(int v) {
    const int n = st_.settings.sqrsize;
    auto& q = st_.worklists.queuelen;
    for (q = 1; q <= n; ++q)
        if (st_.buildstate.valuelist[q] == v) return true;
    return false;
}

void CellFiller::attach() {
    st_.fitorder();
    const int n = st_.settings.sqrsize;
    auto& b = st_.buildstate;
    auto& w = st_.walkstate;
    auto& found = st_.worklists.queuescan;
    Grid& square = st_.grids.square;
    const int low = b.lowvalue;
    const int x = w.walkx, y = w.walky;
    // Partners pair up inside the range low .. low + n - 1.
    const int pairsum = 2 * low + n - 1;

    found = 0;
    for (const Offset step : linewalks) {
        w.cellx = x;
        w.celly = y;
        for (;;) {
            w.cellx = wrap(w.cellx + step.dx, n);
            w.celly = wrap(w.celly + step.dy, n);
            if (w.cellx == x && w.celly == y) break;
            const double v = square(w.cellx, w.celly);
            if (v != emptymark && v >= low && v < low + n && found == 0) {
                square(x, y) = pairsum - v;
                found = 1;
            }
        }
    }

    if (found == 0) {
        // Draw among the values still free, so that one draw always ends it.
        int freecount = 0;
        for (int v = low; v < low + n; ++v)
            if (!listed(v)) ++freecount;
        if (freecount == 0) return;
        int pick = static_cast<int>(Int(forms_.rnd() * freecount)) + 1;
        for (w.pickcode = low;; ++w.pickcode)
            if (!listed(w.pickcode) && --pick == 0) break;
        square(x, y) = w.pickcode;
        fitlist(b.valuelist, static_cast<size_t>(b.valuecount) + 3);
        b.valuelist[++b.valuecount] = w.pickcode;
        b.valuelist[++b.valuecount] = pairsum - w.pickcode;
    }

    const double v = square(x, y);
    forms_.print((v < 0 ? "" : " ") + numtext(v) + " ");
}

}  // namespace nl
