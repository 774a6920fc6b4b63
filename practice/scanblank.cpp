// The cell-by-cell scan: the pass after every n*n random tries of the blank
// placement. It blanks the first cell that some allowed placement justifies,
// or tells the placement that no cell is left.
#include "practice/placement.h"

namespace nl {

bool Placement::scancell() {
    const auto& s = st_.settings;
    auto& w = st_.walkstate;
    Grid& puzzle = st_.grids.puzzle;
    const int n = s.sqrsize, x = w.cellx, y = w.celly;

    anchortest();
    if (onanchor == 1) return false;
    if (isblank(puzzle(x, y))) return false;

    // The line codes go straight to the dependency check: no blank counts and
    // no difficulty rule here.
    auto tryline = [&](int code) {
        if (linecount(code) < 0) return false;  // the line holds a blank of its own code
        w.pattern = code;
        engine_.makeblanks();
        if (w.patternok != 1) return false;
        puzzle(x, y) = blankmarker(code);
        return true;
    };
    const bool mainlines = s.inclmain == 1, all = s.incldiags != 0;
    const bool onanti = x + y == n + 1, ondiag = x == y;
    if (mainlines && (tryline(1) || tryline(2))) return true;
    // Off the main diagonals, the row-and-column setting offers nothing more.
    if (!((mainlines && (ondiag || onanti)) || all)) return false;
    if ((onanti || all) && tryline(3)) return true;
    if ((ondiag || all) && tryline(4)) return true;

    // Every enabled family runs, also after an earlier one blanked the cell;
    // the last marker written stays.
    w.cellblanked = 0;
    if (s.inclcrossdiag != 0) engine_.d1scross();
    if (s.inclscatdiag != 0) engine_.d1scross2();
    if (s.inclcrossline != 0) engine_.d1scline();
    if (s.inclscatline != 0) engine_.d1scline2();
    return w.cellblanked == 1;
}

void Placement::scanblank() {
    auto& w = st_.walkstate;
    auto& pc = st_.practicestate;
    const int n = st_.settings.sqrsize;
    scanfound = 0;
    pc.trycount = 0;
    // Only a square holding numbers of 1E+200 or more can leave a puzzle
    // without an anchor this long; every cell then reads as blank or could be
    // counted as the first placement, so the placement ends here.
    if (pc.placecount < 1) return;
    if (!placing_) mapblanks();

    const int startx = draw(n);
    const int starty = draw(n);
    w.holdx = startx;
    w.holdy = starty;
    // The scan position is kept here as well, so that no walk or check run on
    // a cell can move the scan itself.
    int x = startx, y = starty;
    do {
        w.cellx = x;
        w.celly = y;
        if (scancell()) {
            markblank(x, y);
            scanfound = 1;
            return;
        }
        if (++x > n) {
            x = 1;
            if (++y > n) y = 1;
        }
    } while (x != startx || y != starty);
    w.cellx = x;
    w.celly = y;
}

}  // namespace nl
