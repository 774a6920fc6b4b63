#pragma once
// The practice run: start, per-square loop, requests, answer entry.

#include "platform/forms.h"
#include "practice/construction.h"
#include "practice/drawing.h"
#include "practice/placement.h"
#include "practice/shell.h"
#include "state/state.h"

namespace nl {

class PracticeRun {
public:
    PracticeRun(State& st, Forms& forms, Shell& shell, Construction& construction, Placement& placement,
                Drawing& drawing)
        : st_(st), forms_(forms), shell_(shell), construction_(construction), placement_(placement),
          drawing_(drawing) {}

    void Command4_Click();  // the whole run; returns when it ends
    void statusline();
    void redisplay();
    void tidyinputs();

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
    State& st_;
    Forms& forms_;
    Shell& shell_;
    Construction& construction_;
    Placement& placement_;
    Drawing& drawing_;
};

}  // namespace nl
