// A random complete magic square of prime order from two knight-move seed
// paths through a random start cell. The cell start + i*D1 + k*D2 gets
// p(i) + n*q(k), p and q being the values along the two paths; every row,
// column and broken diagonal meets each i and each k once, hence one total.
#include "practice/construction.h"

#include <array>
#include <chrono>

#include "engine/placement_codes.h"
#include "state/convert.h"
#include "state/runnumbers.h"

namespace nl {

namespace {

// The knight moves of the direction codes 1-4 (entry 0 unused). Their pairs
// are independent modulo every prime from 7 up; for 5 only codes 1 and 2 are
// drawn, since 1 with 4 and 2 with 3 would put both paths on one line.
constexpr std::array<Offset, 5> knight = {{{0, 0}, {+1, +2}, {-1, +2}, {+2, +1}, {-2, +1}}};

}  // namespace

int Construction::drawwhole(int k) { return static_cast<int>(Int(forms_.rnd() * k)) + 1; }

int Construction::drawdirection() { return drawwhole(st_.settings.sqrsize == 5 ? 2 : 4); }

bool Construction::stoprequested() {
    forms_.yield();
    return st_.practicestate.request == -1;
}

void Construction::knightmove() {
    const int n = st_.settings.sqrsize;
    auto& w = st_.walkstate;
    const Offset step = knight[st_.buildstate.direction];
    w.walkx = wrap(w.walkx + step.dx, n);
    w.walky = wrap(w.walky + step.dy, n);
}

bool Construction::listed(int first, int last, int v) const {
    const auto& list = st_.buildstate.valuelist;
    for (int i = first; i <= last; ++i)
        if (list[i] == v) return true;
    return false;
}

uint64_t Construction::clockseed() {
    // Finer than seconds: two squares finished in the same second must still
    // get different blanks.
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void Construction::buildsquare() {
    startsquare();
    laypaths();
    if (st_.practicestate.request == -1) return;
    completesquare();
}

void Construction::startsquare() {
    st_.fitorder();
    const int n = st_.settings.sqrsize;
    auto& b = st_.buildstate;
    auto& w = st_.walkstate;
    Grid& square = st_.grids.square;

    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) square(x, y) = emptymark;
    for (int i = 1; i <= 2 * n; ++i) b.valuelist[i] = b.pathx[i] = b.pathy[i] = 0;

    w.cellx = drawwhole(n);
    w.celly = drawwhole(n);
    square(w.cellx, w.celly) = 1;
    b.valuelist[1] = 1;
    b.pathx[1] = w.cellx;
    b.pathy[1] = w.celly;
    b.pathstep = 2;
    w.walkx = w.cellx;
    w.walky = w.celly;
}

void Construction::laypaths() {
    st_.fitorder();
    const int n = st_.settings.sqrsize;
    auto& b = st_.buildstate;
    auto& w = st_.walkstate;
    Grid& square = st_.grids.square;

    b.direction = drawdirection();
    do {
        // Every draw, a redraw of a value already on the path included,
        // follows a yield, so a stop request can always end the redraws.
        if (stoprequested()) return;
        b.digit = drawwhole(n - 1) + 1;
        if (b.pathstep <= n) {
            if (listed(1, n, b.digit)) continue;
            b.valuelist[b.pathstep] = b.digit;
        } else {
            const int v = (b.digit - 1) * n + 1;
            if (listed(n + 1, 2 * n, v)) continue;
            b.valuelist[b.pathstep] = v;
        }
        knightmove();
        square(w.walkx, w.walky) = b.valuelist[b.pathstep];
        b.pathx[b.pathstep] = w.walkx;
        b.pathy[b.pathstep] = w.walky;
        ++b.pathstep;

        if (b.pathstep == n + 1) {
            // The second path starts from the start cell again, in another direction.
            w.walkx = w.cellx;
            w.walky = w.celly;
            b.valuelist[n + 1] = 1;
            b.pathx[n + 1] = w.cellx;
            b.pathy[n + 1] = w.celly;
            b.prevdirection = b.direction;
            do b.direction = drawdirection();
            while (b.direction == b.prevdirection);
            b.pathstep = n + 2;
        }
    } while (b.pathstep <= 2 * n);
}

void Construction::completesquare() {
    st_.fitorder();
    const int n = st_.settings.sqrsize;
    auto& b = st_.buildstate;
    auto& w = st_.walkstate;
    Grid& square = st_.grids.square;

    // The completion draws nothing; the fresh seed is for the blanks that follow.
    forms_.randomize(clockseed());

    b.pathstep = n + 1;
    b.scanindex = 1;
    w.walkx = b.pathx[n + 1];
    w.walky = b.pathy[n + 1];
    do {
        if (stoprequested()) return;
        if ((b.pathstep - 1) % n != 0) {
            // Follow the first path's step from the cell filled last.
            w.holdx = w.walkx;
            w.holdy = w.walky;
            w.walkx = wrap(w.walkx + b.pathx[b.scanindex] - b.pathx[b.scanindex - 1], n);
            w.walky = wrap(w.walky + b.pathy[b.scanindex] - b.pathy[b.scanindex - 1], n);
            square(w.walkx, w.walky) =
                square(w.holdx, w.holdy) + b.valuelist[b.scanindex] - b.valuelist[b.scanindex - 1];
            ++b.scanindex;
        } else {
            // A row starts at the second-path cell that holds its first value.
            // Only the second path's own entries n + 2 .. 2n are searched:
            // entry n + 2 may hold it, and nothing above 2n belongs to this square.
            b.lowvalue = 1;
            b.rowsearch = n + 2;
            while (b.rowsearch <= 2 * n && b.valuelist[b.rowsearch] != b.pathstep) ++b.rowsearch;
            // Lists that were not laid by the seed paths: leave the rest empty.
            if (b.rowsearch > 2 * n) return;
            w.walkx = b.pathx[b.rowsearch];
            w.walky = b.pathy[b.rowsearch];
            b.scanindex = 2;
        }
        ++b.pathstep;
    } while (b.pathstep <= n * n);

    renumber();
}

void Construction::renumber() {
    const int n = st_.settings.sqrsize;
    const RunNumbers run(st_.settings);
    Grid& square = st_.grids.square;
    Grid& puzzle = st_.grids.puzzle;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) {
            puzzle(x, y) = run.number(square(x, y));
            square(x, y) = puzzle(x, y);
        }
}

}  // namespace nl
