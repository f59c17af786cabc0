/*
 * Tests KeychainService over MemoryKeychainBackend, an in-memory backend whose write and remove
 * statuses can be forced per item key, so a failure can be injected at a chosen item. The tests
 * cover how values are stored: the user id as eight raw bytes and the token as UTF-8. They also
 * cover replacement on save, the error kind, status and wording of failed saves, and the
 * all-or-nothing rule for the three items of a session save. A "sign-out pending" mark kept in
 * settings is followed across several KeychainService instances that share one backend and one
 * TestDefaults, which stand in for separate app starts. In these tests, load() at start erases a
 * leftover session and lifts the mark. Tasks are driven with TestSupport::runTask, and log lines
 * are read through LogCapture.
 */
#include "LogCapture.h"
#include "Services/KeychainService.h"
#include "Services/MemoryKeychainBackend.h"

#include "TaskRunner.h"
#include "TestDefaults.h"

#include "Core/UserDefaults.h"

#include <QTest>

#include <cstring>

class tst_KeychainService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void userIdRoundTrip_data();
    void userIdRoundTrip();
    void userIdOfWrongSizeReadsAsNone_data();
    void userIdOfWrongSizeReadsAsNone();
    void tokenReads();
    void saveReplacesItem();
    void failedSaveKeepsStoredItemAndSaysWhy_data();
    void failedSaveKeepsStoredItemAndSaysWhy();
    void partialSessionSaveClearsEverything();
    void failedSessionSaveKeepsWhatItDidNotTouch_data();
    void failedSessionSaveKeepsWhatItDidNotTouch();
    void clearAllLogsItsLines();
    void failedDeleteLeavesNoSession();
    void failedSignOutStaysPendingAcrossStarts();
    void newSessionLiftsPendingSignOut();
    void partlyPersistedSessionIsErasedAtNextStart();

private:
    // Builds the key under which backend.items() lists an entry: the service name, a slash, then
    // the item key. Tests use it to inspect the raw stored bytes.
    static QString itemKey(const char *key) { return KeychainService::serviceName() + u'/' + QLatin1String(key); }
};

// The rows cover sign and width: -3 and the minimum check that negative values survive intact, and
// 1 << 40 and the maximum need all eight bytes.
void tst_KeychainService::userIdRoundTrip_data()
{
    QTest::addColumn<qint64>("userId");
    QTest::newRow("small") << qint64(42);
    QTest::newRow("negative") << qint64(-3);
    QTest::newRow("beyond 32 bits") << (qint64(1) << 40);
    QTest::newRow("maximum") << std::numeric_limits<qint64>::max();
    QTest::newRow("minimum") << std::numeric_limits<qint64>::min();
}

// Besides the round trip through getUserId(), the raw item is checked: exactly 8 bytes that memcpy
// back to the same value. So 42 is stored as the bytes of the qint64 in host order, not as the
// text "42".
void tst_KeychainService::userIdRoundTrip()
{
    QFETCH(qint64, userId);
    MemoryKeychainBackend backend;
    KeychainService keychain(backend);
    keychain.saveUserId(userId);
    QCOMPARE(keychain.getUserId(), std::optional<qint64>(userId));
    const QByteArray stored = backend.items().value(itemKey(KeychainService::userIdKey));
    QCOMPARE(stored.size(), 8);
    qint64 native = 0;
    std::memcpy(&native, stored.constData(), 8);
    QCOMPARE(native, userId);
}

// Any length other than 8 (4, 16 or 0 bytes) makes getUserId() return nullopt instead of reading a
// partial or overlong value.
void tst_KeychainService::userIdOfWrongSizeReadsAsNone_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("4 bytes") << QByteArray(4, '\1');
    QTest::newRow("16 bytes") << QByteArray(16, '\1');
    QTest::newRow("empty") << QByteArray();
}

void tst_KeychainService::userIdOfWrongSizeReadsAsNone()
{
    QFETCH(QByteArray, data);
    MemoryKeychainBackend backend;
    backend.write(KeychainService::serviceName(), QLatin1String(KeychainService::userIdKey), data);
    QCOMPARE(KeychainService(backend).getUserId(), std::nullopt);
}

