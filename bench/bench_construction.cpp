// Building one complete square for each order of the size menu, with a yield
// that does nothing, so the figure is the construction's own work.
#include <benchmark/benchmark.h>

#include "platform/nullforms.h"
#include "practice/construction.h"

namespace {

void BM_buildsquare(benchmark::State& state) {
    nl::State st;
    nl::NullForms forms;
    st.settings.sqrsize = static_cast<int>(state.range(0));
    st.settings.startnum = 1;
    st.settings.distance = 1;
    nl::Construction construction(st, forms);
    for (auto _ : state) {
        construction.buildsquare();
        benchmark::DoNotOptimize(st.grids.puzzle(1, 1));
    }
    state.counters["yields/square"] =
        benchmark::Counter(static_cast<double>(forms.yields), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_buildsquare)->Arg(5)->Arg(7)->Arg(11)->Arg(13)->Arg(17)->Arg(19)->Arg(23)->Arg(29);

}  // namespace
