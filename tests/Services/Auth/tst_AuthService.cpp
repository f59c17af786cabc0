/*
 * Tests AuthService's restore, password, web and passkey sign-in, keychain notices, sign-out and
 * handling of 401 answers, using the fixture's HTTP double, in-memory keychain, recording browser,
 * scripted passkey authenticator and fake GraphQL client. init builds a fresh AuthFixture before
 * each test and cleanup destroys it, so keychain items, recorded requests and events do not carry
 * over. Most tests build the service through makeAuth, which appends every AuthEvent to the
 * fixture. Tests that need another keychain backend, or no authenticator, construct AuthService
 * directly. runTask's outcome is checked at once, while a task from startTask is left running and
 * polled later with QTRY.
 */
#include "AuthFixture.h"
#include "UnansweredKeychain.h"
#include "Core/ErrorMessages.h"
#include "LogCapture.h"
#include "Services/NetworkService.h"
#include "Services/PasskeyService.h"
#include "Services/PasswordAuthError.h"
#include "Services/WebAuthHandler.h"
#include "TaskRunner.h"

#include "API/Operations/FetchCurrentUser.h"

#include <QCoroTimer>
#include <QSignalSpy>

using TestSupport::errorAs;
using TestSupport::runTask;
using TestSupport::startTask;

namespace {

// Expected event for a finished sign-in as the given user, e.g. signedIn(77) is {SignedIn, true,
// 77}, compared by value against the recorded events.
AuthEvent signedIn(qint64 id)
{
    return {AuthEvent::Kind::SignedIn, true, id};
}

// A sign-out carries no user, so its expected id is 0 and isAuthenticated is false.
const AuthEvent signedOut{AuthEvent::Kind::SignedOut, false, 0};

QString callback(const QString &query)
{
    return QStringLiteral("orvella://auth/callback?") + query;
}

} // namespace

class tst_AuthService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init before each test and before each data row, so data-driven rows also start
    // from an empty fixture.
    void init() { m_fixture = std::make_unique<AuthFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void restoreSession_data();
    void restoreSession();
    void restoreWaitsForTheKeychain();
    void passwordSignInStoresSession();
    void passwordSignInFailures_data();
    void passwordSignInFailures();
    void callbackCompletesPendingWebSignIn();
    void callbackIgnoredWhenNothingWaits_data();
    void callbackIgnoredWhenNothingWaits();
    void unusableCallbackSetsAuthError();
    void cancelledWebSignInIsSilent();
    void passkeySignIn();
    void passkeySignInFailures_data();
    void passkeySignInFailures();
    void keychainFailureLeavesUserSignedOut();
    void lockedKeychainKeepsSignedInSession();
    void sessionKeptInMemoryIsToldOnce();
    void dismissedKeyringCreationIsToldAsSuch();
    void failedSignOutIsToldOnce();
    void continueSignedOutStopsWaitingForKeychain();
    void signOutClearsSession();
    void failedSignOutDoesNotComeBack();
    void profileLoadFailureKeepsPlaceholder();
    void unauthorizedAnswerSignsOut();
    void simultaneousUnauthorizedAnswersSignOutOnce();
    void lateUnauthorizedAnswerKeepsNewSession();

private:
    // Valid only between init and cleanup, because cleanup resets the pointer.
    AuthFixture &f() { return *m_fixture; }
    std::unique_ptr<AuthFixture> m_fixture;
};

namespace {

// Hands the network's 401 answers to the auth service, as the service container does.
void relayUnauthorized(NetworkService &network, AuthService *auth)
{
    // The QPointer turns a 401 arriving after the AuthService was destroyed into a no-op instead
    // of a call through a dangling pointer.
    network.setOnUnauthorized([weakAuth = QPointer<AuthService>(auth)](const std::optional<QString> &sentToken) {
        if (weakAuth)
            weakAuth->handleUnauthorized(sentToken);
    });
}

} // namespace

void tst_AuthService::restoreSession_data()
{
    QTest::addColumn<std::optional<QString>>("token");
    QTest::addColumn<std::optional<qint64>>("userId");
    QTest::addColumn<bool>("authenticated");
    // Only a non-empty token together with a stored user id restores a session. Every row that
    // lacks one of them, or has an empty token, must come up signed out.
    QTest::newRow("nothing stored") << std::optional<QString>() << std::optional<qint64>() << false;
    QTest::newRow("token and user id") << std::optional<QString>(QStringLiteral("jwt")) << std::optional<qint64>(42) << true;
    QTest::newRow("empty token") << std::optional<QString>(QString()) << std::optional<qint64>(42) << false;
    QTest::newRow("token without user id") << std::optional<QString>(QStringLiteral("jwt")) << std::optional<qint64>() << false;
    QTest::newRow("user id without token") << std::optional<QString>() << std::optional<qint64>(42) << false;
}

