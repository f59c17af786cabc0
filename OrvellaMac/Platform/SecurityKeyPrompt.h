#pragma once

#include <QObject>
#include <QString>

// What a security-key ceremony needs from the user while it runs: a key plugged in, a touch, the
// key's PIN. The authenticator running the ceremony is one; the passkey sheet observes it and
// answers with a PIN or a cancel.
class SecurityKeyPrompt : public QObject
{
    Q_OBJECT

public:
    enum class Ceremony { SignIn, Registration };
    enum class Step { Idle, InsertKey, Touch, EnterPin };

    using QObject::QObject;

    Ceremony ceremony() const { return m_ceremony; }
    Step step() const { return m_step; }
    // While the step is EnterPin: whether the PIN given last was wrong, and the attempts the
    // key has left (-1 when it did not say).
    bool pinWasWrong() const { return m_pinWasWrong; }
    int pinRetries() const { return m_pinRetries; }

    virtual void providePin(const QString &pin) = 0;
    // Ends the running ceremony as cancelled by the user; nothing when none runs.
    virtual void cancel() = 0;

Q_SIGNALS:
    void ceremonyStarted();
    void stepChanged();
    void ceremonyFinished();

protected:
    void startCeremony(Ceremony ceremony);
    void setStep(Step step, bool pinWasWrong = false, int pinRetries = -1);
    void finishCeremony();

private:
    Ceremony m_ceremony = Ceremony::SignIn;
    Step m_step = Step::Idle;
    bool m_pinWasWrong = false;
    int m_pinRetries = -1;
};
