/*
 * Starting from the pattern and cell in walkstate, run() walks the placement's cells and queues
 * each other blank it meets, then walks the queued placements in turn. Meeting the start cell
 * again from one of them means a circular dependency and leaves patternok at 0; running out of
 * entries sets it to 1. Cell and cursor are restored at the end, but pattern keeps the last code
 * walked.
 */
#pragma once
// The dependency check done the slow way, step by step as it is defined: every
// list entry cleared, the "already listed" test a scan from index 1. The
// engine's check must leave the same registers; the benchmark measures both.
// Only for puzzles whose blanks all carry a code.

#include "engine/placement_codes.h"
#include "state/state.h"

namespace nl::test {

struct SlowCheck {
    State& st;
    void run() {
        walkstate_t& w = st.walkstate;
        worklists_t& q = st.worklists;
        const int n = st.settings.sqrsize;
        w.patternok = 0;
        q.origx = w.cellx;
        q.origy = w.celly;
        w.walkx = w.cellx;
        w.walky = w.celly;
        // The -1 codes mark the end of the list. Entries are distinct cells other than the start,
        // at most n*n - 1, so a mark always remains.
        for (q.checkstage = 1; q.checkstage <= n * n; ++q.checkstage)
            q.queuecode[q.checkstage] = q.queuex[q.checkstage] = q.queuey[q.checkstage] = -1;
        q.queuelen = 0;
        q.queuehead = 0;
        w.walkstep = 0;
        for (;;) {
            if (w.pattern < 5) {
                w.walkx += linestep[w.pattern].dx;
                w.walky += linestep[w.pattern].dy;
            } else {
                crossstep(w.pattern, false, w.walkstep, w.cellx, w.celly, w.walkx, w.walky);
            }
            w.walkstep += 1;
            w.walkx = wrap(w.walkx, n);
            w.walky = wrap(w.walky, n);
            if (w.walkx == w.cellx && w.walky == w.celly) {
                w.walkstep = 0;
                q.queuehead += 1;
                if (q.queuecode[q.queuehead] < 0) {
                    w.patternok = 1;
                    break;
                }
                // The cursor now stands on the new base, so both tests below let it pass and the
                // walk begins.
                w.cellx = q.queuex[q.queuehead];
                w.celly = q.queuey[q.queuehead];
                w.walkx = w.cellx;
                w.walky = w.celly;
                w.pattern = q.queuecode[q.queuehead];
            }
            if (w.walkx == q.origx && w.walky == q.origy && (w.cellx != q.origx || w.celly != q.origy)) break;
            if (!(isblank(st.grids.puzzle(w.walkx, w.walky)) && (w.walkx != w.cellx || w.walky != w.celly)))
                continue;
            bool listed = false;
            for (q.queuescan = 1;; ++q.queuescan) {
                if (q.queuecode[q.queuescan] < 0) break;
                if (q.queuex[q.queuescan] == w.walkx && q.queuey[q.queuescan] == w.walky) {
                    listed = true;
                    break;
                }
            }
            if (listed) continue;
            q.queuelen += 1;
            q.queuex[q.queuelen] = w.walkx;
            q.queuey[q.queuelen] = w.walky;
            // A blank without a code would be queued as 0 and walked as a line.
            q.queuecode[q.queuelen] = static_cast<int16_t>(markercode(st.grids.puzzle(w.walkx, w.walky)));
            // This restarts a cross at its first step; cells already listed are skipped, so each
            // restart gets further.
            w.walkstep = 0;
        }
        w.cellx = q.origx;
        w.celly = q.origy;
        w.walkx = w.cellx;
        w.walky = w.celly;
        w.walkstep = 0;
    }
};

}  // namespace nl::test