void tst_AuthService::restoreSession()
{
    QFETCH(std::optional<QString>, token);
    QFETCH(std::optional<qint64>, userId);
    QFETCH(bool, authenticated);
    if (token)
        f().keychain.saveToken(*token);
    if (userId)
        f().keychain.saveUserId(*userId);
    // With the plain memory backend, the restore is already settled when makeAuth returns, so no
    // wait comes before the checks.
    const auto auth = f().makeAuth();
    QCOMPARE(auth->isAuthenticated(), authenticated);
    // An authenticated row has only the placeholder user for the stored id 42 until a profile load
    // replaces it.
    QCOMPARE(auth->currentUser(), authenticated ? std::optional<User>(User::placeholder(42)) : std::nullopt);
    // The restore runs inside construction: no handler yet, and nothing goes over the network.
    QVERIFY(f().events.isEmpty());
    // Posted events are drained so that a deferred request would already have reached the double
    // or the fake client before these checks.
    TestSupport::drainPostedEvents();
    QVERIFY(f().service.requests().isEmpty());
    QVERIFY(f().graphQL.requests.isEmpty());
}

namespace {

// A keychain whose items arrive a moment later, as the Secret Service's do.
class SlowLoadingKeychain : public MemoryKeychainBackend
{
public:
    // Each load is counted and then suspends for a millisecond, so the restore cannot finish
    // inside the AuthService constructor.
    QCoro::Task<> load(const QString &, const QStringList &) override
    {
        ++loads;
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    }
    int loads = 0;
};

} // namespace

void tst_AuthService::restoreWaitsForTheKeychain()
{
    SlowLoadingKeychain backend;
    KeychainService keychain(backend);
    // The session is saved before the service exists, so the constructor's restore finds it once
    // the delayed load ends.
    QVERIFY(runTask(keychain.saveSession(QStringLiteral("jwt"), QStringLiteral("refresh"), 42)).finished);
    AuthService auth(keychain, f().network, f().browser, nullptr);
    QList<AuthEvent> events;
    auth.onAuthEvent = [&events](const AuthEvent &event) { events.append(event); };
    // Nothing is known until the keychain has answered: neither signed in nor signed out.
    QCOMPARE(backend.loads, 1);
    QVERIFY(!auth.hasRestored());
    QVERIFY(!auth.isAuthenticated());
    QSignalSpy restored(&auth, &AuthService::hasRestoredChanged);
    // hasRestoredChanged is emitted only when the delayed load finishes. After it, exactly one
    // Restored event reports the session as authenticated.
    QVERIFY(restored.wait());
    QVERIFY(auth.hasRestored());
    QVERIFY(auth.isAuthenticated());
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().kind, AuthEvent::Kind::Restored);
    QVERIFY(events.first().isAuthenticated);
}

void tst_AuthService::passwordSignInStoresSession()
{
    const auto auth = f().makeAuth();
    // Expected twice, once when the sign-in starts loading and once when it stops.
    QSignalSpy loading(auth.get(), &AuthService::isLoadingChanged);
    std::optional<User> userAtEvent;
    // Replaces makeAuth's handler so it also captures currentUser at the moment SignedIn fires.
    // This shows the user from the login reply is set before the event.
    auth->onAuthEvent = [&](const AuthEvent &event) {
        f().events.append(event);
        userAtEvent = auth->currentUser();
    };
    // Captured from here on to check that the email never appears in an Auth log line.
    LogCapture log;
    const auto outcome = runTask(auth->signInWithPassword(QStringLiteral("demo@orvella.dev"), QStringLiteral("orvella-demo")));
    QVERIFY(outcome.finished);
    QVERIFY(!outcome.error);

    // Token, refresh token and user id are all stored. The refresh token is read straight from the
    // backend under the key serviceName() + "/refresh_token".
    QCOMPARE(f().keychain.getToken(), std::optional<QString>(QStringLiteral("demo-access-token")));
    QCOMPARE(f().backend.items().value(KeychainService::serviceName() + QStringLiteral("/refresh_token")),
             QByteArray("demo-refresh-token"));
    QCOMPARE(f().keychain.getUserId(), std::optional<qint64>(AuthEndpoints::demoUserId));
    QCOMPARE(f().events, QList<AuthEvent>{signedIn(AuthEndpoints::demoUserId)});
    // The login reply's user has login mchen and no avatar, while the fake profile answer says
    // demo. userAtEvent therefore proves the event saw the login reply and not the later profile
    // load.
    const User fromLogin{AuthEndpoints::demoUserId, QStringLiteral("mchen"), QStringLiteral("demo@orvella.dev"), std::nullopt};
    QCOMPARE(userAtEvent, std::optional<User>(fromLogin));
    QVERIFY(auth->isAuthenticated());
    QCOMPARE(loading.size(), 2);
    QVERIFY(!auth->isLoading());

    const auto request = f().service.requests(QStringLiteral("/api/v1/auth/password/login")).value(0);
    QCOMPARE(request.json(), (QJsonObject{{QStringLiteral("email"), QStringLiteral("demo@orvella.dev")},
                                          {QStringLiteral("password"), QStringLiteral("orvella-demo")}}));
    // The password login goes out without an Authorization header.
    QCOMPARE(request.header("Authorization"), std::nullopt);
    QVERIFY(!log.messages(QStringLiteral("Auth")).join(u'\n').contains(QStringLiteral("demo@orvella.dev")));

    // The profile load follows without being awaited, with the stored id and a null login.
    QTRY_COMPARE(f().graphQL.requests.size(), 1);
    QCOMPARE(f().graphQL.requests.at(0).variables,
             std::optional<QJsonObject>(QJsonObject{{QStringLiteral("id"), AuthEndpoints::demoUserId},
                                                 {QStringLiteral("login"), QJsonValue::Null}}));
    // A single fetch, so a single policy is recorded.
    QCOMPARE(f().graphQL.policies, QList<CachePolicy>{CachePolicy::CacheFirst});
}

