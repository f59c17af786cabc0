#include "LogCapture.h"
#include "Services/KeychainService.h"
#include "Services/SecretServiceBackend.h"

#include "TaskRunner.h"

#include <QTest>

// With no reachable Secret Service (no session bus, or none on it), a sign-in still works for
// this run: the session is kept in memory (never in a file), and the backend says it is not
// persistent.
class tst_KeychainWithoutSecretService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sessionLivesInMemory();
    void heldJobsWaitForRelease();
};

void tst_KeychainWithoutSecretService::sessionLivesInMemory()
{
    SecretServiceBackend backend;
    KeychainService keychain(backend);
    QVERIFY(backend.isPersistent());
    QCOMPARE(keychain.getToken(), std::nullopt);

    LogCapture log;
    QVERIFY(TestSupport::runTask(keychain.saveSession(QStringLiteral("jwt"), QStringLiteral("refresh"), 7)).finished);
    QVERIFY(!backend.isPersistent());
    QCOMPARE(keychain.getToken(), std::optional<QString>(QStringLiteral("jwt")));
    QCOMPARE(keychain.getUserId(), std::optional<qint64>(7));
    QVERIFY(log.messages(QStringLiteral("Keychain"))
                .contains(QStringLiteral("No Secret Service is reachable: the session is kept in memory for this run only")));
    QCOMPARE(TestSupport::runTask(keychain.clearAll()).value, std::optional<bool>(true));
    QCOMPARE(keychain.getToken(), std::nullopt);
}

// The application holds the keychain's jobs until its first frame: nothing reaches for the Secret
// Service before release(), memory answers at once, and the held jobs then run.
void tst_KeychainWithoutSecretService::heldJobsWaitForRelease()
{
    SecretServiceBackend backend;
    backend.hold();
    KeychainService keychain(backend);
    const QString service = QStringLiteral("orvella-test");
    const auto loaded = TestSupport::startTask(keychain.load());
    const auto written = TestSupport::startTask(backend.write(service, QStringLiteral("token"), "jwt"));
    TestSupport::drainPostedEvents();
    QVERIFY(!loaded->finished);
    QVERIFY(!written->finished);
    QVERIFY(backend.isPersistent());
    QCOMPARE(backend.read(service, QStringLiteral("token")), std::optional<QByteArray>("jwt"));

    LogCapture log;
    backend.release();
    QTRY_VERIFY(loaded->finished && written->finished);
    QVERIFY(!backend.isPersistent());
    QVERIFY(!log.messages(QStringLiteral("Keychain")).isEmpty());
    QCOMPARE(backend.read(service, QStringLiteral("token")), std::optional<QByteArray>("jwt"));
}

int main(int argc, char *argv[])
{
    // A session bus that cannot be reached, unless the test runs on a bus of its own where no
    // Secret Service answers.
    if (qEnvironmentVariableIntValue("ORVELLA_TEST_KEEP_SESSION_BUS") != 1)
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/orvella-test-bus");
    QCoreApplication app(argc, argv);
    tst_KeychainWithoutSecretService test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_KeychainWithoutSecretService.moc"
