// The blank placement's own dependency check of a random candidate, and the
// test whether a cell lies on the puzzle's anchor placement.
#include "practice/placement.h"

namespace nl {

void Placement::anchortest() {
    auto& w = st_.walkstate;
    const int n = st_.settings.sqrsize;
    onanchor = 0;
    // Until the current puzzle has its anchor there is no placement to walk;
    // the members may still hold the previous puzzle's.
    const int code = w.anchorpattern;
    if (st_.practicestate.placecount < 1 || code < 1 || code > lastcode || w.anchorx < 1 || w.anchorx > n ||
        w.anchory < 1 || w.anchory > n)
        return;
    const int x = w.cellx, y = w.celly;
    if (code < firstcross) {
        // On a line the answer and where the walk would stop follow from
        // the positions along it.
        const int line = lineof(code, w.anchorx, w.anchory, n);
        if (lineof(code, x, y, n) == line) {
            w.linex = x;
            w.liney = y;
            w.walkstep = (posof(code, x, y) - posof(code, w.anchorx, w.anchory) + n) % n;
            onanchor = 1;
        } else {
            w.linex = w.anchorx;
            w.liney = w.anchory;
            w.walkstep = n;
        }
        return;
    }
    w.linex = w.anchorx;
    w.liney = w.anchory;
    w.walkstep = 0;
    do {
        if (w.linex == x && w.liney == y) {
            onanchor = 1;
            return;
        }
        engine_.findline1();
        w.walkstep += 1;
        w.linex = wrap(w.linex, n);
        w.liney = wrap(w.liney, n);
    } while (w.linex != w.anchorx || w.liney != w.anchory);
}

// Lists, breadth-first, every blank the candidate depends on and refuses it as
// soon as one of them has the candidate in its own placement. Unlike the
// scan's check it also refuses a candidate on the anchor placement, and it
// walks each placement once straight through.
void Placement::checkblank() {
    auto& w = st_.walkstate;
    auto& q = st_.worklists;
    const Grid& puzzle = st_.grids.puzzle;
    const int n = st_.settings.sqrsize;

    w.patternok = 0;
    w.holdx = w.cellx;
    w.holdy = w.celly;
    w.walkx = w.cellx;
    w.walky = w.celly;
    engine_.clearlists();
    w.walkstep = 0;
    q.checkstage = 1;
    w.checkstep = 0;

    auto refuse = [&] {
        w.cellx = w.holdx;
        w.celly = w.holdy;
        w.walkx = w.cellx;
        w.walky = w.celly;
        st_.patternflags.patternfailed[w.pickcode] = 1;
    };

    anchortest();
    if (onanchor == 1) {
        refuse();
        return;
    }
    q.checkstage = 2;

    for (;;) {
        bool met = false;
        if (w.pattern >= 1 && w.pattern < firstcross) {
            met = !walkline();
        } else {
            for (;;) {
                w.walkstep = w.checkstep;
                engine_.findline2();
                w.checkstep += 1;
                w.walkx = wrap(w.walkx, n);
                w.walky = wrap(w.walky, n);
                if (w.walkx == w.cellx && w.walky == w.celly) break;
                if (w.walkx == w.holdx && w.walky == w.holdy) {
                    met = true;
                    break;
                }
                if (isblank(puzzle(w.walkx, w.walky))) engine_.listblank();
            }
        }
        if (met) {
            // A blank the candidate depends on would depend on the candidate.
            refuse();
            w.walkstep = 0;
            return;
        }
        // This placement is walked; the next listed blank's comes next.
        w.checkstep = 0;
        q.queuehead += 1;
        if (q.queuecode[q.queuehead] < 0) break;
        w.cellx = q.queuex[q.queuehead];
        w.celly = q.queuey[q.queuehead];
        w.walkx = w.cellx;
        w.walky = w.celly;
        w.pattern = q.queuecode[q.queuehead];
    }
    w.patternok = 1;
    w.cellx = w.holdx;
    w.celly = w.holdy;
    w.walkx = w.cellx;
    w.walky = w.celly;
}

}  // namespace nl
