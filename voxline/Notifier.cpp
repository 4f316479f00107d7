/*
 * Hands each notification to Qt's event queue, which owns it from then on; the lock guards the
 * window pointer.
 */
#include "Notifier.h"

#include "voxline/VoxlineEvent.h"

#include <QCoreApplication>

namespace voxline {

void Notifier::setWindow(QObject* window)
{
    std::lock_guard lock(m_lock);
    m_window = window;
}

void Notifier::post(int code, long value)
{
    std::lock_guard lock(m_lock);
    if (m_window)
        QCoreApplication::postEvent(m_window, new VoxlineEvent(code, value));
}

} // namespace voxline
