#pragma once
// Construction of a random complete magic square (seed paths, completion, renumbering).

#include "platform/forms.h"
#include "state/state.h"

namespace nl {

class Construction {
public:
    Construction(State& st, Forms& forms) : st_(st), forms_(forms) {}
    void buildsquare();
    void completesquare();

private:
    State& st_;
    Forms& forms_;
};

}  // namespace nl
