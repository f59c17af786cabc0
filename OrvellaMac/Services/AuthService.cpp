/*
 * Runs the session's life cycle against the keychain. The constructor starts restore, which waits
 * for the keychain and then reads the token and user id. Each sign-in (web, passkey or password)
 * gets tokens, stores them through storeSession and finishes in completeSignIn, which sets a user,
 * announces the session and then loads the profile over GraphQL. signOut drops the session from
 * memory at once and clears the keychain and the network cache in the background. Each coroutine
 * holds a QPointer to the service and stops after any await where the service has been destroyed.
 */
#include "AuthService.h"

#include "Core/DetachedTask.h"
#include "Core/ErrorMessages.h"
#include "Core/LogCategory.h"
#include "Core/Logging.h"
#include "Core/PropertyChange.h"
#include "CurrentUserQuery.h"
#include "JsonFields.h"
#include "KeychainService.h"
#include "PasskeyService.h"
#include "PasswordAuthError.h"
#include "ResponseDecodingError.h"
#include "RestCall.h"
#include "ServerErrorEnvelope.h"
#include "WebAuthHandler.h"

#include <QNetworkAccessManager>

#include <utility>

Q_LOGGING_CATEGORY(lcAuth, "Auth")

namespace {

// Passes the error's user-facing message through Log::priv. Both the log lines and the failure
// report use it.
QString describe(const std::exception_ptr &error)
{
    return Log::priv(userFacingErrorMessage(error));
}

// True only when the error is an E that the predicate accepts; an exception of any other type
// gives false. Rethrowing is how an exception_ptr's type is tested.
template<typename E>
bool isError(const std::exception_ptr &error, auto predicate)
{
    try {
        std::rethrow_exception(error);
    } catch (const E &e) {
        return predicate(e);
    } catch (...) {
    }
    return false;
}

} // namespace

// Types a coroutine's frame holds: named rather than file-local, since g++ warns of a frame
// field whose type is in an anonymous namespace.
namespace AuthServiceFrame {

// Clears a busy flag when the coroutine that set it ends, however it ends.
struct LoadingReset
{
    QPointer<AuthService> service;
    std::function<void()> reset;
    // Resets only while the service lives. Once the service is destroyed the QPointer is null, so
    // the lambda's captured this is never called.
    ~LoadingReset()
    {
        if (service)
            reset();
    }
};

} // namespace AuthServiceFrame

namespace {

using AuthServiceFrame::LoadingReset;

// Reads the login answer's "user" object: id and login with the required readers, email and avatar
// with the optional ones.
User userFromLoginAnswer(const QJsonObject &json)
{
    using namespace JsonFields;
    const QJsonObject user = requiredObject(json, QStringLiteral("user"));
    return User{requiredInteger(user, QStringLiteral("id")), requiredString(user, QStringLiteral("login")),
                optionalString(user, QStringLiteral("email")), optionalString(user, QStringLiteral("avatar"))};
}

} // namespace

AuthService::AuthService(KeychainService &keychain, QNetworkAccessManager &network, UrlOpener &browser,
                         PasskeyAuthenticator *passkeys, QObject *parent)
    : QObject(parent)
    , m_keychain(keychain)
    , m_networkAccess(network)
    , m_passkeys(passkeys)
    , m_webAuth(std::make_unique<WebAuthHandler>(browser))
{
    // Started without being awaited: the constructor returns before the keychain answers, and
    // hasRestored turns true later.
    detach(restore(), this, {});
}

AuthService::~AuthService() = default;

// Emits even when the value is unchanged, for example when each sign-in clears an already null
// error.
void AuthService::setAuthError(std::exception_ptr error)
{
    m_authError = std::move(error);
    Q_EMIT authErrorChanged();
}

QCoro::Task<> AuthService::restore()
{
    QPointer<AuthService> self(this);
    co_await m_keychain.load();
    // The keychain may answer after the user gave up at its prompt. m_gaveUpRestore then keeps
    // that late answer from restoring a session, and the QPointer covers a service destroyed
    // meanwhile.
    if (self && !m_gaveUpRestore)
        restoreSession();
}

void AuthService::continueSignedOut()
{
    // Once either restore path has finished, there is nothing left to give up.
    if (m_hasRestored)
        return;
    logInfo(lcAuth, "Continuing signed out without waiting for the keychain");
    m_gaveUpRestore = true;
    m_keychain.stopWaiting();
    setIsAuthenticated(false);
    // The owner hears the same Restored event, with false, that restoreSession sends when nothing
    // is stored.
    sendEvent({AuthEvent::Kind::Restored, false, 0});
    markRestored();
}

