// Printing: the window's image, one page per call, into the one print job of
// a batch run, with every page's fate kept.
#include "batch/batch.h"

namespace nl {

void Batch::printpage() { watch_.printPage(); }

bool PrintWatch::printPage() {
    // After a lost page the job is broken; the rest of it would be lost too.
    if (failed) return false;
    if (!window_.printPage()) {
        failed = true;
        return false;
    }
    ++pages;
    return true;
}

bool PrintWatch::endPrintJob() {
    const bool ok = window_.endPrintJob();
    if (!ok) failed = true;
    return ok;
}

}  // namespace nl
