#pragma once
// The signals that end a session (SIGTERM, SIGHUP at a logout) close the
// window as its close box does, so that a run keeps the pages it finished.

class QWidget;

namespace nl {

// Once, for the program's one window. The handler only wakes the event loop,
// which closes the window at its next turn: inside a run's yield, or idle.
void closeOnEndSignals(QWidget& window);

}  // namespace nl
