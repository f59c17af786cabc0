#pragma once

#include "Services/SecretServiceTimer.h"

#include <QList>
#include <QPointer>

// A Secret Service timer whose waits end only when the test says their bound has passed. It
// counts the waits started and tells which still run. Owned by the keychain backend under test;
// the test keeps a pointer.
class ManualSecretServiceTimer : public SecretServiceTimer
{
public:
    std::unique_ptr<SecretServiceWait> start(std::chrono::milliseconds bound) override
    {
        auto wait = std::make_unique<SecretServiceWait>();
        m_waits.append({wait.get(), bound});
        return wait;
    }

    int started() const { return int(m_waits.size()); }
    // The bounds of the waits still running, in the order they started.
    QList<std::chrono::milliseconds> running() const
    {
        QList<std::chrono::milliseconds> bounds;
        for (const Started &started : m_waits) {
            if (started.wait && !started.wait->hasEnded())
                bounds.append(started.bound);
        }
        return bounds;
    }
    // Ends every running wait as though its bound had passed.
    void elapse()
    {
        const QList<Started> waits = m_waits;
        for (const Started &started : waits) {
            if (started.wait)
                started.wait->end();
        }
    }

private:
    struct Started
    {
        QPointer<SecretServiceWait> wait;
        std::chrono::milliseconds bound;
    };
    QList<Started> m_waits;
};
