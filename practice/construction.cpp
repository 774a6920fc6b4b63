// Placeholder bodies until this room is built.
#include "practice/construction.h"

namespace nl {
void Construction::buildsquare() {}
void Construction::completesquare() {}
}  // namespace nl