// An empty stored token differs from no token: saveToken(QString()) reads back as an engaged
// optional holding an empty string. A non-ASCII token round-trips through UTF-8.
void tst_KeychainService::tokenReads()
{
    MemoryKeychainBackend backend;
    KeychainService keychain(backend);
    QCOMPARE(keychain.getToken(), std::nullopt);
    keychain.saveToken(QString());
    QCOMPARE(keychain.getToken(), std::optional<QString>(QString()));
    keychain.saveToken(QStringLiteral("jwt-ü"));
    QCOMPARE(keychain.getToken(), std::optional<QString>(QStringLiteral("jwt-ü")));
    // Bytes that are not UTF-8 read as no token.
    backend.write(KeychainService::serviceName(), QLatin1String(KeychainService::tokenKey), QByteArray("\xff\xfe", 2));
    QCOMPARE(keychain.getToken(), std::nullopt);
}

// Saving twice under one key leaves a single backend item, which holds the later value.
void tst_KeychainService::saveReplacesItem()
{
    MemoryKeychainBackend backend;
    KeychainService keychain(backend);
    keychain.saveToken(QStringLiteral("first"));
    keychain.saveToken(QStringLiteral("second"));
    QCOMPARE(backend.items().size(), 1);
    QCOMPARE(keychain.getToken(), std::optional<QString>(QStringLiteral("second")));
}

// The user reads why in words, never a backend's status number; the item stored before stays.
void tst_KeychainService::failedSaveKeepsStoredItemAndSaysWhy_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("description");
    QTest::newRow("stayed locked") << int(KeychainBackend::StayedLocked) << "The keyring stayed locked.";
    QTest::newRow("refused") << int(KeychainBackend::Refused) << "The keyring refused to save your sign-in.";
    QTest::newRow("gone") << int(KeychainBackend::Unavailable) << "The keyring can no longer be reached.";
    // A status outside KeychainBackend's named values falls back to the same wording as Refused.
    QTest::newRow("another backend's status") << -25299 << "The keyring refused to save your sign-in.";
}

// The failing write status is set only after "old" has been saved, so the final check proves a
// failed save leaves the earlier bytes in place. The error keeps the raw status and the SaveFailed
// kind for code to inspect. The number also appears in the log line but never in the description.
void tst_KeychainService::failedSaveKeepsStoredItemAndSaysWhy()
{
    QFETCH(int, status);
    QFETCH(QString, description);
    MemoryKeychainBackend backend;
    KeychainService keychain(backend);
    keychain.saveRefreshToken(QStringLiteral("old"));
    backend.setWriteStatus(QLatin1String(KeychainService::refreshTokenKey), status);
    LogCapture log;
    const auto saved = TestSupport::runTask(keychain.saveRefreshToken(QStringLiteral("new")));
    const KeychainError *error = TestSupport::errorAs<KeychainError>(saved.error);
    QVERIFY(error);
    QCOMPARE(error->kind(), KeychainError::Kind::SaveFailed);
    QCOMPARE(error->status(), status);
    QCOMPARE(error->errorDescription(), description);
    QVERIFY(log.messages(QStringLiteral("Keychain")).contains(QStringLiteral("Failed to save refresh token: %1").arg(status)));
    QCOMPARE(backend.items().value(itemKey(KeychainService::refreshTokenKey)), QByteArray("old"));
}

// The old session is saved in full, then the user id write is made to fail for the next session.
// Afterwards the backend is empty: the new items already written and the old ones are both
// removed, so neither token nor user id reads back.
void tst_KeychainService::partialSessionSaveClearsEverything()
{
    MemoryKeychainBackend backend;
    KeychainService keychain(backend);
    keychain.saveSession(QStringLiteral("old-token"), QStringLiteral("old-refresh"), 7);
    backend.setWriteStatus(QLatin1String(KeychainService::userIdKey), 5);
    const auto saved = TestSupport::runTask(keychain.saveSession(QStringLiteral("t"), QStringLiteral("r"), 9));
    QVERIFY(TestSupport::errorAs<KeychainError>(saved.error));
    QVERIFY(backend.items().isEmpty());
    QCOMPARE(keychain.getToken(), std::nullopt);
    QCOMPARE(keychain.getUserId(), std::nullopt);
}

// A save that fails at its first item changed nothing, and leaves the session stored before as
// it was; one that fails later leaves no mix of the two sessions behind.
void tst_KeychainService::failedSessionSaveKeepsWhatItDidNotTouch_data()
{
    QTest::addColumn<QString>("failingKey");
    QTest::addColumn<bool>("oldSessionKept");
    QTest::newRow("token") << QString::fromLatin1(KeychainService::tokenKey) << true;
    QTest::newRow("refresh token") << QString::fromLatin1(KeychainService::refreshTokenKey) << false;
    QTest::newRow("user id") << QString::fromLatin1(KeychainService::userIdKey) << false;
}