void tst_AuthService::passwordSignInFailures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("logLine");
    // The rows show the status choosing the error. A 401 uses the envelope's error text only when
    // the body also has a code, and otherwise falls back to the generic message. Descriptions and
    // log lines are compared by prefix.
    QTest::newRow("401 envelope") << 401 << QByteArray(R"({"error":"Wrong password","code":401})") << "Wrong password"
                                  << "Password login rejected: Wrong password";
    QTest::newRow("401 without code") << 401 << QByteArray(R"({"error":"Wrong password"})") << "Invalid email or password"
                                      << "Password login rejected: invalid credentials";
    QTest::newRow("401 empty error") << 401 << QByteArray(R"({"error":"","code":401})") << "Invalid email or password"
                                     << "Password login rejected: ";
    // A 429 gets the rate-limit message even with an empty body.
    QTest::newRow("429 empty body") << 429 << QByteArray() << "Too many login attempts. Please try again later."
                                    << "Password login rate limited: ";
    // Other statuses become "HTTP <status>", e.g. a 500 with body oops gives "HTTP 500: oops".
    QTest::newRow("500 plain text") << 500 << QByteArray("oops") << "HTTP 500: oops"
                                    << "Password login server error 500: HTTP 500: oops";
    QTest::newRow("503 long html") << 503 << QByteArray("<html>" + QByteArray(594, 'x')) << "HTTP 503"
                                   << "Password login server error 503: HTTP 503";
    // Only 200 counts as success: a 201 with a complete token body still fails as a server error.
    QTest::newRow("201 is no success")
        << 201 << QByteArray(R"({"token":"t","refreshToken":"r","user":{"id":1,"login":"demo"}})") << "HTTP 201: "
        << "Password login server error 201: ";
    // A 200 whose user has no login cannot be read. The test checks no log line for it, and the
    // error need not be a PasswordAuthError.
    QTest::newRow("200 without login") << 200 << QByteArray(R"({"token":"t","refreshToken":"r","user":{"id":1}})")
                                       << "The server's response could not be read." << "";
}

void tst_AuthService::passwordSignInFailures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, description);
    QFETCH(QString, logLine);
    // Captures the row's status and body by value, so every login POST during this row gets this
    // reply instead of the default endpoint's.
    f().service.setRestHandler("POST", QStringLiteral("/api/v1/auth/password/login"),
                               [=](const ServiceDouble::RecordedRequest &) { return ServiceDouble::Reply{status, body}; });
    const auto auth = f().makeAuth();
    LogCapture log;
    const auto outcome = runTask(auth->signInWithPassword(QStringLiteral("a@b.c"), QStringLiteral("pw")));
    QVERIFY(outcome.finished);
    QVERIFY(outcome.error);
    QVERIFY(userFacingErrorMessage(outcome.error).startsWith(description));
    // Only the non-200 rows are required to fail with a PasswordAuthError.
    if (status != 200)
        QVERIFY(errorAs<PasswordAuthError>(outcome.error));
    if (!logLine.isEmpty()) {
        const QStringList lines = log.messages(QStringLiteral("Auth"));
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(), [&](const QString &l) { return l.startsWith(logLine); }),
                 qPrintable(lines.join(u'\n')));
    }
    // A failed password sign-in leaves no trace: not signed in, not loading, no events, no
    // keychain items, and no authError. The failure comes back only as the task's error.
    QVERIFY(!auth->isAuthenticated());
    QVERIFY(!auth->isLoading());
    QVERIFY(!auth->authError());
    QVERIFY(f().backend.items().isEmpty());
    QVERIFY(f().events.isEmpty());
}

