// The dependency check: breadth-first over the blanks the candidate depends on,
// refusing the candidate as soon as one of them has it in its own placement.
#include <algorithm>

#include "engine/engine.h"

namespace nl {

void Engine::fitmarks(int stride) {
    if (stride <= markstride_) return;
    std::vector<uint32_t> stamp(static_cast<size_t>(stride) * stride, 0);
    std::vector<int> listed(stamp.size(), 0);
    for (int y = 0; y < markstride_; ++y)
        for (int x = 0; x < markstride_; ++x) {
            const size_t from = static_cast<size_t>(y) * markstride_ + x,
                         to = static_cast<size_t>(y) * stride + x;
            stamp[to] = stamp_[from];
            listed[to] = listed_[from];
        }
    stamp_.swap(stamp);
    listed_.swap(listed);
    markstride_ = stride;
}

void Engine::clearlists() {
    worklists_t& q = st_.worklists;
    const int n = std::max(st_.settings.sqrsize, 0);
    const size_t cells = static_cast<size_t>(n) * n;
    // Entries 1..n*n plus the -1 after the longest possible list.
    fitlist(q.queuex, cells + 2);
    fitlist(q.queuey, cells + 2);
    fitlist(q.queuecode, cells + 2);

    // Only the entries the previous check used can differ from -1 within
    // 1..n*n; sweeping all of them for every code tried cost a third of a
    // placement at the largest orders.
    // Entries never cleared before (first check, or a larger order) are
    // cleared in full once.
    size_t used = std::max(usedlen_, static_cast<size_t>(std::max(q.queuelen, 0)) + 1);
    if (cells > clearedupto_) {
        used = cells;
        clearedupto_ = cells;
    }
    const size_t written = usedlen_;
    used = std::min(std::max<size_t>(used, 1), std::max<size_t>(cells, 1));
    for (size_t i = 1; i <= used; ++i) {
        q.queuex[i] = -1;
        q.queuey[i] = -1;
        q.queuecode[i] = -1;
    }
    // Entries a check of a larger order wrote beyond n*n stay as they are
    // now, and must be cleared once that order is in force again.
    usedlen_ = written > cells ? written : 1;
    q.checkstage = static_cast<int>(cells) + 1;
    q.queuelen = 0;
    q.queuehead = 0;

    fitmarks(n + 2);
    if (++generation_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        generation_ = 1;
    }
}

bool Engine::listblank() {
    const walkstate_t& w = st_.walkstate;
    worklists_t& q = st_.worklists;
    // Callers clear the lists first, which sizes them; a cursor or list beyond
    // that grows them rather than writing past their end.
    fitmarks(std::max(w.walkx, w.walky) + 1);
    const size_t need = static_cast<size_t>(std::max(q.queuelen, 0)) + 3;
    fitlist(q.queuex, need);
    fitlist(q.queuey, need);
    fitlist(q.queuecode, need);
    return listcell(w.walkx, w.walky);
}

bool Engine::listcell(int x, int y) {
    worklists_t& q = st_.worklists;
    const size_t at = static_cast<size_t>(y) * markstride_ + x;
    if (stamp_[at] == generation_) {
        q.queuescan = listed_[at];
        return false;
    }
    // Where a scan from index 1 would have stopped: at the -1 after the list.
    q.queuescan = q.queuelen + 1;
    const int code = markercode(st_.grids.puzzle(x, y));
    // A blank without a code (a number of the square of 1E+200 or more) has no
    // placement through which anything could depend on it: listing it would
    // end the list early and, in a cross walk, list it again and again.
    if (code == 0) return false;

    const int i = ++q.queuelen;
    q.queuex[i] = x;
    q.queuey[i] = y;
    q.queuecode[i] = static_cast<int16_t>(code);
    q.queuex[i + 1] = -1;
    q.queuey[i + 1] = -1;
    q.queuecode[i + 1] = -1;
    usedlen_ = std::max(usedlen_, static_cast<size_t>(i) + 1);
    stamp_[at] = generation_;
    listed_[at] = i;
    return true;
}

void Engine::makeblanks() {
    walkstate_t& w = st_.walkstate;
    worklists_t& q = st_.worklists;
    const Grid& puzzle = st_.grids.puzzle;
    const int n = st_.settings.sqrsize;

    w.patternok = 0;
    q.origx = w.cellx;
    q.origy = w.celly;
    clearlists();

    // The walk runs on locals and leaves its registers at the end: nothing
    // else runs meanwhile, and the walks are the whole cost of the check.
    const int ox = q.origx, oy = q.origy;
    int bx = ox, by = oy, cx = ox, cy = oy, step = 0, code = w.pattern;
    bool accepted = false;
    for (;;) {
        placementstep(code, step, bx, by, cx, cy);  // as findline2 steps
        step += 1;
        cx = wrap(cx, n);
        cy = wrap(cy, n);

        if (cx == bx && cy == by) {
            // This placement is walked: go on with the next listed blank's.
            step = 0;
            const int h = ++q.queuehead;
            if (q.queuecode[h] < 0) {
                accepted = true;  // nothing left to walk
                break;
            }
            bx = cx = q.queuex[h];
            by = cy = q.queuey[h];
            code = q.queuecode[h];
            continue;  // the new base is a listed blank, never the candidate
        }
        // Off the base, so the base is some listed blank: a circle.
        if (cx == ox && cy == oy) break;
        // A newly listed blank starts a cross walk afresh; the cells met
        // again are found listed, so the list comes out the same.
        if (isblank(puzzle(cx, cy)) && listcell(cx, cy)) step = 0;
    }

    w.patternok = accepted ? 1 : 0;
    w.pattern = code;
    w.cellx = ox;
    w.celly = oy;
    w.walkx = ox;
    w.walky = oy;
    w.walkstep = 0;
}

}  // namespace nl
