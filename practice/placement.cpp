// The pass loop of the blank placement, its random tries and the code choice.
#include "practice/placement.h"

#include <algorithm>
#include <cmath>

namespace nl {

namespace {

bool allset(const std::array<int, 25>& flags) {
    return std::all_of(flags.begin() + 1, flags.end(), [](int f) { return f == 1; });
}

}  // namespace

int Placement::draw(int k) { return static_cast<int>(std::floor(forms_.rnd() * k)) + 1; }

void Placement::evallines() {
    const auto& s = st_.settings;
    auto& w = st_.walkstate;
    auto& f = st_.patternflags;
    const int n = s.sqrsize, x = w.cellx, y = w.celly;
    const bool onanti = x + y == n + 1, ondiag = x == y;
    const bool mainlines = s.inclmain == 1, all = s.incldiags != 0;
    const bool evaluated[5] = {false, mainlines, mainlines, (mainlines && onanti) || all,
                               (mainlines && ondiag) || all};
    for (int code = 1; code <= 4; ++code) {
        if (!evaluated[code]) {
            // Off the anti-diagonal but on the diagonal, the row-and-diagonal
            // setting still counts code 3 as tried and failed here.
            if (code == 3 && mainlines && !all && ondiag) f.patternfailed[3] = 1;
            continue;
        }
        const int count = linecount(code);
        if (count >= 0) {
            f.patternusable[code] = 1;
            f.blankcount = count;
        }
        if (f.patternusable[code] == 1 && f.blankcount >= f.bestcount) {
            f.bestcount = f.blankcount;
            f.patternblanks[code] = f.bestcount;
        }
        if (f.patternusable[code] != 1) f.patternfailed[code] = 1;
        f.blankcount = 0;
    }
}

void Placement::pickpattern() {
    const auto& s = st_.settings;
    auto& w = st_.walkstate;
    const auto& f = st_.patternflags;
    for (;;) {
        int slot = draw(4);
        // Each family that is on widens the range of slots by two, in this
        // order; a later family's draw replaces the earlier one.
        for (int family = 0; family < 4; ++family)
            if (familysetting(s, family) != 0) slot = draw(6 + 2 * family);
        w.pickcode = slot;
        if (slot > 4) w.pickcode = draw(5) - 1 + familyfirst((slot - 5) / 2);
        const int c = w.pickcode;
        if (f.patternusable[c] == 1 && (s.level < 3 || f.patternblanks[c] == f.bestcount)) return;
    }
}

bool Placement::randomtry() {
    const auto& s = st_.settings;
    auto& w = st_.walkstate;
    auto& f = st_.patternflags;
    auto& pc = st_.practicestate;
    const int n = s.sqrsize;

    if (allset(f.patternfailed)) f.patternfailed.fill(0);
    w.cellx = draw(n);
    w.celly = draw(n);
    pc.request = 2;
    f.patternusable.fill(0);
    f.blankcount = 0;
    f.bestcount = 0;
    f.patternblanks.fill(0);
    if (isblank(st_.grids.puzzle(w.cellx, w.celly))) return false;

    evallines();
    if (s.inclcrossdiag != 0) engine_.d2scross();
    if (s.inclscatdiag != 0) engine_.d2scross2();
    if (s.inclcrossline != 0) engine_.d2scline();
    if (s.inclscatline != 0) engine_.d2scline2();

    if (std::none_of(f.patternusable.begin() + 1, f.patternusable.end(), [](int u) { return u == 1; }))
        return false;
    if (allset(f.patternfailed)) return false;
    pickpattern();
    w.pattern = w.pickcode;
    if (pc.placecount != 0) {
        checkblank();
        if (w.patternok != 1) return false;
    }

    Grid& puzzle = st_.grids.puzzle;
    puzzle(w.cellx, w.celly) = blankmarker(w.pickcode);
    f.patternfailed.fill(0);
    if (pc.placecount == 0) {
        // The anchor placement: its cell keeps its number.
        puzzle(w.cellx, w.celly) = st_.grids.square(w.cellx, w.celly);
        w.anchorpattern = w.pickcode;
        w.anchorx = w.cellx;
        w.anchory = w.celly;
    } else {
        markblank(w.cellx, w.celly);
    }
    return true;
}

void Placement::placeblanks() {
    // The work lists and grids must hold every cell of the order in force.
    st_.fitorder();
    mapblanks();
    placing_ = true;
    placepasses();
    placing_ = false;
}

void Placement::placepasses() {
    auto& pc = st_.practicestate;
    auto& f = st_.patternflags;
    st_.layout.showanswers = 0;
    std::fill(f.patternfailed.begin() + 1, f.patternfailed.begin() + 5, 0);
    pc.placecount = 0;
    pc.trycount = 0;
    const long long cells = static_cast<long long>(st_.settings.sqrsize) * st_.settings.sqrsize;
    for (;;) {
        forms_.yield();
        if (pc.request == -1) return;
        pc.trycount += 1;
        if (pc.trycount > cells) {
            scanblank();
            if (scanfound != 1) {
                // Without an anchor nothing was written: no answers are owed.
                if (pc.placecount == 0) pc.placecount = 1;
                return;
            }
        } else if (!randomtry()) {
            continue;
        }
        pc.placecount += 1;
        if (pc.placecount == st_.settings.blanks + 1) return;
    }
}

}  // namespace nl
