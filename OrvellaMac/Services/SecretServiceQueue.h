#pragma once

#include <QObject>

#include <QCoroTask>

// Lets the keychain's Secret Service exchanges run one at a time, in the order they were asked
// for, and holds them all while held. Owned by the keychain backend; GUI thread only.
class SecretServiceQueue : public QObject
{
    Q_OBJECT

public:
    // Ends the turn it was made for when it goes, however the exchange ends.
    class Turn
    {
    public:
        explicit Turn(SecretServiceQueue &queue) : m_queue(queue) {}
        ~Turn() { m_queue.advance(); }
        Turn(const Turn &) = delete;
        Turn &operator=(const Turn &) = delete;

    private:
        SecretServiceQueue &m_queue;
    };

    // Resumes once no exchange asked for earlier is running and the queue is not held. The
    // caller then makes a Turn, which the next in line waits for.
    QCoro::Task<> wait();

    void hold() { m_held = true; }
    // Held exchanges go on from the event loop, never inside this call.
    void release();

Q_SIGNALS:
    void advanced();

private:
    void advance();

    quint64 m_issued = 0;
    quint64 m_serving = 0;
    bool m_held = false;
};
