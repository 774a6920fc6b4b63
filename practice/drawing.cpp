// Placeholder bodies until this room is built.
#include "practice/drawing.h"

namespace nl {
void Drawing::showsquare() {}
void Drawing::penmove(int, int, int) {}
}  // namespace nl
