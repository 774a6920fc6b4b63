// Placeholder bodies until this room is built.
#include "batch/pathgen.h"

namespace nl {
void PathGenerator::mainsub2() {}
}  // namespace nl
