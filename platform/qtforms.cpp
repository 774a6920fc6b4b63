// The window itself: its making, its own events, the event loop, the
// random generator and the end of the process.
#include "platform/qtforms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <cstdlib>

#include "platform/printjob.h"
#include "platform/qtclientarea.h"
#include "platform/qtcontrols.h"
#include "platform/qtshared.h"

namespace nl {

QtForms::QtForms(FormEvents& events, QWidget* parent) : QMainWindow(parent), events(events) {
    face = palette().color(QPalette::Window);
    windowfont = liberation(13, narrow);
    client = new ClientArea(*this);
    client->setFont(windowfont);
    setCentralWidget(client);
    menuBar()->setFont(liberation(12));
    image = QImage(ClientWidth, ClientHeight, QImage::Format_RGB32);
    image.fill(face);
    printarea = QSize(ClientWidth, ClientHeight);
    // The widget has no size of its own before it is shown.
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
}

// A job still open goes to its printer or file on its own: no event loop
// runs while the window is torn down, and nothing is told to it afterwards.
QtForms::~QtForms() {
    closePrintJob(Close::Alone);
    PrintJob::forget(this);
}

QWidget* QtForms::clientArea() const { return client; }

void QtForms::setEndProcessHook(std::function<void()> hook) { endhook = std::move(hook); }

// The window.

void QtForms::maximize() { showMaximized(); }

void QtForms::repaintNow() { repaint(); }

void QtForms::bringToFront() {
    raise();
    activateWindow();
}

void QtForms::setTitle(const std::string& title) { setWindowTitle(qstr(title)); }

std::string QtForms::title() const { return windowTitle().toStdString(); }

// The event loop.

void QtForms::yield() { QCoreApplication::processEvents(); }

void QtForms::waitForEvents() {
    // The timer wakes the wait, so the caller looks at its conditions again soon.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(50);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

double QtForms::rnd() { return unitfraction(gen()); }

void QtForms::randomize(uint64_t seed) { gen.seed(seed); }

void QtForms::endProcess() {
    if (endhook) {
        endhook();
        return;
    }
    // Pages already sent still reach the printer or their file; nobody is
    // left to hear what the printer makes of them.
    hide();
    closePrintJob(Close::Blocking);
    std::_Exit(0);
}

// Events of the window itself.

bool QtForms::event(QEvent* event) {
    const bool done = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) events.activate();
    return done;
}

void QtForms::closeEvent(QCloseEvent* event) {
    events.unload();
    event->accept();
}

void QtForms::keyPressEvent(QKeyEvent* event) {
    // Keys reach the window also when a control lets them through; the
    // window's own key-down is only for when no control holds the focus.
    QWidget* focus = QApplication::focusWidget();
    const bool controlfocus = focus && focus != this && focus != client && client->isAncestorOf(focus) &&
                              focus->isVisible() && focus->isEnabled();
    if (controlfocus) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    events.formKeyDown(keyCode(event));
    event->accept();
}

}  // namespace nl
