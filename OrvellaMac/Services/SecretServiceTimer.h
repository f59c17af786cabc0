#pragma once

#include <QObject>

#include <chrono>
#include <memory>

// One bounded wait of the keychain's Secret Service client: it ends once, when its bound has
// passed or when what it waits for arrives first (end()). Made by a SecretServiceTimer and owned
// by the exchange that waits.
class SecretServiceWait : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool hasEnded() const { return m_ended; }
    // Ends the wait now; later calls do nothing.
    void end();

Q_SIGNALS:
    void ended();

private:
    bool m_ended = false;
};

// Starts the waits that bound the Secret Service client's exchanges: a reply that does not come,
// a prompt nobody answers. The application's runs on the system's clock; tests give one whose
// waits they end by hand, so that no test waits out a real bound. Owned by the keychain backend.
class SecretServiceTimer
{
public:
    virtual ~SecretServiceTimer() = default;
    // A wait that ends by itself once `bound` has passed.
    virtual std::unique_ptr<SecretServiceWait> start(std::chrono::milliseconds bound) = 0;
};

// The system's clock, through a coarse single-shot timer per wait.
class SystemSecretServiceTimer : public SecretServiceTimer
{
public:
    std::unique_ptr<SecretServiceWait> start(std::chrono::milliseconds bound) override;
};
