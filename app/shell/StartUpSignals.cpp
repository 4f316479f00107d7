#include "StartUpSignals.h"

#include <QCoreApplication>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace shell {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};

// The pipe's write end, for the handler: one set of handlers at a time.
volatile std::sig_atomic_t g_writeEnd = -1;

extern "C" void onSignal(int signal)
{
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a request to end.
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &number, 1);
}

} // namespace

StartUpSignals::StartUpSignals()
{
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    g_writeEnd = m_pipe[1];
    m_notifier = std::make_unique<QSocketNotifier>(m_pipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &StartUpSignals::readSignal);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

StartUpSignals::~StartUpSignals()
{
    if (m_pipe[0] < 0)
        return;
    for (const int signal : kSignals)
        std::signal(signal, SIG_DFL);
    g_writeEnd = -1;
    m_notifier.reset();
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

void StartUpSignals::readSignal()
{
    unsigned char number = 0;
    while (::read(m_pipe[0], &number, 1) == 1)
        if (m_received == 0)
            m_received = number;
    // Every loop that runs ends: the intro screen's as well as the main one.
    QCoreApplication::exit(0);
}

} // namespace shell
