#pragma once
// Ends the program as its windows end it when the system asks it to: SIGTERM (a
// logout, a shutdown, `kill`), SIGINT (Ctrl+C in a terminal) and SIGHUP (the
// terminal gone). Ended by the default action instead, the process would stop
// in the middle of whatever a thread was writing.
//
//   quitonsignals(app, [] { QCoreApplication::exit(0); });
//
// The handler does nothing but write a byte to a socket (the one thing a signal
// handler may safely do here); the event loop reads it and calls `quit` on the
// thread of `owner`, which must be running an event loop by then.
#include <functional>

class QObject;

namespace n7v {

// False when the socket could not be made: the signals keep their default action.
bool quitonsignals(QObject& owner, std::function<void()> quit);

}  // namespace n7v
