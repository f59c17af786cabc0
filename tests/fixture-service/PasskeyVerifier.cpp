/*
 * Checks WebAuthn registration and sign-in bodies the way a relying party would, and keeps the
 * credentials that pass. Both public methods decode the base64url fields, check the client data
 * JSON and the authenticator data against the Ceremony, and check a signature over the
 * authenticator data followed by the SHA-256 of the client data. Registration also parses the
 * attested credential data out of the authenticator data, reads its COSE key and checks the
 * attestation statement before storing a Credential. An assertion looks its credential up by id,
 * verifies with the stored key and advances that credential's signature counter.
 */
#include "PasskeyVerifier.h"

#include "AttestationCertificate.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamReader>
#include <QCborValue>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QtEndian>

namespace {

// Flag bits of byte 32 of the authenticator data: user present, and attested credential data
// included.
constexpr quint8 userPresent = 0x01;
constexpr quint8 attestedCredential = 0x40;
// 32 bytes of relying party id hash, one flag byte and a four-byte big-endian signature counter;
// anything shorter is refused before any offset past it is read.
constexpr qsizetype authenticatorDataHeader = 37;

// Nothing when the value is not a JSON string or is not valid base64url;
// AbortOnBase64DecodingErrors makes a stray character fail the decoding instead of being skipped.
std::optional<QByteArray> decodeBase64Url(const QJsonValue &value)
{
    const auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                        QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!value.isString() || !decoded)
        return std::nullopt;
    return *decoded;
}

QByteArray sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

// The client data's type, challenge and origin against the ceremony; empty when they match.
QString checkClientData(const QByteArray &json, const char *type, const PasskeyVerifier::Ceremony &ceremony)
{
    // JSON that does not parse gives an empty object, whose missing type then fails the first
    // check.
    const QJsonObject data = QJsonDocument::fromJson(json).object();
    if (data.value(QStringLiteral("type")).toString() != QLatin1String(type))
        return QStringLiteral("Wrong client data type");
    // A missing or undecodable challenge is nullopt, which never equals the ceremony's challenge,
    // so it is refused as a mismatch.
    if (decodeBase64Url(data.value(QStringLiteral("challenge"))) != ceremony.challenge)
        return QStringLiteral("Challenge mismatch");
    if (data.value(QStringLiteral("origin")).toString() != ceremony.origin)
        return QStringLiteral("Origin mismatch");
    return {};
}

// The authenticator data's relying party and user presence; empty when they hold.
QString checkAuthenticatorData(const QByteArray &data, const PasskeyVerifier::Ceremony &ceremony)
{
    if (data.size() < authenticatorDataHeader)
        return QStringLiteral("Authenticator data too short");
    // The first 32 bytes must be the SHA-256 of the relying party id in UTF-8.
    if (data.left(32) != sha256(ceremony.relyingPartyId.toUtf8()))
        return QStringLiteral("Relying party mismatch");
    if (!(quint8(data.at(32)) & userPresent))
        return QStringLiteral("User not present");
    return {};
}

// Bytes 33 to 36; both callers read it only after checkAuthenticatorData has made sure those bytes
// exist.
quint32 counterOf(const QByteArray &data)
{
    return qFromBigEndian<quint32>(data.constData() + 33);
}

// The ES256 key of a COSE_Key map.
std::optional<Es256Key> coseKey(const QCborMap &cose)
{
    // Labels 1, 3 and -1 must hold 2, -7 and 1, and -2 and -3 hold x and y; fromPoint then refuses
    // a point that is not on P-256.
    if (cose.value(1).toInteger() != 2 || cose.value(3).toInteger() != -7 || cose.value(-1).toInteger() != 1)
        return std::nullopt;
    return Es256Key::fromPoint(cose.value(-2).toByteArray(), cose.value(-3).toByteArray());
}

// The attestation statement of a new credential against what the options asked for; empty when
// it holds. signed is the authenticator data followed by the client data's hash.
QString checkAttestation(const QCborMap &object, const QByteArray &signedData, const QByteArray &aaguid,
                         const Es256Key &credentialKey, const PasskeyVerifier::Ceremony &ceremony)
{
    const QString format = object.value(QStringLiteral("fmt")).toString();
    const QCborValue statementValue = object.value(QStringLiteral("attStmt"));
    const QCborMap statement = statementValue.toMap();
    // An empty attestation counts as "none": only format "none" with an empty map passes, so even
    // a packed statement that would verify is refused.
    if (ceremony.attestation.isEmpty() || ceremony.attestation == QLatin1String("none")) {
        // Asked for none: a statement here is one the client forwarded against the options.
        if (format != QLatin1String("none") || !statementValue.isMap() || !statement.isEmpty())
            return QStringLiteral("Attestation statement not asked for");
        return {};
    }
    if (format != QLatin1String("packed"))
        return QStringLiteral("Unsupported attestation format");
    // Both packed forms must name -7, the only algorithm Es256Key verifies.
    if (statement.value(QStringLiteral("alg")).toInteger() != -7)
        return QStringLiteral("Unsupported attestation algorithm");
    const QByteArray signature = statement.value(QStringLiteral("sig")).toByteArray();
    if (!statement.contains(QStringLiteral("x5c"))) {
        // Self attestation: signed with the new credential's own key.
        return credentialKey.verify(signedData, signature) ? QString() : QStringLiteral("Invalid attestation signature");
    }
    const QCborArray chain = statement.value(QStringLiteral("x5c")).toArray();
    // Only the first certificate of the chain is read; AttestationCertificate::read gets the
    // AAGUID from the authenticator data and gives either the certificate's key or a refusal text.
    if (chain.isEmpty() || !chain.first().isByteArray())
        return QStringLiteral("Invalid attestation certificate chain");
    const auto certificate = AttestationCertificate::read(chain.first().toByteArray(), aaguid);
    if (const QString *refusal = std::get_if<QString>(&certificate))
        return *refusal;
    return std::get<Es256Key>(certificate).verify(signedData, signature) ? QString()
                                                                           : QStringLiteral("Invalid attestation signature");
}

} // namespace

