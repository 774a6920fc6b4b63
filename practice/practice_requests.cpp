// The practice menu and the Q key steer a run only through the request word,
// which the run reads after its next yield. None of these handlers yields.
#include "practice/practicerun.h"

namespace nl {

void PracticeRun::newsquare_Click() { st_.practicestate.request = -7; }

void PracticeRun::startover_Click() {
    practicestate_t& ps = st_.practicestate;
    ps.request = -7;
    ps.rightcount = 0;
    ps.wrongcount = 0;
    ps.squaresdone = 0;
}

void PracticeRun::qplaying_Click() { st_.practicestate.request = -1; }

// Reaches the window only while no control holds the focus, so a Q typed into
// the entry box is part of the answer instead.
void PracticeRun::Form_KeyDown(int key) {
    if (key == KeyQ) st_.practicestate.request = -1;
}

void PracticeRun::aprinting_Click() { st_.practicestate.request = -1; }

}  // namespace nl
