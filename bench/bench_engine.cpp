// The dependency check at the orders of the size menu: one greedy fill of a
// puzzle, every cell offered codes 1-4 in turn as the cell-by-cell scan offers
// them, with the engine's check and with the check done the slow way.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "state/state.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/slow_check.h"

namespace {

using namespace nl;

bool lineholds(const State& st, int code, int x, int y) {
    const int n = st.settings.sqrsize;
    int cx = x, cy = y;
    do {
        if (st.grids.puzzle(cx, cy) == blankmarker(code)) return true;
        cx = wrap(cx + linestep[code].dx, n);
        cy = wrap(cy + linestep[code].dy, n);
    } while (cx != x || cy != y);
    return false;
}

template <typename Check>
int fill(State& st, Check check) {
    const int n = st.settings.sqrsize;
    int written = 0;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x)
            for (int code = 1; code <= 4; ++code) {
                if (isblank(st.grids.puzzle(x, y)) || lineholds(st, code, x, y)) continue;
                st.walkstate.cellx = x;
                st.walkstate.celly = y;
                st.walkstate.pattern = code;
                check();
                if (st.walkstate.patternok == 1) {
                    st.grids.puzzle(x, y) = blankmarker(code);
                    ++written;
                }
            }
    return written;
}

void BM_FillEngineCheck(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        test::Puzzle p(n);
        state.ResumeTiming();
        benchmark::DoNotOptimize(fill(p.st, [&] { p.engine.makeblanks(); }));
    }
}

void BM_FillSlowCheck(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        test::Puzzle p(n);
        test::SlowCheck slow{p.st};
        state.ResumeTiming();
        benchmark::DoNotOptimize(fill(p.st, [&] { slow.run(); }));
    }
}

BENCHMARK(BM_FillEngineCheck)->Arg(5)->Arg(11)->Arg(17)->Arg(23)->Arg(29)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillSlowCheck)->Arg(5)->Arg(11)->Arg(17)->Arg(23)->Arg(29)->Unit(benchmark::kMillisecond);

}  // namespace
