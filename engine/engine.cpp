// Placeholder bodies until this room is built.
#include "engine/engine.h"

namespace nl {
void Engine::findline1() {}
void Engine::findline2() {}
void Engine::makeblanks() {}
void Engine::d2scross() {}
void Engine::d2scross2() {}
void Engine::d2scline() {}
void Engine::d2scline2() {}
void Engine::d1scross() {}
void Engine::d1scross2() {}
void Engine::d1scline() {}
void Engine::d1scline2() {}
}  // namespace nl
namespace nl {
void Engine::clearlists() {}
bool Engine::listblank() { return false; }
// Listed blanks are numbered from 1, so 0 can never be the index of one.
int Engine::listedat(int, int) const { return 0; }
void Engine::evaluatefamily(int) {}
void Engine::blankfamily(int) {}
// False is the answer for a cross without this code's own marker; the count, null when blankfamily
// calls, stays untouched.
bool Engine::crosshasown(int, int*) { return false; }
void Engine::fitmarks() {}
}  // namespace nl
