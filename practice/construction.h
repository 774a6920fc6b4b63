#pragma once
// Construction of a random complete magic square (seed paths, completion, renumbering).

#include <cstdint>

#include "platform/forms.h"
#include "state/state.h"

namespace nl {

// Both building operations yield once per step and obey a stop request
// (request -1) right after each yield by returning at once. They never write
// request, so after either returns the caller tells the two endings apart by
// request alone: -1 means stopped (square half built, still holding emptymark,
// puzzle untouched), anything else means square and puzzle hold the finished
// square. (Path lists that were not laid by the seed paths end the completion
// at the first row whose start it cannot find, leaving that row empty.)
class Construction {
public:
    Construction(State& st, Forms& forms) : st_(st), forms_(forms) {}
    void buildsquare();
    void completesquare();

    // The steps of buildsquare, for a batch run that lays its paths itself:
    // startsquare clears the square and the path lists and places a random
    // start cell; laypaths draws the first direction and lays the two seed
    // paths from there, returning early on a stop request.
    void startsquare();
    void laypaths();

private:
    int drawwhole(int k);  // Int(k * Rnd) + 1
    int drawdirection();
    bool stoprequested();  // yield, then the stop test
    void knightmove();     // cursor by the step of direction, wrapped
    bool listed(int first, int last, int v) const;
    void renumber();
    static uint64_t clockseed();

    State& st_;
    Forms& forms_;
};

}  // namespace nl
