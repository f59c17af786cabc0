#include "LogCapture.h"
#include "Services/KeychainService.h"
#include "Services/MemoryKeychainBackend.h"

#include "TaskRunner.h"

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
    void failedSaveReportsStatus();
    void partialSessionSaveClearsEverything();
    void clearAllLogsItsLines();
    void failedDeleteLeavesNoSession();

private:
    static QString itemKey(const char *key) { return KeychainService::serviceName() + u'/' + QLatin1String(key); }
};

void tst_KeychainService::userIdRoundTrip_data()
{
    QTest::addColumn<qint64>("userId");
    QTest::newRow("small") << qint64(42);
    QTest::newRow("negative") << qint64(-3);
    QTest::newRow("beyond 32 bits") << (qint64(1) << 40);
    QTest::newRow("maximum") << std::numeric_limits<qint64>::max();
    QTest::newRow("minimum") << std::numeric_limits<qint64>::min();
}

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

void tst_KeychainService::saveReplacesItem()
{
    MemoryKeychainBackend backend;
    KeychainService keychain(backend);
    keychain.saveToken(QStringLiteral("first"));
    keychain.saveToken(QStringLiteral("second"));
    QCOMPARE(backend.items().size(), 1);
    QCOMPARE(keychain.getToken(), std::optional<QString>(QStringLiteral("second")));
}

void tst_KeychainService::failedSaveReportsStatus()
{
    MemoryKeychainBackend backend;
    KeychainService keychain(backend);
    keychain.saveRefreshToken(QStringLiteral("old"));
    backend.setWriteStatus(QLatin1String(KeychainService::refreshTokenKey), -25299);
    LogCapture log;
    const auto saved = TestSupport::runTask(keychain.saveRefreshToken(QStringLiteral("new")));
    const KeychainError *error = TestSupport::errorAs<KeychainError>(saved.error);
    QVERIFY(error);
    QCOMPARE(error->kind(), KeychainError::Kind::SaveFailed);
    QCOMPARE(error->errorDescription(), QStringLiteral("Failed to save to keychain: -25299"));
    QVERIFY(log.messages(QStringLiteral("Keychain")).contains(QStringLiteral("Failed to save refresh token: -25299")));
    // The old item was deleted before the add failed.
    QVERIFY(!backend.items().contains(itemKey(KeychainService::refreshTokenKey)));
}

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

QTEST_GUILESS_MAIN(tst_KeychainService)
#include "tst_KeychainService.moc"
