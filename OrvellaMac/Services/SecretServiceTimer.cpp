#include "SecretServiceTimer.h"

#include <QTimer>

void SecretServiceWait::end()
{
    if (std::exchange(m_ended, true))
        return;
    Q_EMIT ended();
}

std::unique_ptr<SecretServiceWait> SystemSecretServiceTimer::start(std::chrono::milliseconds bound)
{
    auto wait = std::make_unique<SecretServiceWait>();
    // A child of the wait: it goes with it when the exchange ends first.
    auto *timer = new QTimer(wait.get());
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, wait.get(), &SecretServiceWait::end);
    timer->start(bound);
    return wait;
}

#include "moc_SecretServiceTimer.cpp"
