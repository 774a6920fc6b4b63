#pragma once
// The cell filler: fills a range of values into a row, in partner pairs.

#include "platform/forms.h"
#include "state/state.h"

namespace nl {

class CellFiller {
public:
    CellFiller(State& st, Forms& forms) : st_(st), forms_(forms) {}
    void attach();

private:
    State& st_;
    Forms& forms_;
};

}  // namespace nl
