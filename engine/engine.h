#pragma once
// The blank selection engine: placement codes and walks, the dependency check,
// the cross-pattern evaluation and direct-blanking passes. Plain C++ over State.
// (The engine's owner completes this declaration; the names below are fixed.)

#include "state/state.h"

namespace nl {

class Engine {
public:
    explicit Engine(State& st) : st_(st) {}

    void findline1();  // one step of the anchor walk (cursor linex, liney)
    void findline2();  // one step of the candidate walk (cursor walkx, walky)
    void makeblanks(); // the dependency check of the candidate (cellx, celly) under `pattern`
    void d2scross();   // evaluation passes, one per cross family
    void d2scross2();
    void d2scline();
    void d2scline2();
    void d1scross();   // direct-blanking passes, one per cross family
    void d1scross2();
    void d1scline();
    void d1scline2();

private:
    State& st_;
};

}  // namespace nl
