// Placeholder bodies until this room is built.
#include "practice/placement.h"

namespace nl {
void Placement::placeblanks() {}
void Placement::anchortest() {}
void Placement::scanblank() {}
}  // namespace nl
