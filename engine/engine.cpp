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
