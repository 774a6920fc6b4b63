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
    if (w.pattern >= 1 && w.pattern < firstcross) {
        w.walkx += linestep[w.pattern].dx;
        w.walky += linestep[w.pattern].dy;
        return;
    }
    crossstep(w.pattern, false, w.walkstep, w.cellx, w.celly, w.walkx, w.walky);
}

}  // namespace nl