// Each check returns at its first failure and the credential is appended only after all of them
// pass, so a refused body leaves m_credentials as it was.
std::optional<QString> PasskeyVerifier::registerCredential(const QJsonObject &body, const Ceremony &ceremony, qint64 userId)
{
    const QJsonObject response = body.value(QStringLiteral("response")).toObject();
    const auto clientData = decodeBase64Url(response.value(QStringLiteral("clientDataJSON")));
    const auto attestation = decodeBase64Url(response.value(QStringLiteral("attestationObject")));
    if (!clientData || !attestation)
        return QStringLiteral("Invalid passkey credential");
    if (const QString problem = checkClientData(*clientData, "webauthn.create", ceremony); !problem.isEmpty())
        return problem;
    const QCborMap attestationObject = QCborValue::fromCbor(*attestation).toMap();
    const QByteArray data = attestationObject.value(QStringLiteral("authData")).toByteArray();
    if (const QString problem = checkAuthenticatorData(data, ceremony); !problem.isEmpty())
        return problem;
    // Attested credential data starts at byte 37 with a 16-byte AAGUID and a two-byte big-endian
    // id length, so 55 bytes are needed before the length can be read.
    if (!(quint8(data.at(32)) & attestedCredential) || data.size() < authenticatorDataHeader + 18)
        return QStringLiteral("No attested credential");
    // Example: a length of 16 puts the id at bytes 55 to 70 and the COSE key from byte 71.
    const qsizetype idLength = qFromBigEndian<quint16>(data.constData() + authenticatorDataHeader + 16);
    const QByteArray id = data.mid(authenticatorDataHeader + 18, idLength);
    // The reader decodes only the first CBOR item after the id, the COSE key.
    QCborStreamReader reader(data.mid(authenticatorDataHeader + 18 + idLength));
    const std::optional<Es256Key> key = coseKey(QCborValue::fromCbor(reader).toMap());
    // An id shorter than idLength means the authenticator data ended inside the id.
    if (id.size() != idLength || !key)
        return QStringLiteral("Unsupported credential public key");
    if (decodeBase64Url(body.value(QStringLiteral("id"))) != id)
        return QStringLiteral("Credential id mismatch");
    const QByteArray aaguid = data.mid(authenticatorDataHeader, 16);
    // The attestation signature covers the authenticator data followed by SHA-256 of the client
    // data, the same layout an assertion signs.
    if (const QString problem = checkAttestation(attestationObject, data + sha256(*clientData), aaguid, *key, ceremony);
        !problem.isEmpty())
        return problem;
    // Checked after every other step, so a duplicate id is reported only for an otherwise valid
    // registration.
    if (find(id))
        return QStringLiteral("Passkey already registered");
    // The registration's counter is the value the first assertion must exceed, unless both stay
    // zero.
    m_credentials.push_back({id, *key, counterOf(data), userId});
    return std::nullopt;
}

std::variant<qint64, QString> PasskeyVerifier::verifyAssertion(const QJsonObject &body, const Ceremony &ceremony)
{
    const QJsonObject response = body.value(QStringLiteral("response")).toObject();
    const auto id = decodeBase64Url(body.value(QStringLiteral("id")));
    const auto clientData = decodeBase64Url(response.value(QStringLiteral("clientDataJSON")));
    const auto data = decodeBase64Url(response.value(QStringLiteral("authenticatorData")));
    const auto signature = decodeBase64Url(response.value(QStringLiteral("signature")));
    if (!id || !clientData || !data || !signature)
        return QStringLiteral("Invalid passkey assertion");
    // Looked up first, so an unknown id is refused before its client data is read.
    Credential *credential = find(*id);
    if (!credential)
        return QStringLiteral("Unknown passkey");
    if (const QString problem = checkClientData(*clientData, "webauthn.get", ceremony); !problem.isEmpty())
        return problem;
    if (const QString problem = checkAuthenticatorData(*data, ceremony); !problem.isEmpty())
        return problem;
    if (!credential->key.verify(*data + sha256(*clientData), *signature))
        return QStringLiteral("Invalid signature");
    // A counter that does not grow means a copied key, unless the key keeps none at all.
    const quint32 counter = counterOf(*data);
    // Examples: stored 5 and received 5 is refused; stored 0 and received 0 passes; stored 3 and
    // received 0 is refused because 0 is not above 3; stored 0 and received 7 passes.
    if ((counter != 0 || credential->counter != 0) && counter <= credential->counter)
        return QStringLiteral("Signature counter did not increase");
    // Stored only after every check, so a refused assertion never moves the counter.
    credential->counter = counter;
    return credential->userId;
}

// Linear search returning the first match; the pointer into the vector is valid only until the
// next push_back.
PasskeyVerifier::Credential *PasskeyVerifier::find(const QByteArray &id)
{
    for (Credential &credential : m_credentials) {
        if (credential.id == id)
            return &credential;
    }
    return nullptr;
}
