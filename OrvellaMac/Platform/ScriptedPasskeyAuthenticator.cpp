/*
 * Answers passkey requests from preset variants. Each call first records its request, then throws
 * the stored error or returns the stored result, so a test can inspect what was asked even when
 * the answer is a failure. The answers start as the sample assertion and registration until a test
 * replaces them.
 */
#include "ScriptedPasskeyAuthenticator.h"

QCoro::Task<PasskeyAssertion> ScriptedPasskeyAuthenticator::getAssertion(PasskeyAssertionRequest request)
{
    m_assertionRequests.append(request);
    // The throw happens inside the coroutine, so the error reaches the caller through the awaited
    // task. The request has already been appended by then.
    if (const auto *error = std::get_if<PasskeyAuthenticatorError>(&m_assertionAnswer))
        throw *error;
    co_return std::get<PasskeyAssertion>(m_assertionAnswer);
}

QCoro::Task<PasskeyRegistration> ScriptedPasskeyAuthenticator::makeCredential(PasskeyRegistrationRequest request)
{
    m_registrationRequests.append(request);
    if (const auto *error = std::get_if<PasskeyAuthenticatorError>(&m_registrationAnswer))
        throw *error;
    co_return std::get<PasskeyRegistration>(m_registrationAnswer);
}

PasskeyAssertion ScriptedPasskeyAuthenticator::sampleAssertion()
{
    // The last field leaves the user id out, so the sample assertion carries no user handle.
    return {QByteArray("\xfb\xff\x01credential", 13), QByteArray(R"({"type":"webauthn.get"})"),
            QByteArray("authenticator-data"), QByteArray("\xfb\xef signature", 12), std::nullopt};
}

PasskeyRegistration ScriptedPasskeyAuthenticator::sampleRegistration()
{
    return {QByteArray("new-credential"), QByteArray(R"({"type":"webauthn.create"})"),
            QByteArray("attestation")};
}