void AuthService::restoreSession()
{
    if (m_keychain.hasPendingSignOut())
        logInfo(lcAuth, "A sign-out is pending: the stored session is not used");
    const std::optional<QString> token = m_keychain.getToken();
    const std::optional<qint64> userId = m_keychain.getUserId();
    // A session needs both the token and the user id; either alone is a leftover.
    if (token && !token->isEmpty() && userId) {
        setIsAuthenticated(true);
        logDebug(lcAuth, "Found stored authentication token");
        // Only the id is known here; the placeholder user stands in for the profile, which this
        // path does not fetch.
        setCurrentUser(User::placeholder(*userId));
    } else {
        setIsAuthenticated(false);
        logDebug(lcAuth, "No stored authentication found");
    }
    // Reads m_isAuthenticated after the branch above set it, so the event carries the outcome.
    sendEvent({AuthEvent::Kind::Restored, m_isAuthenticated, 0});
    markRestored();
}

void AuthService::markRestored()
{
    // Both restore paths call this; only the first call emits.
    if (!m_hasRestored) {
        m_hasRestored = true;
        Q_EMIT hasRestoredChanged();
    }
}

QCoro::Task<> AuthService::signIn(AuthProvider provider)
{
    QPointer<AuthService> self(this);
    setIsLoading(true);
    setAuthError(nullptr);
    // Declared after isLoading is set, so its destructor turns loading off on every exit,
    // including an early co_return.
    LoadingReset reset{self, [this] { setIsLoading(false); }};
    logInfo(lcAuth, "Signing in with %s", qPrintable(Log::priv(AuthProviders::rawValue(provider))));
    try {
        const AuthCallbackData data = co_await runProviderSignIn(provider);
        if (!self)
            co_return;
        // If the keychain save fails, storeSession rethrows, and the catch below reports it as a
        // sign-in failure.
        co_await storeSession(data.token, data.refreshToken, data.uid);
        if (!self)
            co_return;
        completeSignIn(User::placeholder(data.uid), "Sign in successful for user: %lld");
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!self)
            co_return;
        // A cancelled web sign-in or passkey prompt is only logged: no authError and no report.
        if (isError<WebAuthError>(error, [](const auto &e) { return e.kind() == WebAuthError::Kind::Cancelled; })) {
            logInfo(lcAuth, "Sign in cancelled by user");
        } else if (isError<PasskeyError>(error, [](const auto &e) { return e.kind() == PasskeyError::Kind::Cancelled; })) {
            logInfo(lcAuth, "Passkey sign in cancelled by user");
        } else {
            // Any other failure is logged, reported under "auth.sign_in" and kept in authError for
            // the screen.
            logCritical(lcAuth, "Sign in failed: %s", qPrintable(describe(error)));
            Q_EMIT failureToReport(describe(error), QStringLiteral("auth.sign_in"));
            setAuthError(error);
        }
    }
}

QCoro::Task<AuthCallbackData> AuthService::runProviderSignIn(AuthProvider provider)
{
    // A passkey sign-in goes through a PasskeyService built for this one sign-in over the shared
    // keychain and network. Every other provider uses the web sign-in handler.
    if (provider == AuthProvider::Passkey) {
        PasskeyService passkeys(m_keychain, m_networkAccess, m_passkeys);
        co_return co_await passkeys.login();
    }
    co_return co_await m_webAuth->authenticate(provider);
}

