// Placeholder bodies until this room is built.
#include "batch/batch.h"

namespace nl {
void Batch::Command1_Click() {}
void Batch::mainsub1() {}
void Batch::printpage() {}
}  // namespace nl
