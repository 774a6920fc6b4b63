// Placeholder bodies until this room is built.
#include "batch/cellfiller.h"

namespace nl {
void CellFiller::attach() {}
}  // namespace nl
