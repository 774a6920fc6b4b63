#pragma once
// A small puzzle for engine tests: order n, every cell a plain number below the
// blank floor unless a test names it a blank.

#include <utility>
#include <vector>

#include "engine/engine.h"
#include "state/state.h"

namespace nl::test {

struct Blank {
    int x, y;
    double value;  // a marker (blankmarker(code)) or any other value
};

inline Blank coded(int x, int y, int code) { return {x, y, blankmarker(code)}; }

struct Puzzle {
    State st;
    Engine engine{st};

    explicit Puzzle(int n = 5, const std::vector<Blank>& blanks = {}) {
        st.settings.sqrsize = n;
        st.fitorder();
        for (int y = 1; y <= n; ++y)
            for (int x = 1; x <= n; ++x) st.grids.puzzle(x, y) = x + n * (y - 1);
        for (const Blank& b : blanks) st.grids.puzzle(b.x, b.y) = b.value;
    }
    void families(int crossdiag, int scatdiag, int crossline, int scatline) {
        st.settings.inclcrossdiag = crossdiag;
        st.settings.inclscatdiag = scatdiag;
        st.settings.inclcrossline = crossline;
        st.settings.inclscatline = scatline;
    }
    void candidate(int x, int y) {
        st.walkstate.cellx = x;
        st.walkstate.celly = y;
    }
    // The listed blanks 1..queuelen as (x, y, code).
    std::vector<std::vector<int>> listed() const {
        std::vector<std::vector<int>> out;
        const worklists_t& q = st.worklists;
        for (int i = 1; i <= q.queuelen; ++i) out.push_back({q.queuex[i], q.queuey[i], q.queuecode[i]});
        return out;
    }
};

}  // namespace nl::test
