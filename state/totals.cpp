// Placeholder bodies until this room is built.
#include "state/totals.h"

namespace nl {
void Totals::showtotals() {}
void Totals::fitcheck() {}
void Totals::fitlayout() {}
}  // namespace nl
