#pragma once

#include "AuthProvider.h"
#include "GraphQLClient.h"
#include "User.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class KeychainService;
class PasskeyAuthenticator;
class QNetworkAccessManager;
class UrlOpener;
class WebAuthHandler;
struct AuthCallbackData;

// What AuthService tells its owner.
struct AuthEvent
{
    enum class Kind { Restored, SignedIn, SignedOut };

    Kind kind = Kind::SignedOut;
    bool isAuthenticated = false; // Restored
    qint64 userId = 0;            // SignedIn

    bool operator==(const AuthEvent &) const = default;
};

// Owns the user's session: restores it from the keychain when built, signs in by password,
// passkey or the web sign-in, loads the signed-in user's profile and signs out. The service
// container owns the one instance; screens observe its properties.
class AuthService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY isAuthenticatedChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)

public:
    // What the user is told once about the keychain.
    enum class KeychainNotice {
        None,
        // A sign-out could not erase the stored session; it will not be used.
        SignOutIncomplete,
        // The signed-in session lives in memory only: no keyring is available.
        SessionNotSaved,
        // The signed-in session lives in memory only: the user dismissed the creation of the
        // keyring it would have gone to.
        KeyringNotCreated,
    };

    // passkeys may be null where no authenticator is available.
    AuthService(KeychainService &keychain, QNetworkAccessManager &network, UrlOpener &browser,
                PasskeyAuthenticator *passkeys, QObject *parent = nullptr);
    ~AuthService() override;

    bool isAuthenticated() const { return m_isAuthenticated; }
    // Whether a passkey sign-in can run here at all: an authenticator is available.
    bool offersPasskeys() const { return m_passkeys != nullptr; }
    // True once the stored session has been looked at (the keychain answers asynchronously).
    bool hasRestored() const { return m_hasRestored; }
    bool isLoading() const { return m_isLoading; }
    const std::optional<User> &currentUser() const { return m_currentUser; }
    // The signed-in user's login; empty while nobody is signed in or the profile has not loaded.
    QString currentLogin() const { return m_currentUser ? m_currentUser->login : QString(); }
    // The signed-in user's id; none while nobody is signed in or the profile has not loaded.
    std::optional<qint64> currentUserId() const
    {
        return m_currentUser ? std::optional<qint64>(m_currentUser->id) : std::nullopt;
    }
    // The last sign-in failure to show, or null.
    std::exception_ptr authError() const { return m_authError; }
    void setAuthError(std::exception_ptr error);

    // The network service (a QObject implementing GraphQLClient), held weakly: it loads the
    // current user and clears its cache at sign-out.
    template<typename Service>
        requires std::derived_from<Service, QObject> && std::derived_from<Service, GraphQLClient>
    void setNetworkService(Service *service)
    {
        m_networkObject = service;
        m_network = service;
        Q_EMIT networkServiceChanged();
    }

    std::function<void(const AuthEvent &)> onAuthEvent;

    // Brings the stored session in from the keychain, then restores it; started by the
    // constructor. No network call.
    QCoro::Task<> restore();
    // Restores the session the keychain holds in memory; no network call.
    void restoreSession();
    // Stops waiting for the keychain at start (its prompt is dismissed) and goes on signed out;
    // the stored session, should the keychain still answer, is left for the next start.
    void continueSignedOut();
    // Never throws: failures go to authError, cancellations are silent.
    QCoro::Task<> signIn(AuthProvider provider);
    // Throws PasswordAuthError, a transfer or decoding error, or KeychainError.
    QCoro::Task<> signInWithPassword(QString email, QString password);
    // Completes the running web sign-in with its callback link; any other callback is ignored.
    void handleAuthCallback(const QUrl &url);
    void cancelWebSignIn();
    void signOut();
    KeychainNotice keychainNotice() const { return m_keychainNotice; }
    void dismissKeychainNotice();
    // The token requests carry now: the stored access token, or nothing when signed out.
    std::optional<QString> sessionToken() const;
    // A 401 answer to a request that carried sentToken ends the session only when that is the
    // session's own token: an answer to an earlier account's request, arriving after a new
    // sign-in, leaves the new session alone.
    void handleUnauthorized(const std::optional<QString> &sentToken);
    QCoro::Task<> fetchCurrentUser();

Q_SIGNALS:
    void isAuthenticatedChanged(bool isAuthenticated);
    void hasRestoredChanged();
    void isLoadingChanged(bool isLoading);
    void currentUserChanged();
    void authErrorChanged();
    void networkServiceChanged();
    void keychainNoticeChanged();
    // A failure worth a crash report, with the context it happened in ("auth.sign_in").
    void failureToReport(const QString &description, const QString &context);

private:
    GraphQLClient *networkService() const;
    void setIsAuthenticated(bool value);
    void setIsLoading(bool value);
    void setCurrentUser(const std::optional<User> &user);
    // Stores the session and becomes signed in; throws KeychainError, after which the user is
    // signed out.
    QCoro::Task<> storeSession(const QString &token, const QString &refreshToken, qint64 userId);
    QCoro::Task<> clearStoredSession();
    void completeSignIn(const User &user, const char *successLine);
    QCoro::Task<AuthCallbackData> runProviderSignIn(AuthProvider provider);
    void startFetchCurrentUser();
    void sendEvent(const AuthEvent &event);
    void markRestored();
    void setKeychainNotice(KeychainNotice notice);

    KeychainService &m_keychain;
    QNetworkAccessManager &m_networkAccess;
    PasskeyAuthenticator *m_passkeys;
    std::unique_ptr<WebAuthHandler> m_webAuth;
    QPointer<QObject> m_networkObject;
    GraphQLClient *m_network = nullptr;

    bool m_isAuthenticated = false;
    bool m_hasRestored = false;
    bool m_isLoading = false;
    std::optional<User> m_currentUser;
    std::exception_ptr m_authError;
    KeychainNotice m_keychainNotice = KeychainNotice::None;
    bool m_gaveUpRestore = false;
    bool m_toldSessionNotSaved = false;
};
