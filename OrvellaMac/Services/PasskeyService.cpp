/*
 * Runs the passkey sign-in and registration flows against the REST service and the platform
 * authenticator. Each flow is three awaited steps in a fixed order. First a begin call, whose JSON
 * is decoded into options. Then the authenticator's ceremony on those options, once the relying
 * party is checked. Last a finish call, which posts the ceremony's result as base64url fields.
 * call() does the HTTP for all four endpoints and runCeremony() guards and runs the authenticator;
 * every failure leaves as an exception, so a failed step stops the rest of its flow.
 */
#include "PasskeyService.h"

#include "Base64Url.h"
#include "Core/LogCategory.h"
#include "Core/Logging.h"
#include "Core/ServiceConfiguration.h"
#include "KeychainService.h"
#include "Platform/RelyingPartyScope.h"
#include "ResponseDecodingError.h"
#include "ServerErrorEnvelope.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QNetworkAccessManager>

// Category passed to every logInfo and logCritical call below.
Q_LOGGING_CATEGORY(lcPasskey, "PasskeyService")

QString PasskeyError::errorDescription() const
{
    // Only Failed and ServerError put m_message into their text; the other kinds ignore it.
    switch (m_kind) {
    case Kind::Failed:
        return QCoreApplication::translate("PasskeyError", "Passkey operation failed: %1").arg(m_message);
    case Kind::ServerError:
        return QCoreApplication::translate("PasskeyError", "Server error: %1").arg(m_message);
    case Kind::Cancelled:
        return QCoreApplication::translate("PasskeyError", "Passkey operation was cancelled");
    case Kind::InvalidResponse:
        return QCoreApplication::translate("PasskeyError", "Invalid response from server");
    case Kind::Unsupported:
        return QCoreApplication::translate("PasskeyError", "Passkeys are not supported on this device");
    }
    // Reached only for a value outside the enumerators, and then gives an empty description.
    return {};
}

// The keychain and network manager are held by reference, so both must outlive the service and
// every task it starts.
PasskeyService::PasskeyService(KeychainService &keychain, QNetworkAccessManager &network,
                               PasskeyAuthenticator *authenticator)
    : m_keychain(keychain), m_network(network), m_authenticator(authenticator)
{
}

template<typename Result, typename Request>
QCoro::Task<Result> PasskeyService::runCeremony(QCoro::Task<Result> (PasskeyAuthenticator::*step)(Request),
                                                Request request)
{
    // Checked before the authenticator is touched, so a missing authenticator fails every ceremony
    // with Unsupported instead of dereferencing null.
    if (!m_authenticator)
        throw PasskeyError(PasskeyError::Kind::Unsupported);
    try {
        Result result = co_await (m_authenticator->*step)(std::move(request));
        co_return result;
    } catch (const PasskeyAuthenticatorError &) {
        // Only PasskeyAuthenticatorError is mapped; any other exception leaves unchanged. The
        // mapper never returns, so no co_return follows.
        rethrowAuthenticatorFailure(std::current_exception());
    }
}

QString PasskeyService::serviceRelyingPartyId()
{
    // Host part only: the scheme, port and path of the base URL are dropped.
    return ServiceConfiguration::webBaseUrl().host();
}

QCoro::Task<AuthCallbackData> PasskeyService::login()
{
    logInfo(lcPasskey, "Starting passkey login");
    // The begin call sends no token, since the user is not signed in yet; the sessionId it returns
    // ties the finish call to this challenge.
    const PasskeyLoginBeginResponse begin = co_await beginLogin();
    PasskeyAssertion assertion = co_await performPlatformKeyAssertion(begin.publicKey);
    const PasskeyLoginResponse answer = co_await finishLogin(std::move(assertion), begin.sessionId);
    logInfo(lcPasskey, "Passkey login successful for user: %lld", answer.userId);
    // Only these four fields of the finish answer reach the caller.
    co_return AuthCallbackData{answer.token, answer.refreshToken, answer.userId, answer.isNewUser};
}

QCoro::Task<PasskeyLoginBeginResponse> PasskeyService::beginLogin()
{
    const QJsonObject json = co_await call(QStringLiteral("/api/v1/auth/passkey/login/begin"), std::nullopt, false);
    co_return PasskeyLoginBeginResponse::fromJson(json);
}

QCoro::Task<PasskeyAssertion>
PasskeyService::performPlatformKeyAssertion(PasskeyLoginBeginResponse::PublicKeyRequestOptions options)
{
    // A challenge that is not valid base64url throws InvalidResponse before the relying party is
    // checked or the authenticator is asked.
    const std::optional<QByteArray> challenge = Base64Url::decode(options.challenge);
    if (!challenge)
        throw PasskeyError(PasskeyError::Kind::InvalidResponse);
    // Options without rpId fall back to the service host, and relyingParty() may throw
    // InvalidResponse for either. A missing userVerification becomes an empty string.
    PasskeyAssertionRequest request{relyingParty(options.rpId.value_or(serviceRelyingPartyId())), *challenge,
                                    std::nullopt, options.userVerification.value_or(QString()), options.timeout};
    // allowedCredentials is set only for a non-empty list. Ids that fail to decode are skipped, so
    // a list whose ids all fail still sets an empty list.
    if (options.allowCredentials && !options.allowCredentials->isEmpty()) {
        QList<QByteArray> allowed;
        for (const PasskeyCredentialDescriptor &descriptor : std::as_const(*options.allowCredentials)) {
            if (const std::optional<QByteArray> id = Base64Url::decode(descriptor.id))
                allowed.append(*id);
        }
        request.allowedCredentials = allowed;
    }
    // Runs getAssertion through runCeremony, so an absent authenticator or an authenticator
    // failure comes back as PasskeyError.
    auto ceremony = runCeremony(&PasskeyAuthenticator::getAssertion, std::move(request));
    co_return co_await std::move(ceremony);
}

