/*
 * Keeps the ceremony's current step for the passkey sheet. Starting resets it to Idle quietly,
 * stepChanged fires only on a real change, and finishing returns to Idle with the default PIN
 * details.
 */
#include "SecurityKeyPrompt.h"

void SecurityKeyPrompt::startCeremony(Ceremony ceremony)
{
    m_ceremony = ceremony;
    m_step = Step::Idle;
    Q_EMIT ceremonyStarted();
}

void SecurityKeyPrompt::setStep(Step step, bool pinWasWrong, int pinRetries)
{
    if (m_step == step && m_pinWasWrong == pinWasWrong && m_pinRetries == pinRetries)
        return;
    m_step = step;
    m_pinWasWrong = pinWasWrong;
    m_pinRetries = pinRetries;
    Q_EMIT stepChanged();
}

void SecurityKeyPrompt::finishCeremony()
{
    setStep(Step::Idle);
    Q_EMIT ceremonyFinished();
}
