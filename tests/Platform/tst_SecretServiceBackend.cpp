#include "FakeSecretService.h"
#include "LogCapture.h"
#include "ManualSecretServiceTimer.h"
#include "TaskRunner.h"
#include "TestDefaults.h"

#include "Core/ErrorMessages.h"
#include "Core/UserDefaults.h"
#include "Services/KeychainService.h"
#include "Services/SecretServiceBackend.h"
#include "Services/SecretServiceClient.h"

#include <QTest>

// The keychain against a Secret Service that misbehaves (FakeSecretService, on a private session
// bus started by dbus-run-session): how often it is asked, what a dismissed prompt ends, and that
// a sign-out sticks when the keyring stays locked or the service leaves.
using TestSupport::runTask;
using TestSupport::startTask;

namespace {

using Attributes = QMap<QString, QString>;

const QString keychainService = KeychainService::serviceName();

Attributes itemOf(const char *key)
{
    return {{QStringLiteral("server"), keychainService}, {QStringLiteral("user"), QLatin1String(key)}};
}

bool saveSession(KeychainService &keychain)
{
    const auto saved = runTask(keychain.saveSession(QStringLiteral("jwt"), QStringLiteral("refresh"), 7));
    return saved.finished && !saved.error;
}

} // namespace

class tst_SecretServiceBackend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void oneSessionServesEveryExchange();
    void forgottenSessionIsOpenedAgainOnce_data();
    void forgottenSessionIsOpenedAgainOnce();
    void dismissedPromptEndsItsRequest_data();
    void dismissedPromptEndsItsRequest();
    void dismissedKeyringCreationAsksOnce();
    void signOutSticksAcrossStarts_data();
    void signOutSticksAcrossStarts();
    void memoryOnlySignInKeepsPendingSignOut_data();
    void memoryOnlySignInKeepsPendingSignOut();
    void signOutIsMarkedWhileItsEraseWaits();
    void logsOnlyErasesThatHappened_data();
    void logsOnlyErasesThatHappened();
    void unansweredPromptCanBeLeft();
    void lateReadNeverReplacesNewerSignIn();
    void unansweredKeyringIsWaitedForOncePerRequest_data();
    void unansweredKeyringIsWaitedForOncePerRequest();
    void unansweredPromptIsBoundedOutsideStart_data();
    void unansweredPromptIsBoundedOutsideStart();
    void continuingSignedOutDropsStartUpRead();
    void paddedPublicKeyIsRead();
    void valueTooLargeToReadBackIsNotStored_data();
    void valueTooLargeToReadBackIsNotStored();
    void oversizedValueReadsAsMissing();
    void itemsWithoutSchemaAreReadAndErased();
    void unencryptedFallbackIsLogged();

private:
    // Stores a session, then starts a load whose reads the service holds: the load waits on the
    // token's once this returns (null when it never got there).
    std::shared_ptr<TestSupport::Outcome<void>> startLoadWithSlowReads(KeychainService &keychain);

    std::unique_ptr<FakeSecretService> m_service;
};

void tst_SecretServiceBackend::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QFAIL("run this test on a private bus (dbus-run-session)");
}

void tst_SecretServiceBackend::init()
{
    m_service = std::make_unique<FakeSecretService>();
    QVERIFY(m_service->join());
}

void tst_SecretServiceBackend::cleanup()
{
    m_service.reset();
    TestSupport::drainPostedEvents();
}

std::shared_ptr<TestSupport::Outcome<void>> tst_SecretServiceBackend::startLoadWithSlowReads(KeychainService &keychain)
{
    {
        SecretServiceBackend backend;
        KeychainService stored(backend);
        if (!saveSession(stored))
            return {};
    }
    m_service->heldMembers = QStringList{QStringLiteral("GetSecret")};
    auto loaded = startTask(keychain.load());
    if (!QTest::qWaitFor([this] { return m_service->heldCalls() == 1; }))
        return {};
    return loaded;
}

// The session the first exchange opens serves the rest: none is lost to a move.
void tst_SecretServiceBackend::oneSessionServesEveryExchange()
{
    SecretServiceBackend backend;
    KeychainService keychain(backend);
    QVERIFY(saveSession(keychain));
    QVERIFY(saveSession(keychain));
    QVERIFY(runTask(keychain.load()).finished);
    QCOMPARE(keychain.getToken(), std::optional<QString>(QStringLiteral("jwt")));
    QCOMPARE(runTask(keychain.clearAll()).value, std::optional<bool>(true));
    QVERIFY(saveSession(keychain));
    QCOMPARE(m_service->sessionsOpened(), 1);
}

