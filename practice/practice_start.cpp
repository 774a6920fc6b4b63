// What a practice run does once before its first square, the tidying of the
// number boxes, and the random starting number drawn before each square.
#include <algorithm>
#include <cmath>
#include <limits>

#include "practice/practicerun.h"
#include "state/convert.h"
#include "state/numtext.h"
#include "state/runnumbers.h"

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

}  // namespace

void PracticeRun::crossfamilies() {
    settings_t& set = st_.settings;
    // The cross patterns sum to the magic total in 5 by 5 squares only; other
    // orders use none.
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

bool PracticeRun::practicestart() {
    settings_t& set = st_.settings;
    practicestate_t& ps = st_.practicestate;

    crossfamilies();

    // Kept so that a start on a square too big to draw can be undone.
    const practicestate_t before = ps;
    const int printmodebefore = set.printmode;

    ps.practiceon = 1;
    ps.saveprintmode = set.printmode;
    set.printmode = 1;
    ps.rightcount = 0;
    ps.wrongcount = 0;
    ps.squaresdone = 0;

    tidyinputs1();
    shell_.showtotals();
    ps.request = 0;
    forms_.clear();

    // An order past any that is drawn fits no page, and the grids for it
    // could not even be made: it is not sized at all.
    const bool sizable = set.sqrsize <= largestorder;
    if (sizable) {
        st_.fitorder();
        totals_.fitlayout();
        layoutentry();
    }

    // Tidying can change the distance (a negative one becomes 1), so the
    // square may no longer fit although the button was enabled. Practising on
    // a square that can't be shown would print it part by part unasked and
    // leave the user nothing to answer: stay on the main page instead.
    if (!sizable || !st_.layout.fits) {
        ps = before;
        set.printmode = printmodebefore;
        shell_.fitcheckA();
        return false;
    }

    tidyinputs2();

    shell_.hidemain();
    forms_.setVisible("printoptions", false);
    forms_.setVisible("puzzlemode", false);
    forms_.setVisible("size", false);
    forms_.setVisible("newsquare", true);
    forms_.setVisible("qplaying", true);
    forms_.setVisible("startover", true);
    forms_.setVisible("aprinting", false);
    forms_.setVisible("options1", true);

    forms_.maximize();
    st_.layout.originx = 8;
    st_.layout.originy = 8;
    ps.basestart = set.startnum;
    return true;
}

void PracticeRun::layoutentry() {
    forms_.resize("Text6", st_.layout.cellwidth + 1, 18);
    // Room for a sign and a leading zero beside the longest number drawn:
    // "-0.75" and "+3.75" are the right answer as much as "-.75" and "3.75".
    forms_.setMaxLength("Text6", st_.layout.answerchars + 2);
}

bool PracticeRun::layoutsquare() {
    totals_.squarelayout();
    layoutentry();
    return st_.layout.fits == 1;
}

double PracticeRun::boxvalue(const char* name) const {
    // An entry past the range of doubles counts as the largest number there
    // is, like any other entry too large for its box, never as a text.
    const double v = val(forms_.caption(name));
    return std::clamp(v, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
}

void PracticeRun::tidyinputs1() {
    settings_t& set = st_.settings;
    if (boxvalue("Text7") < 1) forms_.setCaption("Text7", "2");
    // Whole squares only: "2.5" prints two, and the title never counts half a square.
    forms_.setCaption("Text1", numtext(Int(boxvalue("Text1"))));
    forms_.setCaption("Text2", numtext(set.sqrsize));
    forms_.setCaption("Text3", numtext(boxvalue("Text3")));
    forms_.setCaption("text4", numtext(boxvalue("text4")));
    forms_.setCaption("Text5", numtext(boxvalue("Text5")));
    if (boxvalue("Text5") == 0) forms_.setCaption("Text5", "1");
    if (boxvalue("Text3") == 0) forms_.setCaption("Text3", "1");
    set.startnum = boxvalue("text4");
    // A box of 0 or less keeps a positive distance in force; with none in
    // force the distance becomes 1.
    if (boxvalue("Text5") <= 0 && set.distance <= 0) forms_.setCaption("Text5", "1");
    if (boxvalue("Text5") > 0) set.distance = boxvalue("Text5");
}

void PracticeRun::tidyinputs2() {
    settings_t& set = st_.settings;
    if (boxvalue("Text3") < 1) forms_.setCaption("Text3", "1");
    set.blanks = boxvalue("Text3");
    st_.practicestate.squaresdone = 0;
    set.printcount = boxvalue("Text1");
}

void PracticeRun::randomstart() {
    const settings_t& set = st_.settings;
    const double basestart = st_.practicestate.basestart;
    const double n = set.sqrsize;

    // k: the first power of ten with more digits than the entry box takes, so
    // that every number of the square can be typed in. Past 10^15 the text
    // turns to exponent form and never grows, hence the cap.
    const size_t length = static_cast<size_t>(std::max<int>(st_.layout.entrylength, 0));
    double k = 1;
    do {
        k *= 10;
    } while (numtext(k).size() <= length && k < 1E+15);

    // The number after the last of a run from basestart.
    const double after = n * n + 1;
    const double room = k - RunNumbers(basestart, set.distance, after).number(after);
    if (room < 1) {
        // No offset keeps the last number below k: start where the user asked.
        st_.settings.startnum = basestart;
        return;
    }
    st_.settings.startnum = basestart + Int(forms_.rnd() * (room - 1));
    const double count = val(forms_.caption("Text7"));
    if (count < room) st_.settings.startnum = basestart + Int(forms_.rnd() * count);
}

}  // namespace nl
