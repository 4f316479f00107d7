#pragma once
// Ends the program cleanly on SIGTERM and SIGINT: the handler only writes
// the signal's number to a pipe, and a notifier on the pipe's other end
// leaves the running event loops on the user-interface thread, so that the
// program winds down as when its window is closed (settings saved, fonts
// removed with their temporary files).

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace shell {

class StartUpSignals : public QObject {
    Q_OBJECT
public:
    // Takes over SIGTERM and SIGINT until destroyed. Needs a QCoreApplication.
    StartUpSignals();
    ~StartUpSignals() override;
    StartUpSignals(const StartUpSignals&) = delete;
    StartUpSignals& operator=(const StartUpSignals&) = delete;

    // The signal that asked the program to end, or 0.
    int received() const { return m_received; }

private:
    void readSignal();

    int m_pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
    int m_received = 0;
};

} // namespace shell
