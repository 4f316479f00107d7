#include "CommandReceiver.h"

#include "narrator/Narrator.h"
#include "qindar/SoundException.h"

#include <QCoreApplication>
#include <QEvent>

namespace narration {

namespace {

const QEvent::Type kCommandEvent = static_cast<QEvent::Type>(QEvent::User + 0x591);

class CommandEvent : public QEvent {
public:
    CommandEvent(int command, long value) : QEvent(kCommandEvent), command(command), value(value) {}
    const int command;
    const long value;
};

} // namespace

CommandReceiver::CommandReceiver(Narrator& player) : m_player(player)
{
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { m_player.pollPosition(); });
    m_timer.start();
}

void CommandReceiver::post(int command, long value)
{
    QCoreApplication::postEvent(this, new CommandEvent(command, value));
}

void CommandReceiver::customEvent(QEvent* event)
{
    if (event->type() != kCommandEvent)
        return;
    const auto* command = static_cast<CommandEvent*>(event);
    // A page whose file is missing or damaged ends the narration there;
    // the player stays stopped and the owner heard 1427 when it stopped.
    try {
        m_player.carryOut(command->command, command->value);
    } catch (const SoundException&) {
    }
}

} // namespace narration
