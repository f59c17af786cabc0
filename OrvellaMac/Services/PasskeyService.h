#pragma once

#include "Core/LocalizedError.h"
#include "PasskeyRecords.h"
#include "Platform/PasskeyAuthenticator.h"
#include "RestCall.h"
#include "WebAuthHandler.h"

#include <QCoroTask>

#include <exception>

class KeychainService;
class QNetworkAccessManager;

class PasskeyError : public LocalizedError
{
public:
    enum class Kind { Failed, ServerError, Cancelled, InvalidResponse, Unsupported };

    explicit PasskeyError(Kind kind, QString message = {}, std::exception_ptr underlying = nullptr)
        : m_kind(kind), m_message(std::move(message)), m_underlying(std::move(underlying))
    {
    }

    Kind kind() const { return m_kind; }
    // The server's message (ServerError) or the underlying error's description (Failed).
    QString message() const { return m_message; }
    QString errorDescription() const override;
    std::exception_ptr underlyingError() const override { return m_underlying; }

private:
    Kind m_kind;
    QString m_message;
    std::exception_ptr m_underlying;
};

// Carries out the two passkey ceremonies: signing in with a passkey, and registering a new
// passkey for the signed-in account. Each is a begin call to the service, the authenticator's
// ceremony, and a finish call. Callers build one instance per ceremony and keep it until the
// ceremony's operation returns.
class PasskeyService
{
public:
    // authenticator may be null where no authenticator is available: every ceremony then fails
    // with PasskeyError::Unsupported.
    PasskeyService(KeychainService &keychain, QNetworkAccessManager &network, PasskeyAuthenticator *authenticator);

    // The web site's host: the relying party of a sign-in whose options name none. Options may
    // name the host or a registrable domain it belongs to (app.orvella.dev may use orvella.dev);
    // ceremonies for any other relying party, or for a public suffix, are refused.
    static QString serviceRelyingPartyId();

    QCoro::Task<AuthCallbackData> login();
    QCoro::Task<PasskeyLoginBeginResponse> beginLogin();
    QCoro::Task<PasskeyAssertion> performPlatformKeyAssertion(PasskeyLoginBeginResponse::PublicKeyRequestOptions options);
    QCoro::Task<PasskeyLoginResponse> finishLogin(PasskeyAssertion assertion, QString sessionId);

    QCoro::Task<PasskeyResponse> registerPasskey(std::optional<QString> name);
    QCoro::Task<PasskeyRegistrationOptions> beginRegistration();
    QCoro::Task<PasskeyRegistration> performPlatformKeyRegistration(PasskeyRegistrationOptions::PublicKeyOptions options);
    QCoro::Task<PasskeyResponse> finishRegistration(PasskeyRegistration credential, std::optional<QString> name);

private:
    // Runs one passkey REST call; a status other than 200 throws PasskeyError::ServerError.
    QCoro::Task<QJsonObject> call(QString pathAndQuery, std::optional<QJsonObject> body, bool withToken);
    // Runs one ceremony of the authenticator: none throws Unsupported, and its failures are
    // mapped as rethrowAuthenticatorFailure maps them.
    template<typename Result, typename Request>
    QCoro::Task<Result> runCeremony(QCoro::Task<Result> (PasskeyAuthenticator::*step)(Request), Request request);
    // Maps an authenticator's failure to PasskeyError, with its log line.
    [[noreturn]] void rethrowAuthenticatorFailure(std::exception_ptr error);
    // The relying party the key is handed for the one the options name, spelled as the web site's
    // host spells it; throws InvalidResponse for one the site may not use.
    static QString relyingParty(const QString &requested);
    static PasskeyRegistrationRequest registrationRequest(const PasskeyRegistrationOptions::PublicKeyOptions &options,
                                                          QByteArray challenge, QByteArray userId);

    KeychainService &m_keychain;
    QNetworkAccessManager &m_network;
    PasskeyAuthenticator *m_authenticator;
};