void tst_AuthService::callbackCompletesPendingWebSignIn()
{
    const auto auth = f().makeAuth();
    // A web sign-in opens the provider's page and then waits for a callback, so it is started
    // rather than run to completion.
    auto outcome = startTask(auth->signIn(AuthProvider::GitHub));
    QCOMPARE(f().browser.opened.size(), 1);
    QCOMPARE(f().browser.opened.at(0).path(), QStringLiteral("/auth/mobile/github"));
    QVERIFY(auth->isLoading());
    // A callback arriving while that sign-in waits completes it with the tokens and uid 77 from
    // the query.
    auth->handleAuthCallback(QUrl(callback(QStringLiteral("token=web-token&refreshToken=web-refresh&uid=77"))));
    QTRY_VERIFY(outcome->finished);
    QVERIFY(auth->isAuthenticated());
    QVERIFY(!auth->isLoading());
    QVERIFY(!auth->authError());
    QCOMPARE(f().events, QList<AuthEvent>{signedIn(77)});
    // The placeholder stood in until the profile load, which asked for the signed-in id.
    QCOMPARE(f().graphQL.requests.size(), 1);
    QCOMPARE(f().graphQL.requests.at(0).variables->value(QStringLiteral("id")), QJsonValue(77));
    QCOMPARE(f().keychain.getToken(), std::optional<QString>(QStringLiteral("web-token")));
    QCOMPARE(f().keychain.getUserId(), std::optional<qint64>(77));
}

void tst_AuthService::callbackIgnoredWhenNothingWaits_data()
{
    QTest::addColumn<bool>("signedInBefore");
    QTest::addColumn<bool>("signInPending");
    // The rows cover being signed out or in with nothing pending, and a sign-in started while
    // already signed in. The test expects the callback to be ignored in each of them.
    QTest::newRow("signed out, nothing pending") << false << false;
    QTest::newRow("signed in, nothing pending") << true << false;
    QTest::newRow("signed in, sign-in pending") << true << true;
}

void tst_AuthService::callbackIgnoredWhenNothingWaits()
{
    QFETCH(bool, signedInBefore);
    QFETCH(bool, signInPending);
    if (signedInBefore)
        f().keychain.saveSession(QStringLiteral("own-token"), QStringLiteral("own-refresh"), 5);
    const auto auth = f().makeAuth();
    if (signInPending)
        startTask(auth->signIn(AuthProvider::Google));
    LogCapture log;
    auth->handleAuthCallback(QUrl(callback(QStringLiteral("token=forged-token&refreshToken=forged&uid=66"))));
    // Posted events are drained so any late effect of the callback would be visible to the checks
    // below.
    TestSupport::drainPostedEvents();
    QCOMPARE(auth->isAuthenticated(), signedInBefore);
    QCOMPARE(f().keychain.getUserId(), signedInBefore ? std::optional<qint64>(5) : std::nullopt);
    QVERIFY(f().events.isEmpty());
    const QStringList lines = log.messages(QStringLiteral("Auth"));
    // The ignore notice is the only Auth line.
    QCOMPARE(lines, QStringList{QStringLiteral("Ignoring an auth callback that no sign-in is waiting for")});
    // Every entry of every log category is checked, so the forged values are never logged
    // anywhere.
    for (const auto &entry : log.entries())
        QVERIFY(!entry.message.contains(QStringLiteral("forged")));
    // The pending sign-in is cancelled before the service is destroyed at the end of the row.
    if (signInPending)
        auth->cancelWebSignIn();
}

void tst_AuthService::unusableCallbackSetsAuthError()
{
    const auto auth = f().makeAuth();
    LogCapture log;
    auto outcome = startTask(auth->signIn(AuthProvider::Apple));
    // uid=0 is refused as an invalid user id even with both tokens present. Unlike a password
    // failure, a web sign-in failure is kept in authError, and its log line hides the details as
    // <private>.
    auth->handleAuthCallback(QUrl(callback(QStringLiteral("token=a&refreshToken=b&uid=0"))));
    QTRY_VERIFY(outcome->finished);
    const auto *error = errorAs<WebAuthError>(auth->authError());
    QVERIFY(error);
    QCOMPARE(error->kind(), WebAuthError::Kind::InvalidUserId);
    QVERIFY(!auth->isAuthenticated());
    QVERIFY(!auth->isLoading());
    QVERIFY(f().backend.items().isEmpty());
    QVERIFY(log.messages(QStringLiteral("Auth")).contains(QStringLiteral("Sign in failed: <private>")));
}

void tst_AuthService::cancelledWebSignInIsSilent()
{
    const auto auth = f().makeAuth();
    // An earlier failure is set first, so the check below shows that starting a new sign-in clears
    // it.
    auth->setAuthError(std::make_exception_ptr(WebAuthError(WebAuthError::Kind::NoCallbackUrl)));
    LogCapture log;
    auto outcome = startTask(auth->signIn(AuthProvider::GitHub));
    QVERIFY(!auth->authError()); // a new sign-in clears the last failure
    // Cancelling ends the waiting task without setting authError. The cancellation shows up only
    // in the two log lines.
    auth->cancelWebSignIn();
    QTRY_VERIFY(outcome->finished);
    QVERIFY(!auth->authError());
    QVERIFY(!auth->isLoading());
    const QStringList lines = log.messages(QStringLiteral("Auth"));
    QVERIFY(lines.contains(QStringLiteral("Cancelling web sign in")));
    QVERIFY(lines.contains(QStringLiteral("Sign in cancelled by user")));
}

