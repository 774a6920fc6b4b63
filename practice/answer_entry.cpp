// Answering a puzzle: a click on a blank opens the entry box over it, Enter
// in the box judges the number typed.
#include "engine/placement_codes.h"
#include "practice/practicerun.h"
#include "state/convert.h"
#include "state/numtext.h"

namespace nl {

void PracticeRun::Form_MouseDown(int, int, int x, int y) {
    practicestate_t& ps = st_.practicestate;
    const layout_t& lay = st_.layout;
    if (ps.practiceon != 1) return;

    const int prevcol = ps.selcol, prevrow = ps.selrow;

    // The left and top edges belong to a cell, the right and bottom ones to
    // the next.
    const int n = st_.settings.sqrsize;
    if (x < lay.originx || y < lay.originy || lay.cellwidth <= 0) return;
    const int col = (x - lay.originx) / lay.cellwidth + 1;
    const int row = (y - lay.originy) / 18 + 1;
    if (col > n || row > n) return;
    // A click on the cell the box is open on belongs to the box. Any other
    // selection left over (from the square before, or from a click while
    // this one was built) must not swallow the click.
    if (col == prevcol && row == prevrow && forms_.visible("Text6")) return;

    const int left = lay.originx + (col - 1) * lay.cellwidth;
    const int top = lay.originy + 18 * (row - 1);
    auto select = [&] {
        ps.selcol = col;
        ps.selrow = row;
        ps.selleft = left;
        ps.seltop = top;
    };

    // request is already 2 while the blanks are still being placed; only the
    // title tells that puzzle from one that waits for answers.
    const bool mayopen =
        isblank(st_.grids.puzzle(col, row)) && ps.request == 2 && forms_.title() != creatingtitle();
    if (mayopen) {
        select();
        forms_.setCaption("Text6", "");
        forms_.move("Text6", left, top);
        forms_.setVisible("Text6", true);
        forms_.setEnabled("Text6", true);
        forms_.setFocus("Text6");
    } else if (!forms_.visible("Text6")) {
        // With the box open the selection stays on the blank under it.
        select();
    }
}

void PracticeRun::Text6_KeyDown(int key) {
    if (key != KeyEnter) return;
    practicestate_t& ps = st_.practicestate;

    const std::string typed = forms_.caption("Text6");
    const double v = val(typed);
    const double answer = st_.grids.square(ps.selcol, ps.selrow);
    // The answer as the grid shows it: 12 x 0.1 is 1.2000000000000002, drawn
    // and typed as 1.2.
    const double shown = val(numtext(answer));

    if (v != shown) {
        // Letters, an empty box or "00" read as 0 but are no number the user
        // meant: they are only cleared.
        if (v != 0 || typed == "0") {
            ++ps.wrongcount;
            statusline();
            redisplay();
        }
        forms_.setCaption("Text6", "");
        return;
    }

    st_.grids.puzzle(ps.selcol, ps.selrow) = answer;
    // Drawn as the given of the same number would be: a filled-in number
    // drawn further left put the minus sign on the cell's left line.
    drawing_.penmove(Drawing::textleft(ps.selleft, answer, drawing_.mixedsigns()), ps.seltop + 3, White);
    forms_.print(numtext(answer));

    closeentry();
    forms_.setCaption("Text6", "");
    ++ps.rightcount;
    statusline();
    redisplay();
    --ps.blanksleft;
}

}  // namespace nl
