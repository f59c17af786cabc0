#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The JSON records of the passkey calls, decoded strictly: a required key must be there with
// its JSON type, an optional one may be missing or null, other keys are ignored. Each fromJson
// throws ResponseDecodingError.

struct PasskeyCredentialDescriptor
{
    QString type;
    QString id;
};

struct PasskeyLoginBeginResponse
{
    struct PublicKeyRequestOptions
    {
        QString challenge;
        std::optional<qint64> timeout;
        std::optional<QString> rpId;
        std::optional<QList<PasskeyCredentialDescriptor>> allowCredentials;
        std::optional<QString> userVerification;
    };

    PublicKeyRequestOptions publicKey;
    QString sessionId;

    static PasskeyLoginBeginResponse fromJson(const QJsonObject &json);
};

struct PasskeyLoginResponse
{
    bool isNewUser = false;
    QString token;
    QString refreshToken;
    qint64 userId = 0;

    static PasskeyLoginResponse fromJson(const QJsonObject &json);
};

struct PasskeyRegistrationOptions
{
    struct PublicKeyOptions
    {
        QString challenge;
        QString rpId;
        QString rpName;
        QString userId;
        QString userName;
        QString userDisplayName;
        QList<std::pair<QString, qint64>> pubKeyCredParams; // type, COSE algorithm
        std::optional<qint64> timeout;
        std::optional<QList<PasskeyCredentialDescriptor>> excludeCredentials;
        bool hasAuthenticatorSelection = false;
        std::optional<QString> residentKey;
        std::optional<bool> requireResidentKey;
        std::optional<QString> userVerification;
        // The attestation the service asks for: "none", "indirect", "direct" or "enterprise".
        std::optional<QString> attestation;
    };

    PublicKeyOptions publicKey;

    static PasskeyRegistrationOptions fromJson(const QJsonObject &json);
};

struct PasskeyResponse
{
    qint64 id = 0;
    QString name;
    QString credentialId;
    QStringList transports;
    QString createdAt;

    static PasskeyResponse fromJson(const QJsonObject &json);
};