void tst_AuthService::passkeySignIn()
{
    const auto auth = f().makeAuth();
    // Passkey sign-in makes exactly one assertion request to the scripted authenticator, stores
    // the double's demo token and never opens the browser.
    const auto outcome = runTask(auth->signIn(AuthProvider::Passkey));
    QVERIFY(outcome.finished);
    QVERIFY(!auth->authError());
    QCOMPARE(f().events, QList<AuthEvent>{signedIn(AuthEndpoints::demoUserId)});
    QCOMPARE(f().keychain.getToken(), std::optional<QString>(QLatin1String(AuthEndpoints::demoToken)));
    QCOMPARE(f().authenticator.assertionRequests().size(), 1);
    QVERIFY(f().browser.opened.isEmpty());
}

void tst_AuthService::passkeySignInFailures_data()
{
    QTest::addColumn<bool>("hasAuthenticator");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("authError");
    QTest::newRow("cancelled") << true << true << "";
    QTest::newRow("failed") << true << false << "Passkey operation failed: The key was removed";
    QTest::newRow("no authenticator") << false << false << "Passkeys are not supported on this device";
}

void tst_AuthService::passkeySignInFailures()
{
    QFETCH(bool, hasAuthenticator);
    QFETCH(bool, cancelled);
    QFETCH(QString, authError);
    using Kind = PasskeyAuthenticatorError::Kind;
    // One scripted error serves both rows that have an authenticator. Cancelled leaves authError
    // empty, while Failed yields "Passkey operation failed: " plus its text. The no-authenticator
    // row never reaches it.
    f().authenticator.setAssertionAnswer(PasskeyAuthenticatorError(cancelled ? Kind::Cancelled : Kind::Failed,
                                                                   QStringLiteral("The key was removed")));
    ScriptedPasskeyAuthenticator *authenticator = hasAuthenticator ? &f().authenticator : nullptr;
    // Built directly because makeAuth would replace a null authenticator with the fixture's own.
    auto auth = std::make_unique<AuthService>(f().keychain, f().network, f().browser, authenticator);
    LogCapture log;
    QVERIFY(runTask(auth->signIn(AuthProvider::Passkey)).finished);
    // An empty string stands for no error, which is what the cancelled row expects.
    QCOMPARE(auth->authError() ? userFacingErrorMessage(auth->authError()) : QString(), authError);
    if (cancelled)
        QVERIFY(log.messages(QStringLiteral("Auth")).contains(QStringLiteral("Passkey sign in cancelled by user")));
    QVERIFY(!auth->isAuthenticated());
    QVERIFY(!auth->isLoading());
    // No row reaches the step that finishes a passkey login on the server.
    QVERIFY(f().service.requests(QStringLiteral("/api/v1/auth/passkey/login/finish")).isEmpty());
}

void tst_AuthService::keychainFailureLeavesUserSignedOut()
{
    f().keychain.saveSession(QStringLiteral("old"), QStringLiteral("old-refresh"), 5);
    const auto auth = f().makeAuth();
    QVERIFY(auth->isAuthenticated());
    // Status 9 on the refresh-token write fails a later item of the new session. The old session
    // and the partly written new one are both erased, the user is signed out with one SignedOut
    // event, and the backend's status is passed through unchanged as KeychainError::status.
    f().backend.setWriteStatus(QLatin1String(KeychainService::refreshTokenKey), 9);
    const auto outcome = runTask(auth->signIn(AuthProvider::Passkey));
    QVERIFY(outcome.finished);
    const auto *error = errorAs<KeychainError>(auth->authError());
    QVERIFY(error);
    QCOMPARE(error->status(), 9);
    QVERIFY(!auth->isAuthenticated());
    QCOMPARE(auth->currentUser(), std::nullopt);
    QCOMPARE(f().events, QList<AuthEvent>{signedOut});
    QVERIFY(f().backend.items().isEmpty());
}

// A new sign-in whose first item cannot be saved changed nothing: the session signed in before
// is still stored and stays signed in, and the error says why in words.
void tst_AuthService::lockedKeychainKeepsSignedInSession()
{
    f().keychain.saveSession(QStringLiteral("old"), QStringLiteral("old-refresh"), 5);
    const auto auth = f().makeAuth();
    QVERIFY(auth->isAuthenticated());
    const QHash<QString, QByteArray> stored = f().backend.items();
    // A StayedLocked status on the token write fails the first item. The error reads as words, the
    // old session stays signed in, no event fires and the stored items are identical to before.
    f().backend.setWriteStatus(QLatin1String(KeychainService::tokenKey), KeychainBackend::StayedLocked);
    QVERIFY(runTask(auth->signIn(AuthProvider::Passkey)).finished);
    QCOMPARE(userFacingErrorMessage(auth->authError()), QStringLiteral("The keyring stayed locked."));
    QVERIFY(auth->isAuthenticated());
    QVERIFY(f().events.isEmpty());
    QCOMPARE(f().backend.items(), stored);
}