// After a keyring restart the service knows our session no more: one retry in a new session, and
// the session stored before is never erased on the way.
void tst_SecretServiceBackend::forgottenSessionIsOpenedAgainOnce_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("load") << "load";
    QTest::newRow("save") << "save";
}

void tst_SecretServiceBackend::forgottenSessionIsOpenedAgainOnce()
{
    QFETCH(QString, request);
    SecretServiceBackend backend;
    KeychainService keychain(backend);
    QVERIFY(saveSession(keychain));
    m_service->forgetSessions();
    if (request == QLatin1String("load")) {
        SecretServiceBackend fresh;
        KeychainService reader(fresh);
        QVERIFY(runTask(reader.saveToken(QStringLiteral("second"))).finished);
        m_service->forgetSessions();
        QVERIFY(runTask(reader.load()).finished);
        QCOMPARE(reader.getToken(), std::optional<QString>(QStringLiteral("second")));
        QCOMPARE(reader.getUserId(), std::optional<qint64>(7));
    } else {
        const auto saved = runTask(keychain.saveSession(QStringLiteral("new"), QStringLiteral("new-refresh"), 8));
        QVERIFY(saved.finished);
        QVERIFY(!saved.error);
        QCOMPARE(m_service->itemsWith(itemOf(KeychainService::userIdKey)).size(), 1);
    }
    QCOMPARE(m_service->sessionsOpened(), request == QLatin1String("load") ? 3 : 2);
}

// The keyring is locked and the user says no: one prompt per request of the user's, whatever the
// number of items, and the items stay as they were. The next request asks again.
void tst_SecretServiceBackend::dismissedPromptEndsItsRequest_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("start") << "start";
    QTest::newRow("sign-in") << "sign-in";
    QTest::newRow("sign-out") << "sign-out";
}

void tst_SecretServiceBackend::dismissedPromptEndsItsRequest()
{
    QFETCH(QString, request);
    {
        SecretServiceBackend backend;
        KeychainService keychain(backend);
        QVERIFY(saveSession(keychain));
    }
    const QMap<QString, FakeSecretService::Item> stored = m_service->items;
    m_service->locked = true;
    m_service->promptAnswer = FakeSecretService::PromptAnswer::Dismiss;
    SecretServiceBackend backend;
    KeychainService keychain(backend);
    if (request == QLatin1String("start")) {
        QVERIFY(runTask(keychain.load()).finished);
        QCOMPARE(keychain.getToken(), std::nullopt);
    } else if (request == QLatin1String("sign-in")) {
        const auto saved = runTask(keychain.saveSession(QStringLiteral("new"), QStringLiteral("r"), 9));
        QVERIFY(saved.finished);
        QCOMPARE(userFacingErrorMessage(saved.error), QStringLiteral("The keyring stayed locked."));
    } else {
        QCOMPARE(runTask(keychain.clearAll()).value, std::optional<bool>(false));
        QVERIFY(keychain.hasPendingSignOut());
    }
    QCOMPARE(m_service->promptsShown(), 1);
    QCOMPARE(m_service->items.keys(), stored.keys());
    QCOMPARE(m_service->items.first().secret, stored.first().secret);

    QVERIFY(runTask(keychain.deleteUserId()).finished);
    QCOMPARE(m_service->promptsShown(), 2);
}

// No default keyring, and the user dismisses its creation: asked once for the whole sign-in, the
// session lives in memory for the run.
void tst_SecretServiceBackend::dismissedKeyringCreationAsksOnce()
{
    m_service->hasDefaultCollection = false;
    m_service->promptAnswer = FakeSecretService::PromptAnswer::Dismiss;
    SecretServiceBackend backend;
    KeychainService keychain(backend);
    LogCapture log;
    QVERIFY(saveSession(keychain));
    QCOMPARE(m_service->promptsShown(), 1);
    QVERIFY(!keychain.isPersistent());
    QVERIFY(keychain.keyringNotCreated());
    QCOMPARE(keychain.getToken(), std::optional<QString>(QStringLiteral("jwt")));
    QVERIFY(m_service->items.isEmpty());
    QVERIFY(log.messages(QStringLiteral("Keychain"))
                .contains(QStringLiteral("The default keyring was not created: the session is kept in memory for this run only")));

    // Made in the next request: the items reach it.
    m_service->promptAnswer = FakeSecretService::PromptAnswer::Complete;
    QVERIFY(saveSession(keychain));
    QVERIFY(keychain.isPersistent());
    QVERIFY(!keychain.keyringNotCreated());
    QCOMPARE(m_service->items.size(), 3);
}