// A fresh backend is used per row. before snapshots the whole item map after the first session, so
// the "token" row can compare every stored byte. Only that row keeps the old session, because the
// token is the first item written. A failure at either later item clears the map entirely. Removal
// works in every row, and none of them leaves the pending sign-out mark set.
void tst_KeychainService::failedSessionSaveKeepsWhatItDidNotTouch()
{
    QFETCH(QString, failingKey);
    QFETCH(bool, oldSessionKept);
    MemoryKeychainBackend backend;
    KeychainService keychain(backend);
    QVERIFY(TestSupport::runTask(keychain.saveSession(QStringLiteral("old-token"), QStringLiteral("old-refresh"), 7)).finished);
    const QHash<QString, QByteArray> before = backend.items();
    backend.setWriteStatus(failingKey, KeychainBackend::StayedLocked);
    const auto saved = TestSupport::runTask(keychain.saveSession(QStringLiteral("t"), QStringLiteral("r"), 9));
    QVERIFY(TestSupport::errorAs<KeychainError>(saved.error));
    const QHash<QString, QByteArray> expected = oldSessionKept ? before : QHash<QString, QByteArray>();
    QCOMPARE(backend.items(), expected);
    QCOMPARE(keychain.getToken(), oldSessionKept ? std::optional<QString>(QStringLiteral("old-token")) : std::nullopt);
    QCOMPARE(keychain.getUserId(), oldSessionKept ? std::optional<qint64>(7) : std::nullopt);
    QVERIFY(!keychain.hasPendingSignOut());
}

// clearAll() on an empty backend still reports true and logs exactly these three lines in this
// order. The comparison is for equality, so no other Keychain line, such as one for the user id,
// may appear.
void tst_KeychainService::clearAllLogsItsLines()
{
    MemoryKeychainBackend backend;
    KeychainService keychain(backend);
    LogCapture log;
    QCOMPARE(TestSupport::runTask(keychain.clearAll()).value, std::optional<bool>(true));
    const QStringList expected{QStringLiteral("Token deleted"), QStringLiteral("Refresh token deleted"),
                               QStringLiteral("All keychain items cleared")};
    QCOMPARE(log.messages(QStringLiteral("Keychain")), expected);
}

// Removing the token and the user id both fail, so clearAll() returns false. Even so, no user id
// reads back and the token is either absent or empty, so a failed delete never leaves a usable
// session. The token check accepts both outcomes.
void tst_KeychainService::failedDeleteLeavesNoSession()
{
    MemoryKeychainBackend backend;
    KeychainService keychain(backend);
    keychain.saveSession(QStringLiteral("token"), QStringLiteral("refresh"), 7);
    backend.setRemoveStatus(QLatin1String(KeychainService::tokenKey), 3);
    backend.setRemoveStatus(QLatin1String(KeychainService::userIdKey), 3);
    QCOMPARE(TestSupport::runTask(keychain.clearAll()).value, std::optional<bool>(false));
    const std::optional<QString> token = keychain.getToken();
    QVERIFY(!token || token->isEmpty());
    QCOMPARE(keychain.getUserId(), std::nullopt);
}

// The mark lives in the settings, so that a fresh start over the same keyring and settings sees
// it: the session stays unused until an erase has reached the keyring.
void tst_KeychainService::failedSignOutStaysPendingAcrossStarts()
{
    // First start: with the token removal locked, clearAll() fails and sets the mark. The mark is
    // checked in settings after that instance is destroyed.
    TestDefaults settings;
    MemoryKeychainBackend backend;
    {
        KeychainService keychain(backend, &settings.defaults());
        QVERIFY(TestSupport::runTask(keychain.saveSession(QStringLiteral("token"), QStringLiteral("refresh"), 7)).finished);
        backend.setRemoveStatus(QLatin1String(KeychainService::tokenKey), KeychainBackend::StayedLocked);
        QCOMPARE(TestSupport::runTask(keychain.clearAll()).value, std::optional<bool>(false));
        QVERIFY(keychain.hasPendingSignOut());
    }
    // boolValue with a false default shows the mark outlived the KeychainService that set it.
    QVERIFY(settings.defaults().boolValue(QLatin1String(KeychainService::signOutPendingKey), false));
    {
        // The keyring still refuses: the token stays stored and unused.
        KeychainService keychain(backend, &settings.defaults());
        QVERIFY(TestSupport::runTask(keychain.load()).finished);
        QVERIFY(keychain.hasPendingSignOut());
        QVERIFY(backend.items().contains(itemKey(KeychainService::tokenKey)));
        QCOMPARE(keychain.getToken(), std::nullopt);
        QCOMPARE(keychain.getUserId(), std::nullopt);
    }
    // A status of 0 lets the token removal succeed. With that, the next instance's load() finishes
    // the erase, empties the backend, and removes the mark's key from settings rather than storing
    // false.
    backend.setRemoveStatus(QLatin1String(KeychainService::tokenKey), 0);
    KeychainService keychain(backend, &settings.defaults());
    QVERIFY(TestSupport::runTask(keychain.load()).finished);
    QVERIFY(!keychain.hasPendingSignOut());
    QVERIFY(backend.items().isEmpty());
    QVERIFY(!settings.defaults().contains(QLatin1String(KeychainService::signOutPendingKey)));
}