namespace {

// A keychain whose writes live in memory only, as without a Secret Service.
class MemoryOnlyKeychain : public MemoryKeychainBackend
{
public:
    // Reporting non-persistent storage makes a successful sign-in raise the SessionNotSaved
    // notice.
    bool isPersistent() const override { return false; }
};

// The same after the user dismissed the creation of the default keyring.
class KeychainNotCreated : public MemoryOnlyKeychain
{
public:
    // With this flag also set, the same sign-in raises KeyringNotCreated instead.
    bool keyringNotCreated() const override { return true; }
};

} // namespace

void tst_AuthService::sessionKeptInMemoryIsToldOnce()
{
    MemoryOnlyKeychain backend;
    KeychainService keychain(backend);
    AuthService auth(keychain, f().network, f().browser, &f().authenticator);
    QSignalSpy notices(&auth, &AuthService::keychainNoticeChanged);
    const auto signIn = [&auth] {
        return runTask(auth.signInWithPassword(QStringLiteral("demo@orvella.dev"), QStringLiteral("orvella-demo")));
    };
    QVERIFY(!signIn().error);
    QVERIFY(auth.isAuthenticated());
    // The notice is raised by the first sign-in only. After it is dismissed, signing out and in
    // again leaves it None.
    QCOMPARE(auth.keychainNotice(), AuthService::KeychainNotice::SessionNotSaved);
    auth.dismissKeychainNotice();
    QCOMPARE(auth.keychainNotice(), AuthService::KeychainNotice::None);
    auth.signOut();
    QVERIFY(!signIn().error);
    QVERIFY(auth.isAuthenticated());
    QCOMPARE(auth.keychainNotice(), AuthService::KeychainNotice::None);
    // Two changes: raised by the first sign-in and cleared by dismissKeychainNotice.
    QCOMPARE(notices.size(), 2);
}

// Cancelling the keyring's own "Choose password for new keyring" prompt is not the absence of a
// keyring: the notice says the keyring was not created.
void tst_AuthService::dismissedKeyringCreationIsToldAsSuch()
{
    KeychainNotCreated backend;
    KeychainService keychain(backend);
    AuthService auth(keychain, f().network, f().browser, &f().authenticator);
    QVERIFY(!runTask(auth.signInWithPassword(QStringLiteral("demo@orvella.dev"), QStringLiteral("orvella-demo"))).error);
    QVERIFY(auth.isAuthenticated());
    QCOMPARE(auth.keychainNotice(), AuthService::KeychainNotice::KeyringNotCreated);
}

void tst_AuthService::failedSignOutIsToldOnce()
{
    f().keychain.saveSession(QStringLiteral("jwt"), QStringLiteral("refresh"), 5);
    // Removing the token reports StayedLocked, so the sign-out cannot erase the stored session.
    f().backend.setRemoveStatus(QLatin1String(KeychainService::tokenKey), KeychainBackend::StayedLocked);
    {
        const auto auth = f().makeAuth();
        QSignalSpy notices(auth.get(), &AuthService::keychainNoticeChanged);
        auth->signOut();
        // Polled because the notice is set only after the failed removal completes, and it changes
        // exactly once.
        QTRY_COMPARE(auth->keychainNotice(), AuthService::KeychainNotice::SignOutIncomplete);
        QCOMPARE(notices.size(), 1);
    }
    // The next start does not use the session, tries the erase again and says nothing more.
    LogCapture log;
    const auto next = f().makeAuth();
    QTRY_VERIFY(next->hasRestored());
    QVERIFY(!next->isAuthenticated());
    QCOMPARE(next->keychainNotice(), AuthService::KeychainNotice::None);
    QVERIFY(log.messages(QStringLiteral("Auth")).contains(QStringLiteral("A sign-out is pending: the stored session is not used")));
    // The pending sign-out mark is still set, because the token removal keeps failing on this
    // second try.
    QVERIFY(f().keychain.hasPendingSignOut());
}

// A keychain prompt nobody answers must not hold the window at its start: going on signed out
// dismisses it, and a late answer does not sign in behind the user's back.
void tst_AuthService::continueSignedOutStopsWaitingForKeychain()
{
    // The restore's load stays unanswered until the test sets answered, and stops counts how often
    // the service stopped waiting for it.
    UnansweredKeychain backend;
    KeychainService keychain(backend);
    QVERIFY(runTask(keychain.saveSession(QStringLiteral("jwt"), QStringLiteral("refresh"), 42)).finished);
    AuthService auth(keychain, f().network, f().browser, nullptr);
    QList<AuthEvent> events;
    auth.onAuthEvent = [&events](const AuthEvent &event) { events.append(event); };
    QVERIFY(!auth.hasRestored());
    // Continuing signed out stops the pending load once, marks the restore as done, and reports a
    // Restored event that is not authenticated.
    auth.continueSignedOut();
    QCOMPARE(backend.stops, 1);
    QVERIFY(auth.hasRestored());
    QVERIFY(!auth.isAuthenticated());
    QCOMPARE(events, (QList<AuthEvent>{{AuthEvent::Kind::Restored, false, 0}}));
    // Once the load is finally answered and its events are drained, the state must not change and
    // no second event may appear.
    backend.answered = true;
    QTRY_VERIFY(backend.loaded);
    TestSupport::drainPostedEvents();
    QVERIFY(!auth.isAuthenticated());
    QCOMPARE(events.size(), 1);
}

