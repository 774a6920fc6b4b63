// The set-up of a batch run: the boxes tidied, the totals and the layout of
// the square for drawing (in page-sized parts when it is too big), and the
// printing page, whose only menu item is "Abort printing".
#include "batch/batch.h"
#include "state/numtext.h"
#include "state/totals.h"

namespace nl {

namespace {

// The menus of the printing page beside the core of hidemain: shown or
// hidden on entering it. Those on the menu bar are switched back on leaving;
// the items of the practice menu wait there, hidden, for the next run.
struct PageMenu {
    const char* name;
    bool shown;
    bool onbar;
};

constexpr PageMenu printingmenus[] = {
    {"printoptions", false, true}, {"puzzlemode", false, true}, {"size", false, true},
    {"aprinting", true, false},    {"qplaying", false, false},  {"newsquare", false, false},
    {"startover", false, false},   {"options1", true, true},
};

}  // namespace

void Batch::mainsub1() {
    settings_t& set = st_.settings;
    practicestate_t& ps = st_.practicestate;

    ps.practiceon = 0;  // clicks on the printed squares open no entry box
    practice_.crossfamilies();
    // The counts of the job before this one: the new print count is read
    // further down, and the loop shows it after the first square.
    forms_.setTitle(progresstitle());
    practice_.tidyinputs1();
    shell_.showtotals();
    ps.request = 0;
    forms_.clear();

    st_.fitorder();
    // Also sets entrylength, which bounds the random starting numbers.
    Totals(st_).fitlayout();
    practice_.tidyinputs2();
    drawing_.reservelabels();

    shell_.hidemain();
    for (const PageMenu& m : printingmenus) forms_.setVisible(m.name, m.shown);

    forms_.maximize();
    st_.layout.originx = 8;
    st_.layout.originy = 8;
    ps.basestart = set.startnum;
}

void Batch::leaveprintingpage() {
    shell_.showmain();
    for (const PageMenu& m : printingmenus)
        if (m.onbar) forms_.setVisible(m.name, !m.shown);
}

std::string Batch::progresstitle() const {
    const settings_t& set = st_.settings;
    const std::string n = numtext(set.sqrsize);
    const char* ending = set.printmode == 2   ? " puzzles and answers left to print."
                         : set.printmode == 1 ? " puzzles left to print."
                                              : " squares left to print.";
    return "Creating (" + n + " by " + n +
           ") Complete Magic Square(s): " + numtext(set.printcount - st_.practicestate.squaresdone) +
           " out of " + numtext(set.printcount) + ending;
}

std::string Batch::toolargetitle() {
    const std::string n = numtext(largestorder);
    return "Squares larger than " + n + " by " + n + " cannot be printed.";
}

namespace {

std::string failed(double printed, double count) {
    return "Printing failed: " + numtext(printed) + " out of " + numtext(count) + " squares printed.";
}

}  // namespace

std::string Batch::failuretitle() const {
    return failed(st_.practicestate.squaresdone, st_.settings.printcount);
}

std::string Batch::losttitle() const { return failed(0, st_.settings.printcount); }

}  // namespace nl
