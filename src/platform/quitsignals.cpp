#include "platform/quitsignals.h"

#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace n7v {

namespace {

int signalled[2] = {-1, -1};  // written by the handler, read by the event loop

void onquitsignal(int /*signal*/)
{
    const int saved = errno;
    const char byte = 1;
    // Non-blocking: with the socket full, a quit is on its way already.
    [[maybe_unused]] const ssize_t written = ::write(signalled[0], &byte, 1);
    errno = saved;
}

}  // namespace

bool quitonsignals(QObject& owner, std::function<void()> quit)
{
    if (signalled[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalled) != 0)
        return false;
    auto* notifier = new QSocketNotifier(signalled[1], QSocketNotifier::Read, &owner);
    QObject::connect(notifier, &QSocketNotifier::activated, &owner, [quit = std::move(quit)] {
        char bytes[64];
        while (::read(signalled[1], bytes, sizeof bytes) > 0) { }
        quit();
    });
    struct sigaction action { };
    action.sa_handler = onquitsignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // the threads' file calls go on undisturbed
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
    return true;
}

}  // namespace n7v