void tst_AuthService::signOutClearsSession()
{
    f().keychain.saveSession(QStringLiteral("jwt"), QStringLiteral("refresh"), 5);
    const auto auth = f().makeAuth();
    LogCapture log;
    // A 401 for the current token signs out once, and the explicit signOut that follows signs out
    // again. The test expects two SignedOut events, two cache clears and two "User signed out"
    // lines, with the expiry line first.
    auth->handleUnauthorized(QStringLiteral("jwt"));
    auth->signOut();
    QVERIFY(!auth->isAuthenticated());
    QCOMPARE(auth->currentUser(), std::nullopt);
    QVERIFY(f().backend.items().isEmpty());
    QCOMPARE(f().events, (QList<AuthEvent>{signedOut, signedOut}));
    // Polled because cache clears happen after signOut returns.
    QTRY_COMPARE(f().graphQL.cacheClears, 2);
    const QStringList lines = log.messages(QStringLiteral("Auth"));
    QCOMPARE(lines.first(), QStringLiteral("Session expired - signing out"));
    QCOMPARE(lines.count(QStringLiteral("User signed out")), 2);
}

void tst_AuthService::failedSignOutDoesNotComeBack()
{
    f().keychain.saveSession(QStringLiteral("jwt"), QStringLiteral("refresh"), 5);
    // Status 4 on removing the token and the user id makes the keychain erase fail. The in-memory
    // sign-out still happens, the failure is logged, and a new service over the same keychain must
    // not come up signed in.
    f().backend.setRemoveStatus(QLatin1String(KeychainService::tokenKey), 4);
    f().backend.setRemoveStatus(QLatin1String(KeychainService::userIdKey), 4);
    {
        const auto auth = f().makeAuth();
        LogCapture log;
        auth->signOut();
        QVERIFY(!auth->isAuthenticated());
        QVERIFY(log.messages(QStringLiteral("Auth")).contains(QStringLiteral("Failed to delete the stored session from the keychain")));
    }
    // The next start finds no session.
    const auto next = f().makeAuth();
    QVERIFY(!next->isAuthenticated());
}

void tst_AuthService::profileLoadFailureKeepsPlaceholder()
{
    f().keychain.saveSession(QStringLiteral("jwt"), QStringLiteral("refresh"), 5);
    // Every profile fetch throws until the failure is removed.
    f().graphQL.failures.insert(QStringLiteral("FetchCurrentUser"), std::make_exception_ptr(std::runtime_error("boom")));
    const auto auth = f().makeAuth();
    LogCapture log;
    QVERIFY(runTask(auth->fetchCurrentUser()).finished);
    // A failed profile load keeps the placeholder for id 5, sets no authError, and logs its
    // details only as <private>.
    QCOMPARE(auth->currentUser(), std::optional<User>(User::placeholder(5)));
    QVERIFY(!auth->authError());
    QVERIFY(log.messages(QStringLiteral("Auth")).contains(QStringLiteral("Failed to fetch user: <private>")));

    f().graphQL.failures.clear();
    // Once the failure is removed, the next fetch replaces the placeholder with the fixture's
    // answer, whose login is demo.
    QVERIFY(runTask(auth->fetchCurrentUser()).finished);
    QCOMPARE(auth->currentUser()->login, QStringLiteral("demo"));
}

void tst_AuthService::unauthorizedAnswerSignsOut()
{
    f().keychain.saveSession(QStringLiteral("expired-token"), QStringLiteral("refresh"), 5);
    const auto auth = f().makeAuth();
    KeychainService &keychain = f().keychain;
    // A real NetworkService reads the token from the keychain for each request and replaces the
    // fake client. The query then goes to the double, which answers 401, and relayUnauthorized
    // hands that answer to auth.
    NetworkService network([&keychain] { return keychain.getToken(); });
    auth->setNetworkService(&network);
    relayUnauthorized(network, auth.get());
    ServiceDouble::Failure unauthorized;
    unauthorized.status = 401;
    unauthorized.body = R"({"error":"token expired","code":401})";
    f().service.setFailure(QStringLiteral("FetchCurrentUser"), unauthorized);

    QVERIFY(runTask(auth->fetchCurrentUser()).finished);
    QTRY_VERIFY(!auth->isAuthenticated());
    QCOMPARE(f().events, QList<AuthEvent>{signedOut});
    QVERIFY(f().backend.items().isEmpty());
    const auto request = f().service.requests(QStringLiteral("FetchCurrentUser")).value(0);
    // The refused request carried the stored token as a bearer token.
    QCOMPARE(request.header("Authorization"), std::optional<QByteArray>("Bearer expired-token"));
}

