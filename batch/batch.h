#pragma once
// Batch creation and printing of squares, puzzles and answers.

#include "platform/forms.h"
#include "practice/construction.h"
#include "practice/drawing.h"
#include "practice/placement.h"
#include "practice/shell.h"
#include "state/state.h"

namespace nl {

class Batch {
public:
    Batch(State& st, Forms& forms, Shell& shell, Construction& construction, Placement& placement,
          Drawing& drawing)
        : st_(st), forms_(forms), shell_(shell), construction_(construction), placement_(placement),
          drawing_(drawing) {}

    void Command1_Click();  // the whole batch run; returns when it ends
    void mainsub1();        // set-up
    void printpage();

private:
    State& st_;
    Forms& forms_;
    Shell& shell_;
    Construction& construction_;
    Placement& placement_;
    Drawing& drawing_;
};

}  // namespace nl
