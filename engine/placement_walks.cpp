// One step of each placement walk. The callers advance walkstep and wrap.
#include "engine/engine.h"

namespace nl {

void Engine::findline1() {
    walkstate_t& w = st_.walkstate;
    // Anchor lines are stepped by their caller; crossstep ignores codes 1-4.
    crossstep(w.anchorpattern, true, w.walkstep, w.anchorx, w.anchory, w.linex, w.liney);
}

void Engine::findline2() {
    walkstate_t& w = st_.walkstate;
    placementstep(w.pattern, w.walkstep, w.cellx, w.celly, w.walkx, w.walky);
}

}  // namespace nl
