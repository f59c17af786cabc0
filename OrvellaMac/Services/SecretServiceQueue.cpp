#include "SecretServiceQueue.h"

#include "Core/AwaitSignal.h"

#include <utility>

QCoro::Task<> SecretServiceQueue::wait()
{
    const quint64 ticket = m_issued++;
    // Every wake-up comes from the event loop: awaitSignal resumes through a queued call.
    while (m_held || ticket != m_serving)
        co_await awaitSignal(this, &SecretServiceQueue::advanced);
}

void SecretServiceQueue::release()
{
    if (!std::exchange(m_held, false))
        return;
    Q_EMIT advanced();
}

void SecretServiceQueue::advance()
{
    ++m_serving;
    Q_EMIT advanced();
}
