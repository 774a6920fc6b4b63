// A whole batch run on the real window: 25 squares built, blanked, drawn and
// printed as puzzle and answers into one PDF, for a small order and for the
// largest order of the size menu. The yields are real (the window's event
// loop, with nothing else to do), so are the drawing and the PDF writing;
// the size of the PDF is reported beside the time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "window/tessary2.h"

namespace {

QApplication& app() {
    static int argc = 1;
    static char name[] = "bench_batch";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication instance(argc, argv);
    return instance;
}

void sizeitem(nl::Tessary2& w, int n) {
    switch (n) {
        case 5:
            w.sqr5_Click();
            break;
        case 29:
            w.sqr29_Click();
            break;
    }
}

void BM_BatchBothIntoPdf(benchmark::State& state) {
    app();
    const int n = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    int pages = 0;
    double bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<nl::Tessary2>();
        w->setPrintFolder(dir.path());
        w->show();
        w->activate();  // the start-up defaults: both puzzles and answers, 100 blanks
        sizeitem(*w, n);
        w->setCaption("Text1", "25");
        state.ResumeTiming();

        w->batch.Command1_Click();

        state.PauseTiming();
        if (w->st.practicestate.squaresdone != 25) state.SkipWithError("the batch stopped early");
        pages += 50;
        bytes = QFileInfo(w->lastPrintFile()).size();
        w.reset();
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        state.ResumeTiming();
    }
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
    state.counters["pdf_bytes"] = bytes;  // of the run's one file
}
BENCHMARK(BM_BatchBothIntoPdf)->Arg(5)->Arg(29)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
