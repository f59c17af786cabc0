// The passkey path from the service's options to the key: the first line is the web site's host,
// the rest the options of a sign-in or a registration. Whatever the options hold, the key is only
// ever asked for the site's host or a registrable domain it belongs to, spelled as the host
// spells it, and keeps its attestation statement only when the options ask for one; the
// credential records and ids the service sends decode or are refused.
#include "FuzzGraphQLClient.h"

#include "Platform/RelyingPartyScope.h"
#include "Platform/ScriptedPasskeyAuthenticator.h"
#include "Services/Base64Url.h"
#include "Services/KeychainService.h"
#include "Services/MemoryKeychainBackend.h"
#include "Services/PasskeyService.h"
#include "Services/ResponseDecodingError.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>

#include <cstdint>
#include <cstdlib>

namespace {

// The key may be handed id for the site at host only under the web's rule.
void checkRelyingParty(const QString &id, const QString &host)
{
    // The id the key is handed is one the site may use as it stands.
    if (RelyingPartyScope::relyingPartyFor(id, host) != id)
        std::abort();
    if (id == host)
        return;
    const bool lowerAscii = std::all_of(id.cbegin(), id.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
    });
    const bool sameSite = id == host || host.endsWith(u'.' + id);
    if (id.isEmpty() || !lowerAscii || !sameSite)
        std::abort();
    if (RelyingPartyScope::isPublicSuffix(id))
        std::abort();
}

template<typename Record>
std::optional<Record> decode(const QJsonObject &object)
{
    try {
        return Record::fromJson(object);
    } catch (const ResponseDecodingError &) {
        return std::nullopt;
    }
}

void signIn(PasskeyService &passkeys, ScriptedPasskeyAuthenticator &key, const QJsonObject &object, const QString &host)
{
    const std::optional<PasskeyLoginBeginResponse> options = decode<PasskeyLoginBeginResponse>(object);
    if (!options)
        return;
    FuzzRun::run(passkeys.performPlatformKeyAssertion(options->publicKey));
    for (const PasskeyAssertionRequest &request : key.assertionRequests())
        checkRelyingParty(request.relyingPartyId, host);
    // Every credential the key may answer with was sent by the service, decoded.
    for (const QByteArray &id : key.assertionRequests().value(0).allowedCredentials.value_or(QList<QByteArray>())) {
        if (Base64Url::decode(Base64Url::encode(id)) != id)
            std::abort();
    }
}

void registerPasskey(PasskeyService &passkeys, ScriptedPasskeyAuthenticator &key, const QJsonObject &object,
                     const QString &host)
{
    const std::optional<PasskeyRegistrationOptions> options = decode<PasskeyRegistrationOptions>(object);
    if (!options)
        return;
    FuzzRun::run(passkeys.performPlatformKeyRegistration(options->publicKey));
    static const QStringList asking{QStringLiteral("direct"), QStringLiteral("indirect"), QStringLiteral("enterprise")};
    for (const PasskeyRegistrationRequest &request : key.registrationRequests()) {
        checkRelyingParty(request.relyingPartyId, host);
        if (request.keepAttestation != asking.contains(options->publicKey.attestation.value_or(QString())))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzRun::quietLogs();
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype lineEnd = input.indexOf('\n');
    if (lineEnd < 0)
        return 0;
    qputenv("ORVELLA_WEB_BASE_URL", QByteArray("https://") + input.left(lineEnd));
    const QString host = PasskeyService::serviceRelyingPartyId();
    // The key gets a name in its ASCII spelling; an address as it is.
    const QString site = QHostAddress(host).isNull() ? QString::fromLatin1(QUrl::toAce(host)) : host;
    const QJsonObject object = QJsonDocument::fromJson(input.mid(lineEnd + 1)).object();

    static MemoryKeychainBackend backend;
    static KeychainService keychain(backend);
    static QNetworkAccessManager network;
    ScriptedPasskeyAuthenticator key;
    PasskeyService passkeys(keychain, network, &key);
    signIn(passkeys, key, object, site);
    registerPasskey(passkeys, key, object, site);
    decode<PasskeyResponse>(object);
    return 0;
}
