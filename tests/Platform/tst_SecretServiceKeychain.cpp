#include "Services/KeychainService.h"
#include "Services/QtKeychainBackend.h"

#include "TaskRunner.h"

#include <QTest>

// Runs against the real Secret Service (gnome-keyring in a private D-Bus session, started by
// run-with-secret-service.sh): the session survives into a fresh backend, and is gone after
// a sign-out.
using TestSupport::runTask;

class tst_SecretServiceKeychain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void storesReadsAndDeletesSession();
};

void tst_SecretServiceKeychain::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QFAIL("run this test through run-with-secret-service.sh");
}

void tst_SecretServiceKeychain::storesReadsAndDeletesSession()
{
    {
        QtKeychainBackend backend;
        KeychainService keychain(backend);
        const auto saved = runTask(keychain.saveSession(QStringLiteral("jwt-ü"), QStringLiteral("refresh"), -(qint64(1) << 40)));
        QVERIFY(saved.finished && !saved.error);
        QVERIFY(backend.isPersistent());
    }
    {
        // A fresh backend knows nothing until it loads: these reads come from the Secret Service.
        QtKeychainBackend backend;
        KeychainService keychain(backend);
        QCOMPARE(keychain.getToken(), std::nullopt);
        QVERIFY(runTask(keychain.load()).finished);
        QCOMPARE(keychain.getToken(), std::optional<QString>(QStringLiteral("jwt-ü")));
        QCOMPARE(keychain.getUserId(), std::optional<qint64>(-(qint64(1) << 40)));
        QVERIFY(runTask(keychain.saveToken(QStringLiteral("second"))).finished);
        QCOMPARE(keychain.getToken(), std::optional<QString>(QStringLiteral("second")));
        QCOMPARE(runTask(keychain.clearAll()).value, std::optional<bool>(true));
        // Nothing left to delete is no failure.
        QCOMPARE(runTask(keychain.clearAll()).value, std::optional<bool>(true));
    }
    QtKeychainBackend backend;
    KeychainService keychain(backend);
    QVERIFY(runTask(keychain.load()).finished);
    QCOMPARE(keychain.getToken(), std::nullopt);
    QCOMPARE(keychain.getUserId(), std::nullopt);
    QCOMPARE(backend.read(KeychainService::serviceName(), QLatin1String(KeychainService::refreshTokenKey)), std::nullopt);
}

QTEST_GUILESS_MAIN(tst_SecretServiceKeychain)
#include "tst_SecretServiceKeychain.moc"
