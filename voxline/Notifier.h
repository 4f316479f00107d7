#pragma once
// Notifier: posts the library's notifications (VoxlineEvent) to the object
// given to Initialize, from whichever thread they arise on.

#include <mutex>

class QObject;

namespace voxline {

class Notifier {
public:
    void setWindow(QObject* window);
    // Nothing is posted before a window is set.
    void post(int code, long value = 0);

private:
    std::mutex m_lock;
    QObject* m_window = nullptr;
};

} // namespace voxline
