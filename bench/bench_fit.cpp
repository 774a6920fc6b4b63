// The page fit runs on every key release in the number and size boxes, and
// the layout at the start of every run and of every randomly started square:
// what each costs for whole and decimal runs, at the orders a user reaches.
#include <benchmark/benchmark.h>

#include "state/state.h"
#include "state/totals.h"

namespace {

struct Run {
    int n;
    double s, d;
};

// Whole, decimal and negative decimal runs at 5, 29 (the largest that fits),
// 101 (the largest printed) and the largest typed order; then runs whose
// units pass 2^53 (rounded through their digits) and 128 bits (worked in
// decimal digits).
const Run runs[] = {{5, 1, 1},           {29, 1, 1},         {5, 1, 0.5},          {29, 1, 0.5},
                    {29, -1, 0.17},      {101, 1, 0.5},      {2147483647, 1, 0.5}, {29, -7.2E-17, -0.0568},
                    {101, -.04, -1E-16}, {29, 1E-23, 1E+20}, {101, 1E-23, 1E+20}};

nl::State state(const Run& r) {
    nl::State st;
    st.layout.pagewidth = 753;
    st.layout.pageheight = 530;
    st.settings.sqrsize = r.n;
    st.settings.startnum = r.s;
    st.settings.distance = r.d;
    return st;
}

// One of the fit operations, again and again on the same run.
template <void (nl::Totals::*op)()>
void BM_fit(benchmark::State& bs) {
    nl::State st = state(runs[bs.range(0)]);
    nl::Totals totals(st);
    for (auto _ : bs) {
        (totals.*op)();
        benchmark::DoNotOptimize(st.layout.cellwidth);
    }
}

}  // namespace

BENCHMARK(BM_fit<&nl::Totals::fitcheck>)->Name("fitcheck")->DenseRange(0, 10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_fit<&nl::Totals::fitlayout>)
    ->Name("fitlayout")
    ->DenseRange(0, 10)
    ->Unit(benchmark::kMicrosecond);