// A sign-out the keyring could not carry out leaves a mark: the next start uses no session,
// erases it again once the keyring answers, and only then lifts the mark.
void tst_SecretServiceBackend::signOutSticksAcrossStarts_data()
{
    QTest::addColumn<bool>("leaves");
    QTest::addColumn<bool>("backAtNextStart");
    QTest::newRow("prompt dismissed, then still dismissed") << false << false;
    QTest::newRow("prompt dismissed, then unlocked") << false << true;
    QTest::newRow("service left, still gone at next start") << true << false;
    QTest::newRow("service left, back at next start") << true << true;
}

void tst_SecretServiceBackend::signOutSticksAcrossStarts()
{
    QFETCH(bool, leaves);
    QFETCH(bool, backAtNextStart);
    TestDefaults settings;
    {
        SecretServiceBackend backend;
        KeychainService keychain(backend, &settings.defaults());
        QVERIFY(runTask(keychain.load()).finished);
        QVERIFY(saveSession(keychain));
        if (leaves) {
            m_service->leave();
        } else {
            m_service->locked = true;
            m_service->promptAnswer = FakeSecretService::PromptAnswer::Dismiss;
        }
        LogCapture log;
        QCOMPARE(runTask(keychain.clearAll()).value, std::optional<bool>(false));
        QVERIFY(!log.messages(QStringLiteral("Keychain")).contains(QStringLiteral("All keychain items cleared")));
        QCOMPARE(keychain.getToken(), std::nullopt);
    }
    QCOMPARE(m_service->items.size(), 3);
    if (backAtNextStart) {
        m_service->locked = false;
        if (leaves)
            QVERIFY(m_service->join());
    }
    SecretServiceBackend backend;
    KeychainService keychain(backend, &settings.defaults());
    QVERIFY(keychain.hasPendingSignOut());
    QVERIFY(runTask(keychain.load()).finished);
    QCOMPARE(keychain.getToken(), std::nullopt);
    QCOMPARE(keychain.getUserId(), std::nullopt);
    QCOMPARE(keychain.hasPendingSignOut(), !backAtNextStart);
    QCOMPARE(settings.defaults().contains(QLatin1String(KeychainService::signOutPendingKey)), !backAtNextStart);
    QCOMPARE(m_service->items.isEmpty(), backAtNextStart);
}

// A sign-in whose session lives in memory only leaves the earlier session in the keyring: the
// mark of the sign-out stays, so that the next start with the keyring back erases that session
// instead of restoring it. Either the keyring refused the sign-out and was gone at the next start
// (across starts), or it left the bus before the sign-out (within one run).
void tst_SecretServiceBackend::memoryOnlySignInKeepsPendingSignOut_data()
{
    QTest::addColumn<bool>("withinOneRun");
    QTest::newRow("locked at sign-out, gone at the next start") << false;
    QTest::newRow("gone before sign-out and sign-in, one run") << true;
}

