#pragma once
// Batch creation and printing of squares, puzzles and answers.

#include <string>

#include "platform/forms.h"
#include "practice/construction.h"
#include "practice/drawing.h"
#include "practice/placement.h"
#include "practice/practicerun.h"
#include "practice/shell.h"
#include "state/state.h"

namespace nl {

class Batch {
public:
    Batch(State& st, Forms& forms, Shell& shell, Construction& construction, Placement& placement,
          Drawing& drawing, PracticeRun& practice)
        : st_(st),
          forms_(forms),
          shell_(shell),
          construction_(construction),
          placement_(placement),
          drawing_(drawing),
          practice_(practice) {}

    // What the title says when a run can't start: an order above
    // largestorder (the size box disables the button then), or numbers too
    // large for the cells.
    static std::string toolargetitle();
    static constexpr const char* hugenumberstitle = "Numbers of 1E+200 or more cannot be printed.";

    void Command1_Click();  // the whole batch run; returns when it ends
    void mainsub1();        // set-up
    void printpage();

    // "Creating (n by n) Complete Magic Square(s): R out of T ..." from
    // printcount and squaresdone as they stand.
    std::string progresstitle() const;
    // What the title says when a page could not be printed.
    std::string failuretitle() const;
    // What it says when the server throws the run's job away afterwards:
    // nothing of it was printed.
    std::string losttitle() const;

private:
    // Draws and prints one square by printmode; false when a page was lost.
    bool printsquare();
    // One drawing of the square and its page or pages.
    bool printsheet();
    // The main page again, after the last square or a stop request.
    void endbatch(bool printed);
    // showmain with the menu bar as the main page has it.
    void leaveprintingpage();

    State& st_;
    Forms& forms_;
    Shell& shell_;
    Construction& construction_;
    Placement& placement_;
    Drawing& drawing_;
    // The practice run's tidying of the boxes, cross families and random
    // starting number, shared rather than copied.
    PracticeRun& practice_;
};

}  // namespace nl
