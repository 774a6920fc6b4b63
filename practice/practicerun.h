#pragma once
// The practice run: start, per-square loop, requests, answer entry.

#include <string>

#include "platform/forms.h"
#include "practice/construction.h"
#include "practice/drawing.h"
#include "practice/placement.h"
#include "practice/shell.h"
#include "state/state.h"
#include "state/totals.h"

namespace nl {

class PracticeRun {
public:
    PracticeRun(State& st, Forms& forms, Shell& shell, Construction& construction, Placement& placement,
                Drawing& drawing)
        : st_(st),
          forms_(forms),
          shell_(shell),
          construction_(construction),
          placement_(placement),
          drawing_(drawing) {}

    void Command4_Click();  // the whole run; returns when it ends
    void statusline();
    void redisplay();
    // The two stages of tidying the number boxes; callers have steps between them.
    void tidyinputs1();  // boxes rewritten, distance and starting number taken
    void tidyinputs2();  // blank count and print count taken

    // The steps a run takes once before its first square. False when the
    // square of the tidied settings would not fit the drawing area: the start
    // is then undone and the main page stays.
    bool practicestart();
    // The cross-pattern families of a run from their boxes (5 by 5 only).
    void crossfamilies();
    // A new startnum for the next square, at or above basestart.
    void randomstart();
    // The layout of the next square from its own numbers (a random start
    // can make them wider than the first square's), with the entry box sized
    // to match; false when that square would not fit the drawing area.
    bool layoutsquare();
    // The title while a square is built and blanked.
    std::string creatingtitle() const;

    // Request posters; they never yield.
    void newsquare_Click();
    void startover_Click();
    void qplaying_Click();
    void Form_KeyDown(int key);
    void aprinting_Click();

    // Answer entry.
    void Form_MouseDown(int button, int shift, int x, int y);
    void Text6_KeyDown(int key);

private:
    // One square from its start to its end; false when a stop request ended it.
    bool onesquare();
    // The stop test that follows every yield of the run.
    bool stopped() const { return st_.practicestate.request == -1; }
    void endpractice();
    void closeentry();
    // The entry box as high as a row, as wide as a cell and as long as the
    // longest number of the run.
    void layoutentry();
    // A number box's value, an overflow taken as the largest double.
    double boxvalue(const char* name) const;

    State& st_;
    Forms& forms_;
    Shell& shell_;
    Construction& construction_;
    Placement& placement_;
    Drawing& drawing_;
    Totals totals_{st_};
};

}  // namespace nl