QCoro::Task<PasskeyLoginResponse> PasskeyService::finishLogin(PasskeyAssertion assertion, QString sessionId)
{
    // The sessionId is percent-encoded, so "a b/c" becomes "a%20b%2Fc".
    const QString path = QStringLiteral("/api/v1/auth/passkey/login/finish?sessionId=")
                         + QString::fromLatin1(QUrl::toPercentEncoding(sessionId));
    // Both fields are optional in PasskeyAssertion but the finish call needs them, so a missing
    // one throws here and nothing is sent.
    if (!assertion.rawAuthenticatorData || !assertion.signature)
        throw PasskeyError(PasskeyError::Kind::ServerError, QStringLiteral("Missing authenticator data or signature"));
    QJsonObject response{
        {QStringLiteral("authenticatorData"), Base64Url::encode(*assertion.rawAuthenticatorData)},
        {QStringLiteral("clientDataJSON"), Base64Url::encode(assertion.rawClientDataJSON)},
        {QStringLiteral("signature"), Base64Url::encode(*assertion.signature)},
    };
    // userHandle is added only when the authenticator returned a user id.
    if (assertion.userId)
        response.insert(QStringLiteral("userHandle"), Base64Url::encode(*assertion.userId));
    // The credential id goes out twice, as id and rawId, in the same base64url form.
    const QString id = Base64Url::encode(assertion.credentialId);
    const QJsonObject body{{QStringLiteral("id"), id},
                           {QStringLiteral("rawId"), id},
                           {QStringLiteral("type"), QStringLiteral("public-key")},
                           {QStringLiteral("response"), response}};
    // Posted without a token, like the begin call.
    const QJsonObject json = co_await call(path, body, false);
    co_return PasskeyLoginResponse::fromJson(json);
}

QCoro::Task<PasskeyResponse> PasskeyService::registerPasskey(std::optional<QString> name)
{
    logInfo(lcPasskey, "Starting passkey registration");
    // The begin call carries the stored token, so registration needs a signed-in account.
    const PasskeyRegistrationOptions options = co_await beginRegistration();
    PasskeyRegistration credential = co_await performPlatformKeyRegistration(options.publicKey);
    // The name is only passed on; finishRegistration decides whether it goes into the URL.
    const PasskeyResponse passkey = co_await finishRegistration(std::move(credential), std::move(name));
    logInfo(lcPasskey, "Passkey registered successfully: %lld", passkey.id);
    co_return passkey;
}

QCoro::Task<PasskeyRegistrationOptions> PasskeyService::beginRegistration()
{
    const QJsonObject json = co_await call(QStringLiteral("/api/v1/passkey/register/begin"), std::nullopt, true);
    co_return PasskeyRegistrationOptions::fromJson(json);
}

QCoro::Task<PasskeyRegistration>
PasskeyService::performPlatformKeyRegistration(PasskeyRegistrationOptions::PublicKeyOptions options)
{
    // Both the challenge and the user id must decode; if either fails, InvalidResponse is thrown.
    const std::optional<QByteArray> challenge = Base64Url::decode(options.challenge);
    const std::optional<QByteArray> userId = Base64Url::decode(options.userId);
    if (!challenge || !userId)
        throw PasskeyError(PasskeyError::Kind::InvalidResponse);
    // The requested rpId is replaced with its permitted spelling before the request is built; a
    // refused one throws InvalidResponse here.
    options.rpId = relyingParty(options.rpId);
    // Built as named values: g++ 12 mishandles braced temporaries inside a co_await.
    PasskeyRegistrationRequest request = registrationRequest(options, *challenge, *userId);
    auto ceremony = runCeremony(&PasskeyAuthenticator::makeCredential, std::move(request));
    co_return co_await std::move(ceremony);
}

