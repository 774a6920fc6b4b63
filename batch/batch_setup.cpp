// The set-up of a batch run: the boxes tidied, the totals and the layout of
// the square for drawing (in page-sized parts when it is too big), and the
// printing page, whose only menu item is "Abort printing".
#include "batch/batch.h"
#include "state/numtext.h"

namespace nl {

namespace {

// Each cross family comes from a pair of boxes that exclude each other: the
// "only" box allows placements wholly inside the square (1), the "all" box
// wrapping ones too (2).
struct FamilyBoxes {
    const char* only;
    const char* all;
    int settings_t::*setting;
};

constexpr FamilyBoxes familyboxes[] = {
    {"Check4", "Check5", &settings_t::inclcrossdiag},
    {"Check6", "Check7", &settings_t::inclcrossline},
    {"Check8", "Check9", &settings_t::inclscatdiag},
    {"Check10", "Check11", &settings_t::inclscatline},
};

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
    crossfamilies();
    // The counts of the job before this one: the new print count is read
    // further down, and the loop shows it after the first square.
    forms_.setTitle(progresstitle());
    practice_.tidyinputs1();
    shell_.showtotals();
    ps.request = 0;
    forms_.clear();

    st_.fitorder();
    // Also sets entrylength, which bounds the random starting numbers.
    totals_.fitlayout();
    practice_.tidyinputs2();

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

void Batch::crossfamilies() {
    settings_t& set = st_.settings;
    for (const FamilyBoxes& f : familyboxes) set.*f.setting = 0;
    if (set.sqrsize != 5) return;
    for (const FamilyBoxes& f : familyboxes) {
        // Unticking runs the box's click handler, which clears the same
        // setting; the value is stored after it for that reason.
        if (forms_.value(f.only) == 1) {
            forms_.setValue(f.all, 0);
            set.*f.setting = 1;
        }
        if (forms_.value(f.all) == 1) {
            forms_.setValue(f.only, 0);
            set.*f.setting = 2;
        }
    }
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

std::string Batch::failuretitle() const {
    return "Printing failed: " + numtext(st_.practicestate.squaresdone) + " out of " +
           numtext(st_.settings.printcount) + " squares printed.";
}

}  // namespace nl
