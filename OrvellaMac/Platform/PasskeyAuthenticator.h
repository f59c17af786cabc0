#pragma once

#include "Core/LocalizedError.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// The authenticator that carries out the passkey ceremonies for PasskeyService: it signs a
// challenge with an existing credential, or creates a new credential. SecurityKeyAuthenticator
// talks to FIDO2 security keys; tests that need no key use ScriptedPasskeyAuthenticator. The
// application owns one and lends it to each PasskeyService.
struct PasskeyAssertionRequest
{
    QString relyingPartyId;
    QByteArray challenge;
    // The credentials the service accepts; none lets any credential of the relying party answer.
    std::optional<QList<QByteArray>> allowedCredentials;
    // The service's WebAuthn preferences: "required", "preferred" or "discouraged" (empty when
    // it states none), and its time limit for the ceremony.
    QString userVerification;
    std::optional<qint64> timeoutMs;
};

struct PasskeyAssertion
{
    QByteArray credentialId;
    QByteArray rawClientDataJSON;
    std::optional<QByteArray> rawAuthenticatorData;
    std::optional<QByteArray> signature;
    std::optional<QByteArray> userId;
};

struct PasskeyRegistrationRequest
{
    QString relyingPartyId;
    QByteArray challenge;
    QString userName;
    QByteArray userId;
    QString relyingPartyName;
    QString userDisplayName;
    // COSE algorithm numbers in the service's order of preference.
    QList<qint64> algorithms;
    // Credentials the account already has: an authenticator holding one of them makes none.
    QList<QByteArray> excludedCredentials;
    // "required", "preferred" or "discouraged"; empty when the service states none.
    QString residentKey;
    QString userVerification;
    std::optional<qint64> timeoutMs;
    // Whether the key's attestation statement reaches the service. Without, the credential
    // carries format "none" and an empty statement, as a browser hands it on, and the
    // authenticator data unchanged.
    bool keepAttestation = false;
};

struct PasskeyRegistration
{
    QByteArray credentialId;
    QByteArray rawClientDataJSON;
    std::optional<QByteArray> rawAttestationObject;
};

// What an authenticator throws: the user dismissed its prompt, or it failed.
class PasskeyAuthenticatorError : public LocalizedError
{
public:
    enum class Kind { Cancelled, Failed };

    PasskeyAuthenticatorError(Kind kind, QString description)
        : m_kind(kind), m_description(std::move(description))
    {
    }

    Kind kind() const { return m_kind; }
    QString errorDescription() const override { return m_description; }

private:
    Kind m_kind;
    QString m_description;
};

class PasskeyAuthenticator
{
public:
    virtual ~PasskeyAuthenticator() = default;

    // Both throw PasskeyAuthenticatorError.
    virtual QCoro::Task<PasskeyAssertion> getAssertion(PasskeyAssertionRequest request) = 0;
    virtual QCoro::Task<PasskeyRegistration> makeCredential(PasskeyRegistrationRequest request) = 0;
};
