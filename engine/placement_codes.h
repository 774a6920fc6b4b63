#pragma once
// The 24 placement codes as data: the line steps of codes 1-4, the five cells of
// every cross 5-24 in the order of both walks, the guards (derived from the
// cells), the blank markers and the wrap rule. Header-only and constexpr so that
// the walks, the passes and the blank placement share one copy of the tables.

#include <array>
#include <cstdint>

#include "state/state.h"

namespace nl {

inline constexpr int firstcross = 5;  // codes 1-4 are lines, 5-24 crosses
inline constexpr int lastcode = 24;

struct Offset {
    int dx, dy;
};

// One step of a line walk of codes 1-4 (index 0 unused): the cursor moves by it
// from wherever it stands.
inline constexpr std::array<Offset, 5> linestep = {{{0, 0}, {1, 0}, {0, 1}, {1, -1}, {1, 1}}};

// The four cells of each cross besides its base cell (0, 0), as offsets from
// the base, in the order of the candidate walk (findline2), steps 0 to 3.
// Step 4 of every cross is the base itself. Entries 0-4 unused.
inline constexpr std::array<std::array<Offset, 4>, 25> crosscells = {{
    {},
    {},
    {},
    {},
    {},
    {{{-1, -1}, {+1, -1}, {+1, +1}, {-1, +1}}},  // 5  X arm 1, base = centre
    {{{+2, 0}, {+2, +2}, {0, +2}, {+1, +1}}},    // 6
    {{{-2, 0}, {-2, +2}, {0, +2}, {-1, +1}}},    // 7
    {{{0, -2}, {+2, -2}, {+2, 0}, {+1, -1}}},    // 8
    {{{0, -2}, {-2, -2}, {-2, 0}, {-1, -1}}},    // 9
    {{{-2, -2}, {+2, -2}, {+2, +2}, {-2, +2}}},  // 10 X arm 2, base = centre
    {{{+4, 0}, {+4, +4}, {0, +4}, {+2, +2}}},    // 11
    {{{-4, 0}, {-4, +4}, {0, +4}, {-2, +2}}},    // 12
    {{{0, -4}, {+4, -4}, {+4, 0}, {+2, -2}}},    // 13
    {{{0, -4}, {-4, -4}, {-4, 0}, {-2, -2}}},    // 14
    {{{-1, 0}, {0, -1}, {+1, 0}, {0, +1}}},      // 15 plus arm 1, base = centre
    {{{0, +1}, {0, +2}, {-1, +1}, {+1, +1}}},    // 16
    {{{+1, 0}, {+2, 0}, {+1, -1}, {+1, +1}}},    // 17
    {{{-1, 0}, {-2, 0}, {-1, -1}, {-1, +1}}},    // 18
    {{{0, -1}, {0, -2}, {-1, -1}, {+1, -1}}},    // 19
    {{{-2, 0}, {0, -2}, {+2, 0}, {0, +2}}},      // 20 plus arm 2, base = centre
    {{{0, +2}, {0, +4}, {-2, +2}, {+2, +2}}},    // 21
    {{{+2, 0}, {+4, 0}, {+2, -2}, {+2, +2}}},    // 22
    {{{-2, 0}, {-4, 0}, {-2, -2}, {-2, +2}}},    // 23
    {{{0, -2}, {0, -4}, {-2, -2}, {+2, -2}}},    // 24
}};

// The anchor walk (findline1) visits the same cells; for six codes the first
// three come in reverse. Entry k is the index into crosscells of step k.
inline constexpr std::array<std::array<int8_t, 4>, 25> anchororder = [] {
    std::array<std::array<int8_t, 4>, 25> order{};
    for (auto& o : order) o = {0, 1, 2, 3};
    for (int code : {7, 8, 9, 12, 13, 14}) order[code] = {2, 1, 0, 3};
    return order;
}();

// Step `step` (0..4) of cross `code` from base (bx, by), in the candidate walk's
// order or the anchor walk's, moves the cursor (cx, cy), unwrapped. At steps
// 1-3 a coordinate equal to the previous step's offset is left alone: the
// cursor keeps the value that step left after the wrap. Steps 0 and 4 set both
// coordinates. A code or step out of range changes nothing.
constexpr void crossstep(int code, bool anchorwalk, int step, int bx, int by, int& cx, int& cy) {
    if (code < firstcross || code > lastcode || step < 0 || step > 4) return;
    if (step == 4) {
        cx = bx;
        cy = by;
        return;
    }
    const auto& order = anchororder[code];
    const Offset o = crosscells[code][anchorwalk ? order[step] : step];
    if (step == 0) {
        cx = bx + o.dx;
        cy = by + o.dy;
        return;
    }
    const Offset prev = crosscells[code][anchorwalk ? order[step - 1] : step - 1];
    if (o.dx != prev.dx) cx = bx + o.dx;
    if (o.dy != prev.dy) cy = by + o.dy;
}

// One step of the candidate walk of any code from base (bx, by): a line code
// moves the cursor one cell along its line from where it stands, a cross code
// takes step `step` of its cross. Unwrapped; other codes change nothing.
constexpr void placementstep(int code, int step, int bx, int by, int& cx, int& cy) {
    if (code >= 1 && code < firstcross) {
        cx += linestep[code].dx;
        cy += linestep[code].dy;
        return;
    }
    crossstep(code, false, step, bx, by, cx, cy);
}

// Smallest and largest offsets of a cross's five cells, from which its guard
// follows: the cross lies wholly inside the square without wrapping.
struct Extent {
    int minx, maxx, miny, maxy;
};
inline constexpr std::array<Extent, 25> crossextent = [] {
    std::array<Extent, 25> ext{};
    for (int code = firstcross; code <= lastcode; ++code) {
        Extent e{0, 0, 0, 0};
        for (Offset o : crosscells[code]) {
            e.minx = o.dx < e.minx ? o.dx : e.minx;
            e.maxx = o.dx > e.maxx ? o.dx : e.maxx;
            e.miny = o.dy < e.miny ? o.dy : e.miny;
            e.maxy = o.dy > e.maxy ? o.dy : e.maxy;
        }
        ext[code] = e;
    }
    return ext;
}();

// The guard of cross `code` at base (x, y) in an order-n square.
constexpr bool crossguard(int code, int x, int y, int n) {
    if (code < firstcross || code > lastcode) return false;
    const Extent& e = crossextent[code];
    return x + e.minx > 0 && y + e.miny > 0 && x + e.maxx <= n && y + e.maxy <= n;
}

// A cross is admitted when its guard holds or its family may wrap (setting 2).
constexpr bool crossadmitted(int code, int x, int y, int n, int setting) {
    return setting == 2 || crossguard(code, x, y, n);
}

// Families of crosses: 0 Cross-Diagonal (5-9), 1 Scattered-Cross-Diagonal
// (10-14), 2 Cross-Line (15-19), 3 Scattered-Cross-Line (20-24).
constexpr int familyfirst(int family) { return firstcross + 5 * family; }
constexpr int familyof(int code) { return (code - firstcross) / 5; }
inline int familysetting(const settings_t& s, int family) {
    switch (family) {
        case 0:
            return s.inclcrossdiag;
        case 1:
            return s.inclscatdiag;
        case 2:
            return s.inclcrossline;
        case 3:
            return s.inclscatline;
        default:
            return 0;
    }
}

// A blank records the code that justifies it as 10^(199 + code). Written as
// literals: pow() and repeated multiplication may miss these doubles in the
// last bit, and every reading is an exact comparison. Entry 0 unused.
inline constexpr std::array<double, 25> blankmarkers = {
    0.0,    1E+200, 1E+201, 1E+202, 1E+203, 1E+204, 1E+205, 1E+206, 1E+207, 1E+208, 1E+209, 1E+210, 1E+211,
    1E+212, 1E+213, 1E+214, 1E+215, 1E+216, 1E+217, 1E+218, 1E+219, 1E+220, 1E+221, 1E+222, 1E+223};

inline constexpr double blankfloor = 1E+200;

// The marker of code 1..24 (0 for any other code: never written).
constexpr double blankmarker(int code) { return code >= 1 && code <= lastcode ? blankmarkers[code] : 0.0; }

// Any cell of 1E+200 or more is a blank, whether or not it carries a code.
constexpr bool isblank(double v) { return v >= blankfloor; }

// The code a cell's value names: the c whose marker equals it exactly, else 0
// (no blank, or a blank without a code).
constexpr int markercode(double v) {
    if (!isblank(v)) return 0;
    for (int c = 1; c <= lastcode; ++c)
        if (v == blankmarkers[c]) return c;
    return 0;
}

// The wrap rule of every walk: one correction per coordinate and step, since
// no offset or line step reaches n in size.
constexpr int wrap(int v, int n) {
    if (v > n) v -= n;
    if (v < 1) v += n;
    return v;
}

}  // namespace nl
