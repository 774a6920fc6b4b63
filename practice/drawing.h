#pragma once
// Drawing of a square or puzzle on the window, part by part when it is too big.

#include "platform/forms.h"
#include "state/state.h"

namespace nl {

class Drawing {
public:
    Drawing(State& st, Forms& forms) : st_(st), forms_(forms) {}
    void showsquare();
    void penmove(int x, int y, int colour);
    // The run from startnum holds a negative number; its other numbers then
    // stand 3 pixels further right so that they line up with the minus signs.
    bool mixedsigns() const;
    // Tells the print job of the widest part label of the square in force,
    // so that its pages come out at one scale however many digits a label has.
    void reservelabels();
    // Where the text of v starts in a cell whose left edge is `left`: given
    // and filled-in numbers alike; `mixed` as mixedsigns() answers.
    static int textleft(int left, double v, bool mixed);

    // Set when a page of an oversize square's parts could not be printed;
    // the caller clears it when a print job begins.
    bool printfailed = false;

private:
    // Where a part's label goes: beside the grid of a full-width part.
    int labelx() const;
    // One part of the square from (partx, party), partcols by partrows.
    void drawpart();
    State& st_;
    Forms& forms_;
};

}  // namespace nl
