// Magic total, last number and page fit of the run in force.
#include "state/totals.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "state/numtext.h"
#include "state/runnumbers.h"

namespace nl {

namespace {

// The grid starts this far in from the edges; rows are this high.
constexpr int kMargin = 8;
constexpr int kRowHeight = 18;
constexpr int kMinCellWidth = 24;
constexpr int kPixelsPerChar = 8;

// Longest texts the two labels show in full.
constexpr size_t kTotalChars = 11;
constexpr size_t kLastChars = 7;

// Numbers from here up read as blanks and empty cells in the grids, so a run
// that reaches them can never be shown or played.
constexpr double kHugeNumber = 1E+200;
// Whole numbers below this are written in plain digits.
constexpr double kPlainDigits = 1E+15;

bool outofrange(double v) { return !std::isfinite(v) || std::fabs(v) >= kHugeNumber; }

// A number of the run reaches 1E+200 or is not finite. The run is monotone,
// so its two ends decide; the total is never stored in a cell.
bool runtoolarge(const RunNumbers& run) { return outofrange(run.number(1)) || outofrange(run.last()); }

// How wide the texts of a run's numbers are.
struct RunWidths {
    size_t ends = 0;      // the longer text of the first and the last number
    size_t negative = 0;  // the widest text of a negative number, 0 for none
    size_t positive = 0;  // the widest text of a positive number, 0 for none
    size_t widest = 0;    // the widest text of any number
};

void widen(RunWidths& w, double v) {
    const size_t len = numtext(v).size();
    if (v < 0) w.negative = std::max(w.negative, len);
    if (v > 0) w.positive = std::max(w.positive, len);
    w.widest = std::max(w.widest, len);
}

bool whole(double v) { return std::floor(v) == v; }

// The widths of the numbers of the run. A run of whole numbers short of
// exponent form is widest at its ends, so only other runs (decimal distances,
// exponent forms) are walked, and only when `walk` is set.
RunWidths runwidths(const settings_t& set, const RunNumbers& run, bool walk) {
    RunWidths w;
    const double s = run.number(1), d = set.distance, last = run.last();
    w.ends = std::max(numtext(s).size(), numtext(last).size());
    widen(w, s);
    widen(w, last);
    const bool plain = whole(s) && whole(d) && std::fabs(s) < kPlainDigits && std::fabs(last) < kPlainDigits;
    if (!walk || plain) return w;
    const double cells = double(set.sqrsize) * set.sqrsize;
    // The numbers the construction draws, not those of another expression.
    for (double k = 2; k < cells; ++k) widen(w, run.number(k));
    return w;
}

}  // namespace

void Totals::showtotals() {
    const settings_t& set = st_.settings;
    textvalues_t& tv = st_.textvalues;
    const RunNumbers run(set);
    double total = run.total(set.sqrsize);
    double last = run.last();
    bool huge = runtoolarge(run);

    tv.magictotal = numtext(total);
    if (!huge && tv.magictotal.size() <= kTotalChars)
        tv.totalcaption = "Magic Total = " + tv.magictotal;
    else
        tv.totalcaption = "Magic Total is {very large!}";

    std::string lasttext = numtext(last);
    if (!huge && lasttext.size() <= kLastChars)
        tv.lastcaption = "Last number equals: " + lasttext;
    else
        tv.lastcaption = "Last number is {very large!}";
}

int Totals::measure(bool walk) {
    const settings_t& set = st_.settings;
    layout_t& lay = st_.layout;
    const RunNumbers run(set);
    const bool huge = runtoolarge(run);
    const RunWidths w = runwidths(set, run, walk && !huge);

    lay.cellchars = static_cast<int>(w.widest);
    lay.answerchars = static_cast<int>(w.widest);
    // A column that mixes signs needs room for the minus sign beside the
    // widest positive number's digits (those stand 3 pixels further right).
    if (w.negative > 0 && w.positive > 0 && w.positive >= w.negative) lay.cellchars += 1;

    lay.cellwidth = lay.cellchars <= 3 ? kMinCellWidth : kPixelsPerChar * lay.cellchars;
    lay.fits = (toowide() || tootall() || huge) ? 0 : 1;
    return static_cast<int>(w.ends);
}

// Only a square that could fit the page's height is measured number by
// number: the fit runs on every key release, at any typed order.
void Totals::fitcheck() { measure(!tootall()); }

bool Totals::numberstoolarge() const { return runtoolarge(RunNumbers(st_.settings)); }

// In 64 bits, so that no typed order overflows.
bool Totals::toowide() const {
    return int64_t{st_.settings.sqrsize} * st_.layout.cellwidth + kMargin > st_.layout.pagewidth;
}

bool Totals::tootall() const {
    return int64_t{st_.settings.sqrsize} * kRowHeight + kMargin > st_.layout.pageheight;
}

void Totals::fitlayout() { st_.layout.entrylength = static_cast<int16_t>(layout()); }

void Totals::squarelayout() { layout(); }

int Totals::layout() {
    layout_t& lay = st_.layout;
    // No run draws a square past largestorder: larger orders are measured
    // by their ends alone.
    const int ends = measure(st_.settings.sqrsize <= largestorder);
    int n = st_.settings.sqrsize;
    lay.partcols = n;
    lay.partrows = n;
    if (toowide()) lay.partcols = std::max(2, (lay.pagewidth - kMargin) / lay.cellwidth);
    if (tootall()) lay.partrows = std::max(2, (lay.pageheight - kMargin) / kRowHeight);
    return ends;
}

}  // namespace nl