// A failed clearAll() (the user id removal is refused) sets the mark. A later saveSession that
// succeeds lifts it and removes the settings key, and the new token and user id read back
// normally.
void tst_KeychainService::newSessionLiftsPendingSignOut()
{
    TestDefaults settings;
    MemoryKeychainBackend backend;
    KeychainService keychain(backend, &settings.defaults());
    QVERIFY(TestSupport::runTask(keychain.saveSession(QStringLiteral("old"), QStringLiteral("old-refresh"), 7)).finished);
    backend.setRemoveStatus(QLatin1String(KeychainService::userIdKey), KeychainBackend::Refused);
    QCOMPARE(TestSupport::runTask(keychain.clearAll()).value, std::optional<bool>(false));
    QVERIFY(TestSupport::runTask(keychain.saveSession(QStringLiteral("new"), QStringLiteral("new-refresh"), 8)).finished);
    QVERIFY(!keychain.hasPendingSignOut());
    QVERIFY(!settings.defaults().contains(QLatin1String(KeychainService::signOutPendingKey)));
    QCOMPARE(keychain.getToken(), std::optional<QString>(QStringLiteral("new")));
    QCOMPARE(keychain.getUserId(), std::optional<qint64>(8));
}

namespace {

// A keyring that goes away after the first item of a sign-in: the rest lives in memory only.
class KeyringLeavingAfterFirstWrite : public MemoryKeychainBackend
{
public:
    // On the first call writes is 0, so persistent stays true; every later call sets it false.
    // isPersistent() therefore turns false once the second item of a session is written, while
    // every item is still stored in memory by the base class.
    QCoro::Task<int> write(const QString &service, const QString &key, const QByteArray &data) override
    {
        persistent = writes++ == 0;
        return MemoryKeychainBackend::write(service, key, data);
    }
    bool isPersistent() const override { return persistent; }

    // writes counts every call over the backend's life. persistent is public so the test can bring
    // the keyring back before the second start.
    int writes = 0;
    bool persistent = true;
};

} // namespace

// The keyring holds the new token beside the earlier session's other items: the run goes on with
// the new session in memory, and the next start erases the mix instead of restoring it.
void tst_KeychainService::partlyPersistedSessionIsErasedAtNextStart()
{
    // First start: saveSession completes and the getters serve the new session from memory.
    // hasPendingSignOut() is already true because the backend stopped persisting after the first
    // item.
    TestDefaults settings;
    KeyringLeavingAfterFirstWrite backend;
    {
        KeychainService keychain(backend, &settings.defaults());
        QVERIFY(TestSupport::runTask(keychain.saveSession(QStringLiteral("new"), QStringLiteral("new-refresh"), 8)).finished);
        QCOMPARE(keychain.getToken(), std::optional<QString>(QStringLiteral("new")));
        QCOMPARE(keychain.getUserId(), std::optional<qint64>(8));
        QVERIFY(keychain.hasPendingSignOut());
    }
    // Setting persistent back to true models the keyring being reachable again at the next start.
    // load() then removes every item and clears the mark instead of reading the stored token.
    backend.persistent = true;
    KeychainService keychain(backend, &settings.defaults());
    QVERIFY(TestSupport::runTask(keychain.load()).finished);
    QCOMPARE(keychain.getToken(), std::nullopt);
    QVERIFY(backend.items().isEmpty());
    QVERIFY(!keychain.hasPendingSignOut());
}

QTEST_GUILESS_MAIN(tst_KeychainService)
#include "tst_KeychainService.moc"
