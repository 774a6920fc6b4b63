// The cross families' passes: evaluation for a random try, direct blanking for
// the cell-by-cell scan. Each group of four is one routine over the family's codes.
#include "engine/engine.h"

namespace nl {

bool Engine::crosshasown(int code, int* count) {
    walkstate_t& w = st_.walkstate;
    const Grid& puzzle = st_.grids.puzzle;
    const int n = st_.settings.sqrsize;
    const double own = blankmarker(code);
    w.walkx = w.cellx;
    w.walky = w.celly;
    w.walkstep = 0;
    for (;;) {
        const double v = puzzle(w.walkx, w.walky);
        if (v == own) return true;
        if (count && isblank(v)) ++*count;
        crossstep(code, false, w.walkstep, w.cellx, w.celly, w.walkx, w.walky);
        w.walkstep += 1;
        w.walkx = wrap(w.walkx, n);
        w.walky = wrap(w.walky, n);
        if (w.walkx == w.cellx && w.walky == w.celly) return false;
    }
}

// The last code of each of the first three families (9, 14, 19) ends its
// family's evaluation when its cross is not admitted, keeping its failed flag;
// code 24 is closed like any other.
static constexpr bool endsfamily(int code) { return code == 9 || code == 14 || code == 19; }

void Engine::evaluatefamily(int first) {
    walkstate_t& w = st_.walkstate;
    patternflags_t& f = st_.patternflags;
    const int n = st_.settings.sqrsize;
    const int setting = familysetting(st_.settings, familyof(first));
    const int x = w.cellx, y = w.celly;
    for (int c = first; c < first + 5; ++c) {
        if (!crossadmitted(c, x, y, n, setting)) {
            if (endsfamily(c)) return;
        } else if (!crosshasown(c, &f.blankcount)) {
            f.patternusable[c] = 1;
            if (f.blankcount >= f.bestcount) {
                f.bestcount = f.blankcount;
                f.patternblanks[c] = f.bestcount;
            }
        }
        if (f.patternusable[c] != 1) f.patternfailed[c] = 1;
        f.blankcount = 0;
    }
}

void Engine::blankfamily(int first) {
    walkstate_t& w = st_.walkstate;
    const int n = st_.settings.sqrsize;
    const int setting = familysetting(st_.settings, familyof(first));
    for (int c = first; c < first + 5; ++c) {
        if (!crossadmitted(c, w.cellx, w.celly, n, setting)) continue;
        if (crosshasown(c, nullptr)) continue;
        w.pattern = c;
        makeblanks();  // leaves cellx, celly on the candidate
        if (w.patternok == 1) {
            st_.grids.puzzle(w.cellx, w.celly) = blankmarker(c);
            w.cellblanked = 1;
            return;
        }
    }
}

void Engine::d2scross() { evaluatefamily(familyfirst(0)); }
void Engine::d2scross2() { evaluatefamily(familyfirst(1)); }
void Engine::d2scline() { evaluatefamily(familyfirst(2)); }
void Engine::d2scline2() { evaluatefamily(familyfirst(3)); }

void Engine::d1scross() { blankfamily(familyfirst(0)); }
void Engine::d1scross2() { blankfamily(familyfirst(1)); }
void Engine::d1scline() { blankfamily(familyfirst(2)); }
void Engine::d1scline2() { blankfamily(familyfirst(3)); }

}  // namespace nl
