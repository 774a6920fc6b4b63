#pragma once
// Drawing of a square or puzzle on the window, part by part when it is too big.

#include "platform/forms.h"
#include "state/state.h"

namespace nl {

class Drawing {
public:
    Drawing(State& st, Forms& forms) : st_(st), forms_(forms) {}
    void showsquare();
    void penmove(int x, int y, int colour);

private:
    State& st_;
    Forms& forms_;
};

}  // namespace nl