void tst_SecretServiceBackend::memoryOnlySignInKeepsPendingSignOut()
{
    QFETCH(bool, withinOneRun);
    TestDefaults settings;
    {
        SecretServiceBackend backend;
        KeychainService keychain(backend, &settings.defaults());
        QVERIFY(runTask(keychain.load()).finished);
        QVERIFY(saveSession(keychain));
        if (withinOneRun) {
            m_service->leave();
        } else {
            m_service->locked = true;
            m_service->promptAnswer = FakeSecretService::PromptAnswer::Dismiss;
        }
        QCOMPARE(runTask(keychain.clearAll()).value, std::optional<bool>(false));
        if (!withinOneRun) {
            // Quit, and start again with no Secret Service on the bus.
            m_service->leave();
            SecretServiceBackend next;
            KeychainService restarted(next, &settings.defaults());
            QVERIFY(runTask(restarted.load()).finished);
            QVERIFY(restarted.hasPendingSignOut());
            const auto signedIn = runTask(restarted.saveSession(QStringLiteral("new"), QStringLiteral("r"), 8));
            QVERIFY(signedIn.finished && !signedIn.error);
            QVERIFY(!restarted.isPersistent());
            QCOMPARE(restarted.getToken(), std::optional<QString>(QStringLiteral("new")));
            QVERIFY(restarted.hasPendingSignOut());
        } else {
            const auto signedIn = runTask(keychain.saveSession(QStringLiteral("new"), QStringLiteral("r"), 8));
            QVERIFY(signedIn.finished && !signedIn.error);
            QCOMPARE(keychain.getToken(), std::optional<QString>(QStringLiteral("new")));
            QCOMPARE(keychain.getUserId(), std::optional<qint64>(8));
            QVERIFY(keychain.hasPendingSignOut());
        }
    }
    QVERIFY(settings.defaults().boolValue(QLatin1String(KeychainService::signOutPendingKey), false));
    QCOMPARE(m_service->items.size(), 3);
    m_service->locked = false;
    QVERIFY(m_service->join());
    SecretServiceBackend backend;
    KeychainService keychain(backend, &settings.defaults());
    QVERIFY(runTask(keychain.load()).finished);
    QCOMPARE(keychain.getToken(), std::nullopt);
    QCOMPARE(keychain.getUserId(), std::nullopt);
    QVERIFY(m_service->items.isEmpty());
    QVERIFY(!settings.defaults().contains(QLatin1String(KeychainService::signOutPendingKey)));
}

// The mark is written before the erase starts: a run that ends while the erase waits on an
// unlock prompt nobody answers still leaves it for the next start.
void tst_SecretServiceBackend::signOutIsMarkedWhileItsEraseWaits()
{
    TestDefaults settings;
    {
        SecretServiceBackend backend;
        KeychainService keychain(backend, &settings.defaults());
        QVERIFY(saveSession(keychain));
        m_service->locked = true;
        m_service->promptAnswer = FakeSecretService::PromptAnswer::Never;
        const auto cleared = startTask(keychain.clearAll());
        QTRY_COMPARE(m_service->promptsShown(), 1);
        QVERIFY(!cleared->finished);
        QVERIFY(settings.defaults().boolValue(QLatin1String(KeychainService::signOutPendingKey), false));
        keychain.stopWaiting();
        QTRY_VERIFY(cleared->finished);
        QCOMPARE(cleared->value, std::optional<bool>(false));
    }
    QCOMPARE(m_service->items.size(), 3);
    m_service->locked = false;
    SecretServiceBackend backend;
    KeychainService keychain(backend, &settings.defaults());
    QVERIFY(runTask(keychain.load()).finished);
    QCOMPARE(keychain.getToken(), std::nullopt);
    QVERIFY(m_service->items.isEmpty());
    QVERIFY(!settings.defaults().contains(QLatin1String(KeychainService::signOutPendingKey)));
}

// "Deleted" and "cleared" are said only of items a keyring that answered removed.
void tst_SecretServiceBackend::logsOnlyErasesThatHappened_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("no keyring reachable")
        << false << QStringList{QStringLiteral("No keyring is reachable: the keychain items were removed from memory only")};
    QTest::newRow("delete refused") << true
                                    << QStringList{QStringLiteral("Failed to delete token: 1"),
                                                   QStringLiteral("Failed to delete refresh token: 1"),
                                                   QStringLiteral("Failed to delete keychain items (status 1, 1, 1)")};
}

void tst_SecretServiceBackend::logsOnlyErasesThatHappened()
{
    QFETCH(bool, reachable);
    QFETCH(QStringList, expected);
    if (reachable) {
        SecretServiceBackend backend;
        KeychainService keychain(backend);
        QVERIFY(saveSession(keychain));
        m_service->locked = true;
        m_service->promptAnswer = FakeSecretService::PromptAnswer::Dismiss;
    } else {
        m_service->leave();
    }
    SecretServiceBackend backend;
    KeychainService keychain(backend);
    LogCapture log;
    QCOMPARE(runTask(keychain.clearAll()).value, std::optional<bool>(!reachable));
    QStringList logged = log.messages(QStringLiteral("Keychain"));
    logged.removeAll(QStringLiteral("No Secret Service is reachable: the session is kept in memory for this run only"));
    logged.removeAll(QStringLiteral("The Secret Service refused a change: the prompt was dismissed"));
    QCOMPARE(logged, expected);
}

