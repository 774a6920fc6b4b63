#pragma once
// What the blank placement tests share: a rig of state, forms and engine, test
// squares, and an independent reading of placements, markers and solvability
// (written from the rules of the game, not from the engine's tables).

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "platform/nullforms.h"
#include "practice/placement.h"
#include "state/state.h"

namespace nl::test {

// NullForms whose random numbers can be scripted: queued values come first,
// then the seeded generator.
class ScriptForms : public NullForms {
public:
    std::deque<double> script;
    int draws = 0;
    double rnd() override {
        ++draws;
        if (!script.empty()) {
            double r = script.front();
            script.pop_front();
            return r;
        }
        return NullForms::rnd();
    }
    // The value that Int(r * k) + 1 turns into `value`.
    static double pick(int value, int k) { return (value - 0.5) / k; }
};

struct Rig {
    State st;
    ScriptForms forms;
    Engine engine{st};
    Placement placement{st, forms, engine};

    explicit Rig(int n) {
        st.settings.sqrsize = n;
        st.settings.startnum = 1;
        st.settings.distance = 1;
        st.settings.blanks = 100;
        st.settings.level = 3;
        st.settings.inclmain = 1;
        st.fitorder();
    }
    double& puzzle(int x, int y) { return st.grids.puzzle(x, y); }
};

// The exact double of a blank of code c, read from its decimal text.
inline double marker(int code) { return std::stod("1E+" + std::to_string(199 + code)); }

// The code a cell's value names, 0 for a number or a blank without a code.
inline int codeof(double v) {
    for (int c = 1; c <= 24; ++c)
        if (v == marker(c)) return c;
    return 0;
}

inline int wrapped(int v, int n) { return ((v - 1) % n + n) % n + 1; }

using Cell = std::pair<int, int>;

// Cross code 5..24 at base (x, y): its five cells before wrapping. Each family
// is an X or a plus around a centre; the family's first code takes the base as
// the centre, the other four take it as the end of one arm.
inline std::vector<Cell> crossraw(int code, int x, int y) {
    const int family = (code - 5) / 5, j = (code - 5) % 5;
    const int arm = family % 2 == 0 ? 1 : 2;
    const bool xshape = family < 2;
    static const Cell xcentre[5] = {{0, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    static const Cell pcentre[5] = {{0, 0}, {0, 1}, {1, 0}, {-1, 0}, {0, -1}};
    static const Cell xarms[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    static const Cell parms[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    const Cell c = xshape ? xcentre[j] : pcentre[j];
    const int cx = x + arm * c.first, cy = y + arm * c.second;
    std::vector<Cell> cells{{cx, cy}};
    for (const Cell& a : xshape ? xarms : parms) cells.push_back({cx + arm * a.first, cy + arm * a.second});
    return cells;
}

// The cells of placement `code` taken from (x, y), wrapped into 1..n.
inline std::vector<Cell> cellsof(int code, int x, int y, int n) {
    std::vector<Cell> cells;
    if (code >= 5) {
        for (auto [cx, cy] : crossraw(code, x, y)) cells.push_back({wrapped(cx, n), wrapped(cy, n)});
        return cells;
    }
    for (int a = 1; a <= n; ++a) {
        for (int b = 1; b <= n; ++b) {
            const bool on = code == 1   ? b == y
                            : code == 2 ? a == x
                            : code == 3 ? (a + b - x - y) % n == 0
                                        : ((a - b - x + y) % n + n) % n == 0;
            if (on) cells.push_back({a, b});
        }
    }
    return cells;
}

// A cross lies wholly inside the square without wrapping.
inline bool inside(int code, int x, int y, int n) {
    for (auto [cx, cy] : crossraw(code, x, y))
        if (cx < 1 || cy < 1 || cx > n || cy > n) return false;
    return true;
}

inline int familysettingof(const settings_t& s, int code) {
    const int v[4] = {s.inclcrossdiag, s.inclscatdiag, s.inclcrossline, s.inclscatline};
    return v[(code - 5) / 5];
}

// May a blank at (x, y) be justified by `code` under the settings?
inline bool allowed(const settings_t& s, int code, int x, int y) {
    const int n = s.sqrsize;
    switch (code) {
        case 1:
        case 2:
            return s.inclmain == 1;
        case 3:
            return s.incldiags != 0 || (s.inclmain == 1 && x + y == n + 1);
        case 4:
            return s.incldiags != 0 || (s.inclmain == 1 && x == y);
        default: {
            const int f = familysettingof(s, code);
            return f == 2 || (f == 1 && inside(code, x, y, n));
        }
    }
}

// Fills the blanks one at a time, each from its own placement once the other
// cells of that placement are known, and compares with the square. True when
// every blank was filled with its square's number.
inline bool solvable(const State& st, std::string* why = nullptr) {
    const int n = st.settings.sqrsize;
    const double total = n * st.settings.startnum + st.settings.distance * n * (double(n) * n - 1) / 2;
    std::vector<std::vector<double>> g(n + 1, std::vector<double>(n + 1));
    std::vector<Cell> open;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) {
            g[x][y] = st.grids.puzzle(x, y);
            if (g[x][y] >= 1E+200) open.push_back({x, y});
        }
    bool progress = true;
    while (!open.empty() && progress) {
        progress = false;
        for (size_t i = 0; i < open.size(); ++i) {
            auto [x, y] = open[i];
            const int code = codeof(g[x][y]);
            if (code == 0) {
                if (why) *why = "a blank without a code";
                return false;
            }
            double rest = 0;
            bool known = true;
            for (auto [a, b] : cellsof(code, x, y, n)) {
                if (a == x && b == y) continue;
                if (g[a][b] >= 1E+200) known = false;
                rest += g[a][b];
            }
            if (!known) continue;
            g[x][y] = total - rest;
            if (g[x][y] != st.grids.square(x, y)) {
                if (why)
                    *why = "blank (" + std::to_string(x) + ", " + std::to_string(y) + ") works out wrong";
                return false;
            }
            open.erase(open.begin() + i);
            --i;
            progress = true;
        }
    }
    if (!open.empty() && why) *why = std::to_string(open.size()) + " blanks depend on each other in a circle";
    return open.empty();
}

// A complete magic square of prime order n >= 5 into `square` and `puzzle`:
// s + d * (n * A + B) with A, B linear forms of (x, y) mod n whose coefficients
// keep every row, column, broken diagonal and (for n = 5) every cross of five
// different digits. `seed` picks the coefficients and a shift.
inline void formulasquare(State& st, unsigned seed) {
    const int n = st.settings.sqrsize;
    auto good = [n](int a, int b) { return a % n && b % n && (a - b) % n && (a + b) % n; };
    std::vector<std::pair<int, int>> forms;
    for (int a = 1; a < n; ++a)
        for (int b = 1; b < n; ++b)
            if (good(a, b)) forms.push_back({a, b});
    unsigned r = seed * 2654435761u + 12345u;
    auto next = [&r]() {
        r = r * 1103515245u + 12345u;
        return (r >> 8) & 0xFFFFFF;
    };
    std::pair<int, int> f1, f2;
    do {
        f1 = forms[next() % forms.size()];
        f2 = forms[next() % forms.size()];
    } while ((f1.first * f2.second - f1.second * f2.first) % n == 0);
    const int sx = next() % n, sy = next() % n;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) {
            const int A = (f1.first * (x + sx) + f1.second * (y + sy)) % n;
            const int B = (f2.first * (x + sx) + f2.second * (y + sy)) % n;
            st.grids.square(x, y) = st.settings.startnum + st.settings.distance * (n * A + B);
            st.grids.puzzle(x, y) = st.grids.square(x, y);
        }
}

}  // namespace nl::test