// Every request in flight when the session expires answers 401; the session ends once, not
// once per answer (each sign-out clears the keychain and resets every store again).
void tst_AuthService::simultaneousUnauthorizedAnswersSignOutOnce()
{
    LogCapture log;
    f().keychain.saveSession(QStringLiteral("expired-token"), QStringLiteral("refresh"), 5);
    const auto auth = f().makeAuth();
    // The stored session is restored before the requests go out.
    QTRY_VERIFY(auth->hasRestored());
    QVERIFY(auth->isAuthenticated());
    KeychainService &keychain = f().keychain;
    NetworkService network([&keychain] { return keychain.getToken(); });
    auth->setNetworkService(&network);
    relayUnauthorized(network, auth.get());
    ServiceDouble::Failure unauthorized;
    unauthorized.status = 401;
    unauthorized.body = R"({"error":"token expired","code":401})";
    f().service.setFailure(QStringLiteral("FetchCurrentUser"), unauthorized);

    // Three fetches are in flight at once. NetworkOnly makes each reach the double, as the count
    // of three requests confirms.
    QList<std::shared_ptr<TestSupport::Outcome<OrvellaAPI::FetchCurrentUserQuery::Data>>> requests;
    for (int i = 0; i < 3; ++i)
        requests.append(TestSupport::startTask(network.fetch(OrvellaAPI::FetchCurrentUserQuery{}, CachePolicy::NetworkOnly)));
    for (const auto &request : requests)
        QTRY_VERIFY(request->finished);
    QCOMPARE(f().service.requests(QStringLiteral("FetchCurrentUser")).size(), 3);
    // The network service relays each 401 through the event loop, so the sign-out follows the
    // failed requests; once it has come, the other two relays are run as well.
    QTRY_VERIFY(!auth->isAuthenticated());
    // Runs the remaining relayed 401s. They must add no second SignedOut event and no second
    // expiry line.
    QCoreApplication::processEvents();
    QCOMPARE(f().events, QList<AuthEvent>{signedOut});
    QCOMPARE(log.messages(QStringLiteral("Auth")).count(QStringLiteral("Session expired - signing out")), 1);
}

// The first account's request is refused only after that account signed out and another
// signed in: its 401 belongs to the session that sent it and must not end the new one.
void tst_AuthService::lateUnauthorizedAnswerKeepsNewSession()
{
    LogCapture log;
    f().keychain.saveSession(QStringLiteral("first-token"), QStringLiteral("refresh"), 5);
    const auto auth = f().makeAuth();
    QTRY_VERIFY(auth->hasRestored());
    KeychainService &keychain = f().keychain;
    NetworkService network([&keychain] { return keychain.getToken(); });
    relayUnauthorized(network, auth.get());
    ServiceDouble::Failure unauthorized;
    unauthorized.status = 401;
    // The 300 ms delay keeps the first account's request unanswered across the sign-out and the
    // new sign-in below.
    unauthorized.delay = std::chrono::milliseconds(300);
    f().service.setFailure(QStringLiteral("FetchCurrentUser"), unauthorized);
    const auto late = TestSupport::startTask(network.fetch(OrvellaAPI::FetchCurrentUserQuery{}, CachePolicy::NetworkOnly));
    // The request has reached the double, so it already carries first-token.
    QTRY_COMPARE(f().service.requests(QStringLiteral("FetchCurrentUser")).size(), 1);

    auth->signOut();
    QVERIFY(runTask(auth->signInWithPassword(QStringLiteral("demo@orvella.dev"), QStringLiteral("orvella-demo"))).finished);
    QVERIFY(auth->isAuthenticated());
    // The late 401 arrives with first-token as the sent token. The test expects this mismatch with
    // the current session to leave the new session and its stored token untouched.
    QTRY_VERIFY(late->finished);
    TestSupport::drainPostedEvents();
    QVERIFY(auth->isAuthenticated());
    QCOMPARE(f().keychain.getToken(), std::optional<QString>(QStringLiteral("demo-access-token")));
    QCOMPARE(log.messages(QStringLiteral("Auth")).count(QStringLiteral("Session expired - signing out")), 0);

    // The same answer to a request of the new session does end it.
    QVERIFY(runTask(network.fetch(OrvellaAPI::FetchCurrentUserQuery{}, CachePolicy::NetworkOnly)).finished);
    QTRY_VERIFY(!auth->isAuthenticated());
}

// Runs the tests under a QCoreApplication with no GUI. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_AuthService)
#include "tst_AuthService.moc"