// A prompt nobody answers holds the start until the user goes on without it.
void tst_SecretServiceBackend::unansweredPromptCanBeLeft()
{
    {
        SecretServiceBackend backend;
        KeychainService keychain(backend);
        QVERIFY(saveSession(keychain));
    }
    m_service->locked = true;
    m_service->promptAnswer = FakeSecretService::PromptAnswer::Never;
    SecretServiceBackend backend;
    KeychainService keychain(backend);
    const auto loaded = startTask(keychain.load());
    QTRY_COMPARE(m_service->promptsShown(), 1);
    TestSupport::drainPostedEvents();
    QVERIFY(!loaded->finished);
    keychain.stopWaiting();
    QTRY_VERIFY(loaded->finished);
    QCOMPARE(keychain.getToken(), std::nullopt);
    QCOMPARE(m_service->promptsShown(), 1);
}

// A slow keyring answers the start-up read of the token after a sign-in has written its own: the
// run goes on with the new session, never the earlier account's token beside the new user id.
void tst_SecretServiceBackend::lateReadNeverReplacesNewerSignIn()
{
    SecretServiceBackend backend;
    KeychainService keychain(backend);
    const auto loaded = startLoadWithSlowReads(keychain);
    QVERIFY(loaded);
    const auto signedIn = startTask(keychain.saveSession(QStringLiteral("new"), QStringLiteral("new-refresh"), 8));
    m_service->heldMembers.clear();
    m_service->releaseHeld();
    QTRY_VERIFY(loaded->finished && signedIn->finished);
    QVERIFY(!signedIn->error);
    QCOMPARE(keychain.getToken(), std::optional<QString>(QStringLiteral("new")));
    QCOMPARE(keychain.getUserId(), std::optional<qint64>(8));
    QCOMPARE(m_service->itemsWith(itemOf(KeychainService::tokenKey)).value(0).secret, QByteArray("new").toBase64());
}

// Going on signed out while the start-up read waits for a slow keyring: what it reads afterwards
// is dropped, so no request carries the stored token of a session the user did not resume.
void tst_SecretServiceBackend::continuingSignedOutDropsStartUpRead()
{
    SecretServiceBackend backend;
    KeychainService keychain(backend);
    const auto loaded = startLoadWithSlowReads(keychain);
    QVERIFY(loaded);
    keychain.stopWaiting();
    m_service->heldMembers.clear();
    m_service->releaseHeld();
    QTRY_VERIFY(loaded->finished);
    QCOMPARE(keychain.getToken(), std::nullopt);
    QCOMPARE(keychain.getUserId(), std::nullopt);
    QCOMPARE(m_service->items.size(), 3);
}

// A keyring that never answers costs a request one bound, not one per item: at start, at sign-in
// (the session then lives in memory) and at sign-out (the erase then failed and stays pending).
void tst_SecretServiceBackend::unansweredKeyringIsWaitedForOncePerRequest_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("start") << "start";
    QTest::newRow("sign-in") << "sign-in";
    QTest::newRow("sign-out") << "sign-out";
}

void tst_SecretServiceBackend::unansweredKeyringIsWaitedForOncePerRequest()
{
    QFETCH(QString, request);
    auto timer = std::make_unique<ManualSecretServiceTimer>();
    ManualSecretServiceTimer &clock = *timer;
    SecretServiceBackend backend(std::move(timer));
    KeychainService keychain(backend);
    if (request == QLatin1String("sign-out"))
        QVERIFY(saveSession(keychain));
    const int waitsBefore = clock.started();
    m_service->heldMembers = QStringList{QStringLiteral("*")};
    std::shared_ptr<TestSupport::Outcome<void>> done;
    std::shared_ptr<TestSupport::Outcome<bool>> cleared;
    if (request == QLatin1String("start"))
        done = startTask(keychain.load());
    else if (request == QLatin1String("sign-in"))
        done = startTask(keychain.saveSession(QStringLiteral("new"), QStringLiteral("r"), 8));
    else
        cleared = startTask(keychain.clearAll());
    const auto finished = [&] { return done ? done->finished : cleared->finished; };
    QTRY_COMPARE(clock.running(), QList<std::chrono::milliseconds>{SecretServiceClient::replyBound});
    clock.elapse();
    // Either the request ends, or (as before) it waits again for its next item.
    QTRY_VERIFY(finished() || !clock.running().isEmpty());
    QVERIFY(finished());
    QCOMPARE(clock.started() - waitsBefore, 1);
    QVERIFY(!keychain.isPersistent());
    if (request == QLatin1String("sign-in")) {
        QVERIFY(!done->error);
        QCOMPARE(keychain.getToken(), std::optional<QString>(QStringLiteral("new")));
    } else if (request == QLatin1String("sign-out")) {
        QCOMPARE(cleared->value, std::optional<bool>(false));
        QVERIFY(keychain.hasPendingSignOut());
    }
    // The next request asks the keyring again.
    m_service->heldMembers.clear();
    m_service->releaseHeld();
    QVERIFY(saveSession(keychain));
    QVERIFY(keychain.isPersistent());
}

