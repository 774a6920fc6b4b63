// The blank placement of one puzzle, 100 blanks asked, with a yield that does
// nothing. Each iteration places the blanks of a fresh copy of one square.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "platform/nullforms.h"
#include "practice/placement.h"
#include "state/state.h"

namespace {

// A complete square of prime order n: s + d * (n * A + B), A and B linear
// forms of (x, y) whose coefficients keep every line of n different digits.
void makesquare(nl::State& st) {
    const int n = st.settings.sqrsize;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) {
            const int a = (x + 2 * y) % n, b = (2 * x + y) % n;
            st.grids.square(x, y) = st.settings.startnum + st.settings.distance * (n * a + b);
        }
}

void placement(benchmark::State& state, int n, int incldiags) {
    nl::State st;
    st.settings.sqrsize = n;
    st.settings.startnum = 1;
    st.settings.distance = 1;
    st.settings.blanks = 100;
    st.settings.level = 3;
    st.settings.inclmain = 1;
    st.settings.incldiags = incldiags;
    st.fitorder();
    makesquare(st);
    nl::NullForms forms;
    nl::Engine engine(st);
    nl::Placement place(st, forms, engine);
    long long blanks = 0, passes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int y = 1; y <= n; ++y)
            for (int x = 1; x <= n; ++x) st.grids.puzzle(x, y) = st.grids.square(x, y);
        forms.yields = 0;
        state.ResumeTiming();
        place.placeblanks();
        blanks += st.practicestate.placecount - 1;
        passes += forms.yields;
    }
    state.counters["blanks"] = benchmark::Counter(double(blanks), benchmark::Counter::kAvgIterations);
    state.counters["passes"] = benchmark::Counter(double(passes), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK_CAPTURE(placement, n5_default, 5, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(placement, n5_alldiagonals, 5, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(placement, n13_default, 13, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(placement, n13_alldiagonals, 13, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(placement, n29_default, 29, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(placement, n29_alldiagonals, 29, 1)->Unit(benchmark::kMillisecond);
