// The batch run lays its seed paths by themselves, so that it can test the
// stop request before it completes a square.
#include "batch/pathgen.h"

#include "practice/construction.h"

namespace nl {

void PathGenerator::mainsub2() {
    st_.fitorder();
    Construction(st_, forms_).laypaths();
    if (st_.practicestate.request == -1) return;

    const int n = st_.settings.sqrsize;
    auto& b = st_.buildstate;
    auto& w = st_.walkstate;
    b.pathstep = n + 1;
    b.scanindex = 1;
    w.walkx = b.pathx[n + 1];
    w.walky = b.pathy[n + 1];
    w.cellx = w.walkx;
    w.celly = w.walky;
}

}  // namespace nl
