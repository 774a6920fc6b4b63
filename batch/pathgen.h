#pragma once
// The construction-path generator under the stop request.

#include "platform/forms.h"
#include "state/state.h"

namespace nl {

class PathGenerator {
public:
    PathGenerator(State& st, Forms& forms) : st_(st), forms_(forms) {}
    // Lays the two seed paths of a square cleared as buildsquare clears it,
    // with its start cell placed and pathstep 2. On a normal end the counters
    // and cursor are as completesquare begins; on a stop request it returns at
    // once with request still -1, and the caller must not complete the square.
    void mainsub2();

private:
    State& st_;
    Forms& forms_;
};

}  // namespace nl