// A prompt nobody answers during a sign-in or a sign-out is given up after one bound and
// dismissed: the sign-in goes on in memory, the sign-out stays pending. At start the user decides
// when to go on (the launching window offers it), so the client sets no bound there.
void tst_SecretServiceBackend::unansweredPromptIsBoundedOutsideStart_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("sign-in") << "sign-in";
    QTest::newRow("sign-out") << "sign-out";
}

void tst_SecretServiceBackend::unansweredPromptIsBoundedOutsideStart()
{
    QFETCH(QString, request);
    auto timer = std::make_unique<ManualSecretServiceTimer>();
    ManualSecretServiceTimer &clock = *timer;
    SecretServiceBackend backend(std::move(timer));
    TestDefaults settings;
    KeychainService keychain(backend, &settings.defaults());
    QVERIFY(saveSession(keychain));
    const QMap<QString, FakeSecretService::Item> stored = m_service->items;
    m_service->locked = true;
    m_service->promptAnswer = FakeSecretService::PromptAnswer::Never;
    std::shared_ptr<TestSupport::Outcome<void>> signedIn;
    std::shared_ptr<TestSupport::Outcome<bool>> cleared;
    if (request == QLatin1String("sign-in"))
        signedIn = startTask(keychain.saveSession(QStringLiteral("new"), QStringLiteral("r"), 8));
    else
        cleared = startTask(keychain.clearAll());
    QTRY_COMPARE(m_service->promptsShown(), 1);
    QTRY_COMPARE(clock.running(), QList<std::chrono::milliseconds>{SecretServiceClient::promptBound});
    clock.elapse();
    if (signedIn) {
        QTRY_VERIFY(signedIn->finished);
        QVERIFY(!signedIn->error);
        QVERIFY(!keychain.isPersistent());
        QCOMPARE(keychain.getToken(), std::optional<QString>(QStringLiteral("new")));
    } else {
        QTRY_VERIFY(cleared->finished);
        QCOMPARE(cleared->value, std::optional<bool>(false));
        QVERIFY(settings.defaults().boolValue(QLatin1String(KeychainService::signOutPendingKey), false));
    }
    QCOMPARE(m_service->promptsShown(), 1);
    QCOMPARE(m_service->items.keys(), stored.keys());
    QCOMPARE(m_service->items.first().secret, stored.first().secret);
}

// A service that writes its public key as a signed number sends 129 bytes with a leading zero.
void tst_SecretServiceBackend::paddedPublicKeyIsRead()
{
    m_service->padsPublicKey = true;
    SecretServiceBackend backend;
    QCOMPARE(runTask(backend.write(keychainService, QStringLiteral("item"), "secret")).value, std::optional<int>(0));
    QCOMPARE(m_service->itemsWith({{QStringLiteral("user"), QStringLiteral("item")}}).value(0).secret,
             QByteArray("secret").toBase64());
    SecretServiceBackend reader;
    QVERIFY(runTask(reader.load(keychainService, {QStringLiteral("item")})).finished);
    QCOMPARE(reader.read(keychainService, QStringLiteral("item")), std::optional<QByteArray>("secret"));
}

