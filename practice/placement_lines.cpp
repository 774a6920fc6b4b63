// The blank placement's map of the blanks by line. The evaluation, the scan
// and the dependency check ask of a line only where its blanks are and where
// a blank of the line's own code stands; the map answers by the blanks alone
// and leaves the walk registers as a walk over every cell would.
#include "practice/placement.h"

namespace nl {

namespace {

// First (or last) set position within from..to of a line's bits, 0 when none.
int firstbit(const uint64_t* bits, int from, int to) {
    for (int q = from; q <= to;) {
        const uint64_t word = bits[q / 64] >> (q % 64);
        if (word == 0) {
            q = (q / 64 + 1) * 64;
            continue;
        }
        q += __builtin_ctzll(word);
        return q <= to ? q : 0;
    }
    return 0;
}

int lastbit(const uint64_t* bits, int from, int to) {
    for (int q = to; q >= from;) {
        const uint64_t word = bits[q / 64] << (63 - q % 64);
        if (word == 0) {
            q = q / 64 * 64 - 1;
            continue;
        }
        q -= __builtin_clzll(word);
        return q >= from ? q : 0;
    }
    return 0;
}

}  // namespace

// Lines of code 1-4 are numbered 0..n-1 within their direction, and a cell's
// position 1..n along its line is the coordinate that every step of the
// check's line walk (Engine::findline2) moves on by one, from n back to 1.
int Placement::lineof(int code, int x, int y, int n) {
    switch (code) {
        case 1:
            return y - 1;
        case 2:
            return x - 1;
        case 3:
            return (x + y) % n;
        default:
            return ((x - y) % n + n) % n;
    }
}

int Placement::posof(int code, int x, int y) { return code == 2 ? y : x; }

void Placement::cellat(int code, int line, int q, int n, int& x, int& y) {
    switch (code) {
        case 1:
            x = q;
            y = line + 1;
            return;
        case 2:
            x = line + 1;
            y = q;
            return;
        case 3:
            x = q;
            y = ((line - q) % n + n) % n;
            break;
        default:
            x = q;
            y = ((q - line) % n + n) % n;
            break;
    }
    if (y == 0) y = n;
}

const uint64_t* Placement::linebits(const std::vector<uint64_t>& map, int code, int line) const {
    return &map[static_cast<size_t>((code - 1) * mapsize_ + line) * linewords_];
}

void Placement::mapblanks() {
    const int n = st_.settings.sqrsize;
    mapsize_ = n;
    linewords_ = n / 64 + 1;
    blankbits_.assign(static_cast<size_t>(4) * n * linewords_, 0);
    ownbits_.assign(blankbits_.size(), 0);
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x)
            if (isblank(st_.grids.puzzle(x, y))) markblank(x, y);
}

void Placement::markblank(int x, int y) {
    const int n = mapsize_;
    if (x < 1 || y < 1 || x > n || y > n) return;
    const int own = markercode(st_.grids.puzzle(x, y));
    for (int code = 1; code <= 4; ++code) {
        const size_t at = static_cast<size_t>((code - 1) * n + lineof(code, x, y, n)) * linewords_;
        const int q = posof(code, x, y);
        const uint64_t bit = uint64_t{1} << (q % 64);
        blankbits_[at + q / 64] |= bit;
        if (own == code) ownbits_[at + q / 64] |= bit;
    }
}

int Placement::linecount(int code) {
    auto& w = st_.walkstate;
    const int n = st_.settings.sqrsize, x = w.cellx, y = w.celly;
    const int line = lineof(code, x, y, n), p = posof(code, x, y);
    // Rows and columns are walked from their first cell, the diagonals from
    // the cell itself: code 3 forwards, code 4 backwards. A walk stops on the
    // first cell in that order that holds the code's own marker.
    const uint64_t* own = linebits(ownbits_, code, line);
    int q = 0;
    if (code <= 2) {
        q = firstbit(own, 1, n);
    } else if (code == 3) {
        q = firstbit(own, p, n);
        if (q == 0) q = firstbit(own, 1, p - 1);
    } else {
        q = lastbit(own, 1, p);
        if (q == 0) q = lastbit(own, p + 1, n);
    }
    if (q != 0) {
        cellat(code, line, q, n, w.walkx, w.walky);
        return -1;
    }
    // A complete walk comes back to the cell it started from.
    w.walkx = code == 1 ? 1 : x;
    w.walky = code == 2 ? 1 : y;
    const uint64_t* blanks = linebits(blankbits_, code, line);
    int count = 0;
    for (int i = 0; i < linewords_; ++i) count += __builtin_popcountll(blanks[i]);
    return count;
}

bool Placement::walkline() {
    auto& w = st_.walkstate;
    const int n = st_.settings.sqrsize, code = w.pattern;
    const int bx = w.cellx, by = w.celly;
    const int line = lineof(code, bx, by, n), p = posof(code, bx, by);
    // The walk ends back on the base, or earlier on the candidate.
    const int stop = lineof(code, w.holdx, w.holdy, n) == line ? posof(code, w.holdx, w.holdy) : p;
    const uint64_t* blanks = linebits(blankbits_, code, line);

    // The blanks at positions from..to, in walk order.
    auto visit = [&](int from, int to) {
        for (int q = firstbit(blanks, from, to); q != 0; q = firstbit(blanks, q + 1, to)) {
            cellat(code, line, q, n, w.walkx, w.walky);
            engine_.listblank();
        }
    };
    if (stop > p) {
        visit(p + 1, stop - 1);
    } else {
        visit(p + 1, n);
        visit(1, stop - 1);
    }
    const int steps = stop > p ? stop - p : stop - p + n;
    w.walkstep = steps - 1;
    w.checkstep = steps;
    if (stop != p) {
        w.walkx = w.holdx;
        w.walky = w.holdy;
        return false;
    }
    w.walkx = bx;
    w.walky = by;
    return true;
}

}  // namespace nl
