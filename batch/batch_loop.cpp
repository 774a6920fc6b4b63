// The batch run behind "Create "Complete" Magic Square(s)": square after
// square is built, blanked unless only completed squares are printed, drawn
// and printed, until the print count is reached or a stop request ("Abort
// printing", the Q key) arrives; then the main page again. Like the practice
// run it yields to the event loop from inside and reads `request` right after
// every yield.
#include "batch/batch.h"
#include "state/totals.h"

namespace nl {

void Batch::Command1_Click() {
    settings_t& set = st_.settings;
    practicestate_t& ps = st_.practicestate;
    // The size box disables the button above this order; should a click get
    // here all the same, nothing is set up: the grids of such an order would
    // not fit in memory. The set-up writes the size box from the order in
    // force and never reads it, so this is the order the run would have.
    if (set.sqrsize > largestorder) {
        forms_.setTitle(toolargetitle());
        return;
    }
    mainsub1();
    // Nor on numbers so large that every printed given would read as a
    // blank, judged on the settings the set-up has just read from the boxes,
    // whatever changed those boxes last. The title says why.
    if (Totals(st_).numberstoolarge()) {
        endbatch(true);
        forms_.setTitle(hugenumberstitle);
        return;
    }
    drawing_.printfailed = false;

    bool printed = true;
    // Whole squares only: a count of 2.5 prints two.
    while (ps.squaresdone + 1 <= set.printcount) {
        if (forms_.value("Check1") == 1) {
            practice_.randomstart();
            // Its own numbers may be wider than the first square's.
            Totals(st_).squarelayout();
            drawing_.reservelabels();
        }
        construction_.buildsquare();
        if (ps.request == -1) break;
        if (set.printmode != 0) {
            placement_.placeblanks();
            if (ps.request == -1) break;
        }
        if (!printsquare()) {
            printed = false;
            break;
        }
        ++ps.squaresdone;
        forms_.setTitle(progresstitle());
        // At least one yield per square, whatever the construction did, so
        // that the title shows and a stop request is seen between squares.
        forms_.yield();
        if (ps.request == -1) break;
    }
    endbatch(printed);
}

bool Batch::printsquare() {
    layout_t& lay = st_.layout;
    lay.originx = 8;
    lay.originy = 8;
    switch (st_.settings.printmode) {
        case 0:
            // No cell is blank, so the answers are the completed square.
            lay.showanswers = 1;
            return printsheet();
        case 1:
            lay.showanswers = 0;
            return printsheet();
        default:
            lay.showanswers = 0;
            if (!printsheet()) return false;
            lay.showanswers = 1;
            return printsheet();
    }
}

bool Batch::printsheet() {
    drawing_.showsquare();
    // A square too big for the page has printed and cleared its parts.
    const Totals fit(st_);
    if (!fit.toowide() && !fit.tootall()) {
        printpage();
        forms_.clear();
    }
    return !drawing_.printfailed;
}

void Batch::endbatch(bool printed) {
    practicestate_t& ps = st_.practicestate;
    // Until the job is closed its pages may not have gone anywhere. Once
    // they are with the server, a job it throws away later is all lost.
    if (!forms_.endPrintJob(losttitle())) {
        printed = false;
        ps.squaresdone = 0;
    }
    st_.layout.originx = 8;
    st_.layout.originy = 8;
    forms_.clear();

    leaveprintingpage();
    st_.settings.startnum = ps.basestart;
    if (printed)
        shell_.restoretitle();
    else
        forms_.setTitle(failuretitle());
    // The order of a batch run may be too big to practise on.
    shell_.fitcheckA();
}

}  // namespace nl
