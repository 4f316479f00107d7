#pragma once
// CommandReceiver: the player's own object on the thread that initialised
// it. It carries out the commands posted to it (continue the book, continue
// the range, restart at a row) and polls the playing position every 10 ms.

#include <QObject>
#include <QTimer>

class Narrator;

namespace narration {

class CommandReceiver : public QObject {
public:
    explicit CommandReceiver(Narrator& player);

    // Safe from any thread.
    void post(int command, long value);

protected:
    void customEvent(QEvent* event) override;

private:
    Narrator& m_player;
    QTimer m_timer;
};

} // namespace narration
