#pragma once

#include "Es256Key.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

// The passkeys the service double has registered, and the checks a relying party makes: of a new
// credential (client data, relying party, an ES256 public key) and of an assertion (client data,
// challenge, relying party, user presence, signature, counter). One per double, kept by its
// passkey endpoints.
class PasskeyVerifier
{
public:
    struct Ceremony
    {
        QString relyingPartyId;
        QByteArray challenge;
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
