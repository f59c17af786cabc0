#pragma once

#include "Es256Key.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

// The passkeys the service double has registered, and the checks a relying party makes: of a new
// credential (client data with its origin, the relying party's hash, an ES256 public key, the
// attestation statement: "none" or "packed" with a certificate or self-signed) and of an assertion
// (client data, challenge, origin, relying party, user presence, signature, counter). One per
// double, kept by its passkey endpoints.
class PasskeyVerifier
{
public:
    struct Ceremony
    {
        // The web origin the client data must name, as a browser writes it (scheme, host, port).
        QString origin;
        QString relyingPartyId;
        QByteArray challenge;
        // The attestation the registration's options asked for: "none" (or empty) takes only
        // format "none"; any other takes only a packed statement that verifies.
        QString attestation;
    };

    // Keeps the credential of a registration's finish body for userId; the refusal's text otherwise.
    std::optional<QString> registerCredential(const QJsonObject &body, const Ceremony &ceremony, qint64 userId);
    // The user whose passkey signed a sign-in's finish body, or the refusal's text.
    std::variant<qint64, QString> verifyAssertion(const QJsonObject &body, const Ceremony &ceremony);

    std::size_t count() const { return m_credentials.size(); }

private:
    struct Credential
    {
        QByteArray id;
        Es256Key key;
        quint32 counter = 0;
        qint64 userId = 0;
    };

    Credential *find(const QByteArray &id);

    std::vector<Credential> m_credentials;
};