PasskeyRegistrationRequest PasskeyService::registrationRequest(const PasskeyRegistrationOptions::PublicKeyOptions &options,
                                                               QByteArray challenge, QByteArray userId)
{
    PasskeyRegistrationRequest request{options.rpId, std::move(challenge), options.userName, std::move(userId)};
    request.relyingPartyName = options.rpName;
    request.userDisplayName = options.userDisplayName;
    // Only entries of type public-key give algorithms, in the service's order: [(public-key, -7),
    // (other, 3)] yields [-7].
    for (const auto &[type, algorithm] : options.pubKeyCredParams) {
        if (type == QLatin1String("public-key"))
            request.algorithms.append(algorithm);
    }
    // Ids that fail to decode are dropped, and a missing list leaves no exclusions.
    for (const PasskeyCredentialDescriptor &descriptor : options.excludeCredentials.value_or(QList<PasskeyCredentialDescriptor>())) {
        if (const std::optional<QByteArray> id = Base64Url::decode(descriptor.id))
            request.excludedCredentials.append(*id);
    }
    // The older requireResidentKey counts only where residentKey is not given.
    request.residentKey = options.residentKey.value_or(
        options.requireResidentKey.value_or(false) ? QStringLiteral("required") : QString());
    // A missing userVerification becomes an empty string; the timeout passes through, still
    // optional.
    request.userVerification = options.userVerification.value_or(QString());
    request.timeoutMs = options.timeout;
    // The key's statement (and its batch certificate) goes only to a service that asks for it;
    // no preference, or one this client does not know, means none.
    static const QStringList conveyed{QStringLiteral("indirect"), QStringLiteral("direct"), QStringLiteral("enterprise")};
    // The match is exact and case-sensitive: "direct" keeps the attestation, while "none",
    // "Direct" or no preference drop it.
    request.keepAttestation = conveyed.contains(options.attestation.value_or(QString()));
    return request;
}

QCoro::Task<PasskeyResponse> PasskeyService::finishRegistration(PasskeyRegistration credential,
                                                                std::optional<QString> name)
{
    QString path = QStringLiteral("/api/v1/passkey/register/finish");
    // An absent or empty name adds no query; "Work laptop" becomes "?name=Work%20laptop".
    if (name && !name->isEmpty())
        path += QStringLiteral("?name=") + QString::fromLatin1(QUrl::toPercentEncoding(*name));
    const QString id = Base64Url::encode(credential.credentialId);
    // A missing attestation object is not omitted: it is sent as the encoding of an empty byte
    // array.
    const QJsonObject response{
        {QStringLiteral("attestationObject"), Base64Url::encode(credential.rawAttestationObject.value_or(QByteArray()))},
        {QStringLiteral("clientDataJSON"), Base64Url::encode(credential.rawClientDataJSON)},
    };
    const QJsonObject body{{QStringLiteral("id"), id},
                           {QStringLiteral("rawId"), id},
                           {QStringLiteral("type"), QStringLiteral("public-key")},
                           {QStringLiteral("response"), response}};
    // Unlike the login finish, this call carries the stored token.
    const QJsonObject json = co_await call(path, body, true);
    co_return PasskeyResponse::fromJson(json);
}

QCoro::Task<QJsonObject> PasskeyService::call(QString pathAndQuery, std::optional<QJsonObject> body, bool withToken)
{
    // The keychain is read only for calls that need a token; a missing token is passed on as none.
    const std::optional<QString> token = withToken ? m_keychain.getToken() : std::nullopt;
    const HttpResponse answer =
        co_await RestCall::postJson(&m_network, RestCall::apiUrl(pathAndQuery), std::move(body), token);
    // Any status other than exactly 200, 204 included, throws ServerError with the message
    // ServerErrorEnvelope takes from the status and body.
    if (answer.status != 200)
        throw PasskeyError(PasskeyError::Kind::ServerError, ServerErrorEnvelope::message(answer.status, answer.body));
    const std::optional<QJsonObject> json = RestCall::jsonObject(answer.body);
    // A body that is not a JSON object throws ResponseDecodingError, not PasskeyError, so callers
    // must handle both kinds.
    if (!json)
        throw ResponseDecodingError(QStringLiteral("the body is not a JSON object"));
    co_return *json;
}

void PasskeyService::rethrowAuthenticatorFailure(std::exception_ptr error)
{
    try {
        // Rethrowing lets the catch below read the error's kind; an exception of any other type
        // passes straight through.
        std::rethrow_exception(error);
    } catch (const PasskeyAuthenticatorError &failure) {
        // Cancellation is logged at info level, and the authenticator's description is not kept.
        if (failure.kind() == PasskeyAuthenticatorError::Kind::Cancelled) {
            logInfo(lcPasskey, "User cancelled passkey operation");
            throw PasskeyError(PasskeyError::Kind::Cancelled);
        }
        logCritical(lcPasskey, "Passkey error: %s", qPrintable(Log::priv(failure.errorDescription())));
        // Other failures keep the original exception as the underlying error, next to its
        // description.
        throw PasskeyError(PasskeyError::Kind::Failed, failure.errorDescription(), error);
    }
}

QString PasskeyService::relyingParty(const QString &requested)
{
    // RelyingPartyScope decides against the service host and answers the spelling to use, or none.
    const std::optional<QString> relyingParty = RelyingPartyScope::relyingPartyFor(requested, serviceRelyingPartyId());
    if (!relyingParty) {
        // The refused name is logged as given before the ceremony is stopped.
        logCritical(lcPasskey, "Refusing a passkey ceremony for another relying party: %s", qPrintable(requested));
        throw PasskeyError(PasskeyError::Kind::InvalidResponse);
    }
    return *relyingParty;
}
