// The practice run: square after square until a stop request, then the main
// page again. It yields to the event loop from inside (in the construction,
// the blank placement and the wait for answers) and reads `request` right
// after every yield.
#include "practice/practicerun.h"

#include "state/numtext.h"

namespace nl {

void PracticeRun::Command4_Click() {
    if (!practicestart()) return;
    while (onesquare()) {
    }
    endpractice();
}

bool PracticeRun::onesquare() {
    practicestate_t& ps = st_.practicestate;

    if (forms_.value("Check1") == 1) {
        randomstart();
        // A random start too wide for the drawing area would be printed part
        // by part instead of played: that square starts where the user asked,
        // which the practice start laid out.
        if (!layoutsquare()) {
            st_.settings.startnum = ps.basestart;
            layoutsquare();
        }
    }
    forms_.setTitle(creatingtitle());

    construction_.buildsquare();
    if (stopped()) return false;
    placement_.placeblanks();
    if (stopped()) return false;

    st_.layout.showanswers = 0;
    drawing_.showsquare();
    ps.blanksleft = ps.placecount;
    statusline();
    redisplay();

    // The wait for answers: the handlers of the clicks and the entry box run
    // inside waitForEvents, which sleeps until something happens instead of
    // spinning a core.
    do {
        forms_.waitForEvents();
        if (stopped()) return false;
    } while (ps.blanksleft > 1 && ps.request != -7);

    closeentry();
    st_.layout.originx = 8;
    st_.layout.originy = 8;
    forms_.maximize();
    forms_.clear();
    if (ps.request != -7) ++ps.squaresdone;
    ps.request = 0;
    statusline();
    redisplay();
    return true;
}

void PracticeRun::endpractice() {
    practicestate_t& ps = st_.practicestate;
    st_.settings.startnum = ps.basestart;
    closeentry();
    ps.practiceon = 0;
    st_.settings.printmode = ps.saveprintmode;
    st_.layout.originx = 8;
    st_.layout.originy = 8;
    forms_.clear();
    shell_.restoretitle();

    shell_.showmain();
    forms_.setVisible("options1", false);
    forms_.setVisible("printoptions", true);
    forms_.setVisible("puzzlemode", true);
    forms_.setVisible("size", true);
    // The run ends on the settings it started with, which fitted.
    forms_.setEnabled("Command4", true);
    forms_.setVisible("Label19", false);
    // request stays -1 until the next run sets 0 at its start.
}

void PracticeRun::closeentry() {
    forms_.setEnabled("Text6", false);
    forms_.setVisible("Text6", false);
}

std::string PracticeRun::creatingtitle() const {
    const std::string n = numtext(st_.settings.sqrsize);
    return "Creating (" + n + " by " + n + ") Complete Magic Square (with blanks)";
}

void PracticeRun::statusline() {
    const practicestate_t& ps = st_.practicestate;
    const std::string n = numtext(st_.settings.sqrsize);
    forms_.setTitle(
        "Number of (" + n + " by " + n + ") Complete Magic Square(s) solved: " + numtext(ps.squaresdone) +
        " / Numbers correct: " + numtext(ps.rightcount) + " / Numbers incorrect: " + numtext(ps.wrongcount));
}

void PracticeRun::redisplay() {
    forms_.maximize();
    forms_.repaintNow();
    forms_.bringToFront();
}

}  // namespace nl
