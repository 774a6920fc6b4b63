// Numberloom: one window, its event loop.
#include <QApplication>

#include "platform/endsignals.h"
#include "window/tessary2.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    nl::Tessary2 window;
    // A logout ends a run as closing the window does: its pages are kept.
    nl::closeOnEndSignals(window);
    window.show();
    int rc = app.exec();
    // The loop ends only when the window goes away without closing (closing
    // already ended the process); that ends the process too.
    window.Form_Terminate();
    return rc;
}
