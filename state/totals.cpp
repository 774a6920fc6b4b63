// Magic total, last number and page fit of the run in force.
#include "state/totals.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "state/numtext.h"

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

bool outofrange(double v) { return !std::isfinite(v) || std::fabs(v) >= kHugeNumber; }

double lastnumber(const settings_t& set) {
    double n = set.sqrsize;
    return set.startnum + (n * n - 1) * set.distance;
}

double magicsum(const settings_t& set) {
    double n = set.sqrsize, s = set.startnum, d = set.distance;
    // This grouping is the one whose rounding the labels show for large
    // numbers; do not simplify it to n*s + d*n*(n*n - 1)/2.
    double bracket = n * (n * (n - 1) / 2 + (n + 1) / 2) + ((d - 1) * n) * (n * (n + 1) / 2 - (n + 1) / 2);
    return bracket + (s - 1) * n;
}

// The first number, the last number or the total cannot be held or shown.
bool runtoolarge(const settings_t& set) {
    return outofrange(set.startnum) || outofrange(lastnumber(set)) || outofrange(magicsum(set));
}

// The drawing-limit test alone, in 64 bits so that no typed order overflows.
bool toowide(const State& st) {
    return int64_t{st.settings.sqrsize} * st.layout.cellwidth + kMargin > st.layout.pagewidth;
}
bool tootall(const State& st) {
    return int64_t{st.settings.sqrsize} * kRowHeight + kMargin > st.layout.pageheight;
}

}  // namespace

void Totals::showtotals() {
    const settings_t& set = st_.settings;
    textvalues_t& tv = st_.textvalues;
    double total = magicsum(set);
    double last = lastnumber(set);
    bool huge = runtoolarge(set);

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

int Totals::measure() {
    const settings_t& set = st_.settings;
    layout_t& lay = st_.layout;
    double first = set.startnum;
    double last = lastnumber(set);
    std::string firsttext = numtext(first), lasttext = numtext(last);

    lay.cellchars = static_cast<int>(std::max(lasttext.size(), firsttext.size()));
    int widest = lay.cellchars;

    // A column that mixes signs needs room for the minus sign beside the
    // positive end's digits.
    if (first < 0 || last < 0) {
        bool firstpositive = first > 0 && last < 0;
        bool lastpositive = last > 0 && first < 0;
        if ((firstpositive && firsttext.size() >= lasttext.size()) ||
            (lastpositive && lasttext.size() >= firsttext.size()))
            lay.cellchars += 1;
    }

    lay.cellwidth = lay.cellchars <= 3 ? kMinCellWidth : kPixelsPerChar * lay.cellchars;
    lay.fits = (toowide(st_) || tootall(st_) || runtoolarge(set)) ? 0 : 1;
    return widest;
}

void Totals::fitcheck() { measure(); }

bool Totals::numberstoolarge() const { return runtoolarge(st_.settings); }

void Totals::fitlayout() {
    layout_t& lay = st_.layout;
    lay.entrylength = static_cast<int16_t>(measure());
    int n = st_.settings.sqrsize;
    lay.partcols = n;
    lay.partrows = n;
    if (toowide(st_)) lay.partcols = std::max(2, (lay.pagewidth - kMargin) / lay.cellwidth);
    if (tootall(st_)) lay.partrows = std::max(2, (lay.pageheight - kMargin) / kRowHeight);
}

}  // namespace nl
