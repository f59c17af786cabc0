#pragma once

#include "PasskeyAuthenticator.h"

#include <variant>

// A passkey authenticator that answers with what it was told to and records what it was asked:
// the stand-in for tests that check what the client sends and need no security key.
class ScriptedPasskeyAuthenticator : public PasskeyAuthenticator
{
public:
    using AssertionAnswer = std::variant<PasskeyAssertion, PasskeyAuthenticatorError>;
    using RegistrationAnswer = std::variant<PasskeyRegistration, PasskeyAuthenticatorError>;

    void setAssertionAnswer(AssertionAnswer answer) { m_assertionAnswer = std::move(answer); }
    void setRegistrationAnswer(RegistrationAnswer answer) { m_registrationAnswer = std::move(answer); }

    const QList<PasskeyAssertionRequest> &assertionRequests() const { return m_assertionRequests; }
    const QList<PasskeyRegistrationRequest> &registrationRequests() const { return m_registrationRequests; }

    QCoro::Task<PasskeyAssertion> getAssertion(PasskeyAssertionRequest request) override;
    QCoro::Task<PasskeyRegistration> makeCredential(PasskeyRegistrationRequest request) override;

    // A well-formed assertion and registration with fixed bytes.
    static PasskeyAssertion sampleAssertion();
    static PasskeyRegistration sampleRegistration();

private:
    AssertionAnswer m_assertionAnswer = sampleAssertion();
    RegistrationAnswer m_registrationAnswer = sampleRegistration();
    QList<PasskeyAssertionRequest> m_assertionRequests;
    QList<PasskeyRegistrationRequest> m_registrationRequests;
};