// One bound in both directions: a token whose sealed secret the next start would refuse to read is
// not stored, and the session lives in memory with the memory-only notice, never lost silently.
// Base64 makes 4 bytes of 3 and the session's cipher pads to 16: 9,213 bytes seal to 12 KiB.
void tst_SecretServiceBackend::valueTooLargeToReadBackIsNotStored_data()
{
    QTest::addColumn<int>("tokenBytes");
    QTest::addColumn<bool>("stored");
    QTest::newRow("largest that is read back") << 9213 << true;
    QTest::newRow("one byte more") << 9214 << false;
}

void tst_SecretServiceBackend::valueTooLargeToReadBackIsNotStored()
{
    QFETCH(int, tokenBytes);
    QFETCH(bool, stored);
    const QString token(tokenBytes, QLatin1Char('t'));
    {
        SecretServiceBackend backend;
        KeychainService keychain(backend);
        LogCapture log;
        const auto saved = runTask(keychain.saveSession(token, QStringLiteral("refresh"), 7));
        QVERIFY(saved.finished && !saved.error);
        QCOMPARE(keychain.isPersistent(), stored);
        QCOMPARE(keychain.getToken(), std::optional<QString>(token));
        QCOMPARE(log.messages(QStringLiteral("Keychain")).contains(QStringLiteral(
                     "A keychain item is too large to be read back (12304 bytes sealed): it is not stored")),
                 !stored);
    }
    QCOMPARE(m_service->items.size(), stored ? 3 : 0);
    SecretServiceBackend backend;
    KeychainService keychain(backend);
    QVERIFY(runTask(keychain.load()).finished);
    QCOMPARE(keychain.getToken(), stored ? std::optional<QString>(token) : std::nullopt);
}

// No token is megabytes long: such a value would go out in every request's header.
void tst_SecretServiceBackend::oversizedValueReadsAsMissing()
{
    Attributes attributes = itemOf(KeychainService::tokenKey);
    attributes.insert(QStringLiteral("type"), QStringLiteral("base64"));
    m_service->addItem(attributes, QByteArray(1 << 20, 'A'));
    SecretServiceBackend backend;
    KeychainService keychain(backend);
    LogCapture log;
    QVERIFY(runTask(keychain.load()).finished);
    QCOMPARE(keychain.getToken(), std::nullopt);
    QVERIFY(log.messages(QStringLiteral("Keychain")).contains(QStringLiteral("Reading a keychain item failed (2)")));
}

// secret-tool stores items without the schema attribute: they are read, replaced and erased too.
void tst_SecretServiceBackend::itemsWithoutSchemaAreReadAndErased()
{
    Attributes attributes = itemOf(KeychainService::tokenKey);
    attributes.insert(QStringLiteral("type"), QStringLiteral("base64"));
    m_service->addItem(attributes, QByteArray("old").toBase64());
    SecretServiceBackend backend;
    KeychainService keychain(backend);
    QVERIFY(runTask(keychain.load()).finished);
    QCOMPARE(keychain.getToken(), std::optional<QString>(QStringLiteral("old")));

    QVERIFY(runTask(keychain.saveToken(QStringLiteral("new"))).finished);
    const QList<FakeSecretService::Item> stored = m_service->itemsWith(itemOf(KeychainService::tokenKey));
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().secret, QByteArray("new").toBase64());
    QCOMPARE(stored.first().attributes.value(QStringLiteral("xdg:schema")), QStringLiteral("org.qt.keychain"));

    m_service->addItem(attributes, QByteArray("another").toBase64());
    QCOMPARE(runTask(keychain.clearAll()).value, std::optional<bool>(true));
    QVERIFY(m_service->items.isEmpty());
}

void tst_SecretServiceBackend::unencryptedFallbackIsLogged()
{
    m_service->offersEncryption = false;
    LogCapture log;
    SecretServiceBackend backend;
    QCOMPARE(runTask(backend.write(keychainService, QStringLiteral("item"), "secret")).value, std::optional<int>(0));
    QCOMPARE(runTask(backend.write(keychainService, QStringLiteral("item"), "second")).value, std::optional<int>(0));
    QCOMPARE(log.messages(QStringLiteral("Keychain")),
             QStringList{QStringLiteral("The Secret Service offers no encrypted session: secrets travel unencrypted on the session bus")});
    QCOMPARE(m_service->itemsWith({{QStringLiteral("user"), QStringLiteral("item")}}).value(0).secret,
             QByteArray("second").toBase64());
}

QTEST_GUILESS_MAIN(tst_SecretServiceBackend)
#include "tst_SecretServiceBackend.moc"
