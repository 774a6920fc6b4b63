// Printing: the window's image, one page per call, into the one print job of
// a batch run. A lost page is kept with the drawing's own lost parts.
#include "batch/batch.h"

namespace nl {

void Batch::printpage() {
    if (!forms_.printPage()) drawing_.printfailed = true;
}

}  // namespace nl
