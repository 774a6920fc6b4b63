#pragma once
// Blank placement of a practice or batch puzzle, with its cell-by-cell scan.

#include "engine/engine.h"
#include "platform/forms.h"
#include "state/state.h"

namespace nl {

class Placement {
public:
    Placement(State& st, Forms& forms, Engine& engine) : st_(st), forms_(forms), engine_(engine) {}
    void placeblanks();
    void anchortest();
    void scanblank();

private:
    State& st_;
    Forms& forms_;
    Engine& engine_;
};

}  // namespace nl
