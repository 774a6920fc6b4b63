#pragma once
// The construction-path generator under the stop request.

#include "platform/forms.h"
#include "state/state.h"

namespace nl {

class PathGenerator {
public:
    PathGenerator(State& st, Forms& forms) : st_(st), forms_(forms) {}
    void mainsub2();

private:
    State& st_;
    Forms& forms_;
};

}  // namespace nl