QCoro::Task<> AuthService::signInWithPassword(QString email, QString password)
{
    QPointer<AuthService> self(this);
    setIsLoading(true);
    setAuthError(nullptr);
    LoadingReset reset{self, [this] { setIsLoading(false); }};
    logInfo(lcAuth, "Signing in with password for %s", qPrintable(Log::priv(email)));

    const QJsonObject body{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
    const HttpResponse answer = co_await RestCall::postJson(
        &m_networkAccess, RestCall::apiUrl(QStringLiteral("/api/v1/auth/password/login")), body, std::nullopt);
    // 401 and 429 get their own kinds and carry the server's message when its error envelope
    // decodes. Every other status except 200 becomes ServerError with that status; for example,
    // 500 gives ServerError with status 500. Unlike signIn, these errors go to the caller and
    // authError stays cleared.
    if (answer.status == 401 || answer.status == 429) {
        std::optional<QString> message;
        if (const auto envelope = ServerErrorEnvelope::decode(answer.body))
            message = envelope->error;
        if (answer.status == 401) {
            logCritical(lcAuth, "Password login rejected: %s", qPrintable(message.value_or(QStringLiteral("invalid credentials"))));
            throw PasswordAuthError(PasswordAuthError::Kind::InvalidCredentials, message);
        }
        logCritical(lcAuth, "Password login rate limited: %s", qPrintable(message.value_or(QString())));
        throw PasswordAuthError(PasswordAuthError::Kind::RateLimited, message);
    }
    if (answer.status != 200) {
        const QString message = ServerErrorEnvelope::message(answer.status, answer.body);
        logCritical(lcAuth, "Password login server error %d: %s", answer.status, qPrintable(message));
        throw PasswordAuthError(PasswordAuthError::Kind::ServerError, message, answer.status);
    }
    const std::optional<QJsonObject> json = RestCall::jsonObject(answer.body);
    if (!json)
        throw ResponseDecodingError(QStringLiteral("the login answer is not a JSON object"));
    // Every field is read before the keychain is touched, so a malformed answer leads to no store.
    const QString token = JsonFields::requiredString(*json, QStringLiteral("token"));
    const QString refreshToken = JsonFields::requiredString(*json, QStringLiteral("refreshToken"));
    const User user = userFromLoginAnswer(*json);
    if (!self)
        co_return;
    co_await storeSession(token, refreshToken, user.id);
    if (!self)
        co_return;
    // Unlike the other sign-ins, this sets the real user from the answer rather than a
    // placeholder.
    completeSignIn(user, "Password sign in successful for user: %lld");
}

QCoro::Task<> AuthService::storeSession(const QString &token, const QString &refreshToken, qint64 userId)
{
    QPointer<AuthService> self(this);
    std::exception_ptr failure;
    try {
        co_await m_keychain.saveSession(token, refreshToken, userId);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // A failure at the first item leaves the signed-in session stored as it was; past it, the
        // keychain holds no whole session, and the one that was signed in is over too.
        const bool sessionStored = m_keychain.getToken() && m_keychain.getUserId();
        // A session is ended only if one was signed in and the keychain no longer holds both a
        // token and a user id. In every case the save error still goes to the caller.
        if (self && m_isAuthenticated && !sessionStored)
            signOut();
        std::rethrow_exception(failure);
    }
    // Told once a run: the session ends with it.
    if (self && !m_keychain.isPersistent() && !std::exchange(m_toldSessionNotSaved, true))
        setKeychainNotice(m_keychain.keyringNotCreated() ? KeychainNotice::KeyringNotCreated
                                                         : KeychainNotice::SessionNotSaved);
}

QCoro::Task<> AuthService::clearStoredSession()
{
    QPointer<AuthService> self(this);
    const bool cleared = co_await m_keychain.clearAll();
    // A successful clear ends quietly. A failed one only sets SignOutIncomplete, since signOut has
    // already cleared the session in memory.
    if (cleared)
        co_return;
    logCritical(lcAuth, "Failed to delete the stored session from the keychain");
    if (self)
        setKeychainNotice(KeychainNotice::SignOutIncomplete);
}

void AuthService::dismissKeychainNotice()
{
    setKeychainNotice(KeychainNotice::None);
}

void AuthService::setKeychainNotice(KeychainNotice notice)
{
    // Setting the same notice again emits nothing.
    if (m_keychainNotice == notice)
        return;
    m_keychainNotice = notice;
    Q_EMIT keychainNoticeChanged();
}

void AuthService::completeSignIn(const User &user, const char *successLine)
{
    setCurrentUser(user);
    logInfo(lcAuth, successLine, user.id);
    // The account's state is reset before anything sees the session: a window that turns ready
    // on the change below then opens a link parked during the sign-in over the fresh state.
    sendEvent({AuthEvent::Kind::SignedIn, true, user.id});
    setIsAuthenticated(true);
    // Runs detached. If the profile load fails, the user set above stays.
    startFetchCurrentUser();
}

void AuthService::handleAuthCallback(const QUrl &url)
{
    // Only the web sign-in this application started may complete with a callback, and never
    // over a session that exists. The link itself carries tokens, so it is not logged.
    if (m_isAuthenticated || !m_webAuth->isPending()) {
        logInfo(lcAuth, "Ignoring an auth callback that no sign-in is waiting for");
        return;
    }
    // Takes the second non-empty path segment: "/x/y" gives "y". A path with one segment gives an
    // empty string, which is logged as unknown.
    const QString provider = url.path().section(QLatin1Char('/'), 1, 1, QString::SectionSkipEmpty);
    logInfo(lcAuth, "Handling auth callback for provider: %s",
           qPrintable(Log::priv(provider.isEmpty() ? QStringLiteral("unknown") : provider)));
    m_webAuth->complete(url);
}

void AuthService::cancelWebSignIn()
{
    logInfo(lcAuth, "Cancelling web sign in");
    m_webAuth->cancel();
}

void AuthService::signOut()
{
    logInfo(lcAuth, "User signed out");
    // The session leaves memory at once; the keychain's answer follows.
    detach(clearStoredSession(), this, {});
    setCurrentUser(std::nullopt);
    setIsAuthenticated(false);
    sendEvent({AuthEvent::Kind::SignedOut, false, 0});
    // The cache is cleared only while the network service object is still alive.
    if (GraphQLClient *network = networkService())
        detach(network->clearCache(), this, {});
}

std::optional<QString> AuthService::sessionToken() const
{
    return m_keychain.getToken();
}

void AuthService::handleUnauthorized(const std::optional<QString> &sentToken)
{
    // Every request in flight when the session expired answers 401: the first one ends it.
    if (!m_isAuthenticated)
        return;
    // Suppose a request sent with token A answers 401 after a new sign-in stored token B. A
    // differs from B, so the new session stays. A request sent with no token is ignored too.
    if (!sentToken || sentToken != sessionToken()) {
        logInfo(lcAuth, "Ignoring an unauthorized answer to a request of an earlier session");
        return;
    }
    logCritical(lcAuth, "Session expired - signing out");
    signOut();
}

QCoro::Task<> AuthService::fetchCurrentUser()
{
    QPointer<AuthService> self(this);
    GraphQLClient *network = networkService();
    // The profile load needs both the network service and a stored user id. Without either, it
    // logs and leaves the current user as it was.
    if (!network) {
        logCritical(lcAuth, "Network service not available");
        co_return;
    }
    const std::optional<qint64> userId = m_keychain.getUserId();
    if (!userId) {
        logCritical(lcAuth, "No stored user info available");
        co_return;
    }
    try {
        // The id the query was made for is compared again, after the await, with the stored one.
        const User user = co_await CurrentUserQuery::load(*network, *userId);
        if (!self)
            co_return;
        // A sign-out or another sign-in while the profile loaded makes it stale.
        if (!m_isAuthenticated || m_keychain.getUserId() != userId)
            co_return;
        setCurrentUser(user);
        logDebug(lcAuth, "User profile fetched successfully");
    } catch (...) {
        // Failures are only logged, and the user set earlier stays.
        logCritical(lcAuth, "Failed to fetch user: %s", qPrintable(describe(std::current_exception())));
    }
}

void AuthService::startFetchCurrentUser()
{
    // Unawaited: fetchCurrentUser catches everything itself; the helper is there for what it
    // might throw all the same.
    detach(fetchCurrentUser(), this, {});
}

GraphQLClient *AuthService::networkService() const
{
    // m_network points to the same object as m_networkObject. The QPointer turns null when that
    // object is destroyed, so the stale raw pointer is never handed out.
    return m_networkObject ? m_network : nullptr;
}

void AuthService::setIsAuthenticated(bool value)
{
    // Emits only on a real change; setting false over false, as at a signed-out restore, is
    // silent.
    if (m_isAuthenticated == value)
        return;
    m_isAuthenticated = value;
    Q_EMIT isAuthenticatedChanged(value);
}

void AuthService::setIsLoading(bool value)
{
    // Same rule: no signal when the flag is unchanged.
    if (m_isLoading == value)
        return;
    m_isLoading = value;
    Q_EMIT isLoadingChanged(value);
}

void AuthService::setCurrentUser(const std::optional<User> &user)
{
    assignProperty(this, m_currentUser, user, &AuthService::currentUserChanged);
}

void AuthService::sendEvent(const AuthEvent &event)
{
    // Without an owner callback, events are dropped.
    if (onAuthEvent)
        onAuthEvent(event);
}

#include "moc_AuthService.cpp"
