/*
 * Decodes the JSON answers of the passkey login and registration flows into plain records. Fields
 * that must be there are read with the JsonFields required* helpers, and fields that may be
 * missing with optional*. Each fromJson reads one answer from the top down, taking the WebAuthn
 * options from the nested "publicKey" object where the answer has one.
 */
#include "PasskeyRecords.h"

#include "JsonFields.h"
#include "ResponseDecodingError.h"

#include <QJsonArray>

using namespace JsonFields;

namespace {

// An absent list yields nothing, while a present list decodes every element as an object with a
// type and an id. An empty list therefore stays distinct from a missing one.
std::optional<QList<PasskeyCredentialDescriptor>> optionalDescriptors(const QJsonObject &json, const QString &key)
{
    const std::optional<QJsonArray> array = optionalArray(json, key);
    if (!array)
        return std::nullopt;
    QList<PasskeyCredentialDescriptor> descriptors;
    for (const QJsonValue &element : *array) {
        const QJsonObject object = objectElement(element, key);
        descriptors.append({requiredString(object, QStringLiteral("type")), requiredString(object, QStringLiteral("id"))});
    }
    return descriptors;
}

} // namespace

PasskeyLoginBeginResponse PasskeyLoginBeginResponse::fromJson(const QJsonObject &json)
{
    const QJsonObject options = requiredObject(json, QStringLiteral("publicKey"));
    PasskeyLoginBeginResponse response;
    response.publicKey.challenge = requiredString(options, QStringLiteral("challenge"));
    response.publicKey.timeout = optionalInteger(options, QStringLiteral("timeout"));
    response.publicKey.rpId = optionalString(options, QStringLiteral("rpId"));
    response.publicKey.allowCredentials = optionalDescriptors(options, QStringLiteral("allowCredentials"));
    response.publicKey.userVerification = optionalString(options, QStringLiteral("userVerification"));
    response.sessionId = requiredString(json, QStringLiteral("sessionId"));
    return response;
}

PasskeyLoginResponse PasskeyLoginResponse::fromJson(const QJsonObject &json)
{
    PasskeyLoginResponse response;
    response.isNewUser = requiredBool(json, QStringLiteral("isNewUser"));
    response.token = requiredString(json, QStringLiteral("token"));
    response.refreshToken = requiredString(json, QStringLiteral("refreshToken"));
    // The user id is nested, so {"user": {"id": 7}} gives userId 7.
    response.userId = requiredInteger(requiredObject(json, QStringLiteral("user")), QStringLiteral("id"));
    return response;
}

PasskeyRegistrationOptions PasskeyRegistrationOptions::fromJson(const QJsonObject &json)
{
    const QJsonObject options = requiredObject(json, QStringLiteral("publicKey"));
    const QJsonObject rp = requiredObject(options, QStringLiteral("rp"));
    const QJsonObject user = requiredObject(options, QStringLiteral("user"));
    PasskeyRegistrationOptions result;
    PublicKeyOptions &key = result.publicKey;
    key.challenge = requiredString(options, QStringLiteral("challenge"));
    // rp and user are required sub-objects of publicKey; their ids and names are copied into flat
    // fields of the options.
    key.rpId = requiredString(rp, QStringLiteral("id"));
    key.rpName = requiredString(rp, QStringLiteral("name"));
    key.userId = requiredString(user, QStringLiteral("id"));
    key.userName = requiredString(user, QStringLiteral("name"));
    key.userDisplayName = requiredString(user, QStringLiteral("displayName"));
    const QJsonArray params = requiredArray(options, QStringLiteral("pubKeyCredParams"));
    // Every element of pubKeyCredParams is read as an object with a string type and an integer
    // alg, in the list's order.
    for (const QJsonValue &element : params) {
        const QJsonObject param = objectElement(element, QStringLiteral("pubKeyCredParams"));
        key.pubKeyCredParams.append({requiredString(param, QStringLiteral("type")),
                                     requiredInteger(param, QStringLiteral("alg"))});
    }
    key.timeout = optionalInteger(options, QStringLiteral("timeout"));
    key.excludeCredentials = optionalDescriptors(options, QStringLiteral("excludeCredentials"));
    key.attestation = optionalString(options, QStringLiteral("attestation"));
    // authenticatorSelection is read only when present. hasAuthenticatorSelection records that it
    // was there, because its three kept fields may all be absent.
    if (!isAbsent(options, QStringLiteral("authenticatorSelection"))) {
        const QJsonObject selection = requiredObject(options, QStringLiteral("authenticatorSelection"));
        // The attachment is read and its result dropped; no field of the options keeps it.
        optionalString(selection, QStringLiteral("authenticatorAttachment"));
        key.residentKey = optionalString(selection, QStringLiteral("residentKey"));
        key.requireResidentKey = optionalBool(selection, QStringLiteral("requireResidentKey"));
        key.userVerification = optionalString(selection, QStringLiteral("userVerification"));
        key.hasAuthenticatorSelection = true;
    }
    return result;
}

PasskeyResponse PasskeyResponse::fromJson(const QJsonObject &json)
{
    PasskeyResponse response;
    response.id = requiredInteger(json, QStringLiteral("id"));
    response.name = requiredString(json, QStringLiteral("name"));
    response.credentialId = requiredString(json, QStringLiteral("credentialId"));
    const QJsonArray transports = requiredArray(json, QStringLiteral("transports"));
    // Each transport must be a string: a non-string element throws ResponseDecodingError naming
    // the field rather than being skipped.
    for (const QJsonValue &transport : transports) {
        if (!transport.isString())
            throw ResponseDecodingError(QStringLiteral("mistyped \"transports\""));
        response.transports.append(transport.toString());
    }
    response.createdAt = requiredString(json, QStringLiteral("createdAt"));
    return response;
}
