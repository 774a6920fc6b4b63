// Placeholder bodies until this room is built.
#include "practice/practicerun.h"

namespace nl {
void PracticeRun::Command4_Click() {}
void PracticeRun::statusline() {}
void PracticeRun::redisplay() {}
void PracticeRun::tidyinputs() {}
void PracticeRun::newsquare_Click() {}
void PracticeRun::startover_Click() {}
void PracticeRun::qplaying_Click() {}
void PracticeRun::Form_KeyDown(int) {}
void PracticeRun::aprinting_Click() {}
void PracticeRun::Form_MouseDown(int, int, int, int) {}
void PracticeRun::Text6_KeyDown(int) {}
}  // namespace nl
