#include "LogCapture.h"
#include "Services/KeychainService.h"
#include "Services/SecretServiceBackend.h"
#include "Services/SecretServicePrompt.h"

#include "TaskRunner.h"

#include <QDBusConnection>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

// Runs against the real Secret Service (gnome-keyring in a private D-Bus session, started by
// run-with-secret-service.sh): the session survives into a fresh backend, and is gone after
// a sign-out. secret-tool stands for earlier builds and for anything else reading the items.
using TestSupport::runTask;

namespace {

const QString kService = QStringLiteral("orvella-test");
const QString kKey = QStringLiteral("item");

// Chooses unencrypted sessions, as with a Secret Service that offers no encryption.
class PlainSessionBackend : public SecretServiceBackend
{
public:
    PlainSessionBackend() { preferPlainSessions(); }
};

// secret-tool's output, or none when it failed. It lists an item's attributes on its error
// output, which `channels` may merge in.
std::optional<QByteArray> secretTool(const QStringList &arguments, const QByteArray &input = {},
                                     QProcess::ProcessChannelMode channels = QProcess::SeparateChannels)
{
    QProcess process;
    process.setProcessChannelMode(channels);
    process.start(QStringLiteral("secret-tool"), arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(15000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// Calls a method of the Secret Service's with dbus-send; false when that failed.
bool callSecretService(const QString &path, const QString &method, const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("dbus-send"), QStringList{QStringLiteral("--session"), QStringLiteral("--print-reply"),
                                                           QStringLiteral("--dest=org.freedesktop.secrets"), path,
                                                           QStringLiteral("org.freedesktop.Secret.") + method}
                                                   + arguments);
    return process.waitForFinished(15000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QStringList itemAttributes()
{
    return {QStringLiteral("server"), kService, QStringLiteral("user"), kKey};
}

// Starts a test without the item an earlier one left.
void removeItem()
{
    SecretServiceBackend backend;
    QCOMPARE(runTask(backend.remove(kService, kKey)).value, std::optional<int>(0));
}

} // namespace

class tst_SecretServiceKeychain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void storesReadsAndDeletesSession();
    void readsItemsOfEarlierBuilds_data();
    void readsItemsOfEarlierBuilds();
    void writesWhatOthersRead_data();
    void writesWhatOthersRead();
    void promptEndsWhenItsServiceLeaves();
    // These two last: the first leaves the keychain locked, the second leaves none.
    void lockedItemReadsAsMissing();
    void keyringThatCannotBeMadeKeepsItemsInMemory();
};

void tst_SecretServiceKeychain::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QFAIL("run this test through run-with-secret-service.sh");
}

void tst_SecretServiceKeychain::storesReadsAndDeletesSession()
{
    {
        SecretServiceBackend backend;
        KeychainService keychain(backend);
        const auto saved = runTask(keychain.saveSession(QStringLiteral("jwt-ü"), QStringLiteral("refresh"), -(qint64(1) << 40)));
        QVERIFY(saved.finished && !saved.error);
        QVERIFY(backend.isPersistent());
    }
    {
        // A fresh backend knows nothing until it loads: these reads come from the Secret Service.
        SecretServiceBackend backend;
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
    SecretServiceBackend backend;
    KeychainService keychain(backend);
    QVERIFY(runTask(keychain.load()).finished);
    QCOMPARE(keychain.getToken(), std::nullopt);
    QCOMPARE(keychain.getUserId(), std::nullopt);
    QCOMPARE(backend.read(KeychainService::serviceName(), QLatin1String(KeychainService::refreshTokenKey)), std::nullopt);
}

// Items as earlier builds stored them (a user who upgrades stays signed in): base64 text of the
// data, labelled with the service, with these attributes.
void tst_SecretServiceKeychain::readsItemsOfEarlierBuilds_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<std::optional<QByteArray>>("expected");

    const QByteArray data("jwt-\xc3\xbc\x00\xff", 7);
    QTest::newRow("data") << QStringLiteral("base64") << data.toBase64() << std::optional<QByteArray>(data);
    QTest::newRow("text") << QStringLiteral("plaintext") << QByteArray("jwt-\xc3\xbc") << std::optional<QByteArray>("jwt-\xc3\xbc");
    // Earlier builds never found an item without its type either.
    QTest::newRow("no type") << QString() << data.toBase64() << std::optional<QByteArray>();
}

void tst_SecretServiceKeychain::readsItemsOfEarlierBuilds()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, stored);
    QFETCH(std::optional<QByteArray>, expected);
    removeItem();

    QStringList arguments{QStringLiteral("store"), QStringLiteral("--label=") + kService};
    arguments << itemAttributes() << QStringLiteral("xdg:schema") << QStringLiteral("org.qt.keychain");
    if (!type.isEmpty())
        arguments << QStringLiteral("type") << type;
    QVERIFY(secretTool(arguments, stored));

    SecretServiceBackend backend;
    QVERIFY(runTask(backend.load(kService, {kKey})).finished);
    QVERIFY(backend.isPersistent());
    QCOMPARE(backend.read(kService, kKey), expected);
}

// What write() stores reads back byte for byte elsewhere: the Secret Service decrypted it.
void tst_SecretServiceKeychain::writesWhatOthersRead_data()
{
    QTest::addColumn<bool>("plain");
    QTest::newRow("encrypted session") << false;
    QTest::newRow("unencrypted session") << true;
}

void tst_SecretServiceKeychain::writesWhatOthersRead()
{
    QFETCH(bool, plain);
    removeItem();
    const QByteArray data("\x00\xff\x80 jwt-\xc3\xbc\n\x10", 12);
    {
        std::unique_ptr<SecretServiceBackend> backend =
            plain ? std::make_unique<PlainSessionBackend>() : std::make_unique<SecretServiceBackend>();
        // Written twice: the second replaces the first.
        QCOMPARE(runTask(backend->write(kService, kKey, "first")).value, std::optional<int>(0));
        QCOMPARE(runTask(backend->write(kService, kKey, data)).value, std::optional<int>(0));
    }
    const std::optional<QByteArray> stored = secretTool(QStringList{QStringLiteral("lookup")} + itemAttributes());
    QVERIFY(stored);
    QCOMPARE(QByteArray::fromBase64(*stored), data);
    const std::optional<QByteArray> listed =
        secretTool(QStringList{QStringLiteral("search"), QStringLiteral("--all")} + itemAttributes(), {}, QProcess::MergedChannels);
    QVERIFY(listed);
    // One item, as earlier builds stored it.
    const QList<QByteArray> lines = listed->split('\n');
    QCOMPARE(lines.count("label = " + kService.toUtf8()), 1);
    QCOMPARE(lines.count("schema = org.qt.keychain"), 1);
    QCOMPARE(lines.count("attribute.type = base64"), 1);

    std::unique_ptr<SecretServiceBackend> reader =
        plain ? std::make_unique<PlainSessionBackend>() : std::make_unique<SecretServiceBackend>();
    QVERIFY(runTask(reader->load(kService, {kKey})).finished);
    QCOMPARE(reader->read(kService, kKey), std::optional<QByteArray>(data));
}

// No prompt can show here (run-with-secret-service.sh leaves no display), so unlocking fails.
void tst_SecretServiceKeychain::promptEndsWhenItsServiceLeaves()
{
    // A service that goes away while its prompt shows never answers it: the prompt ends as
    // dismissed instead of holding the keychain's work for the rest of the run.
    const QString name = QStringLiteral("leavingService");
    QString owner;
    {
        QDBusConnection service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
        QVERIFY(service.isConnected());
        owner = service.baseService();
    }
    SecretServicePrompt prompt(QDBusConnection::sessionBus(), owner, QStringLiteral("/org/freedesktop/secrets/prompt/p1"));
    QVERIFY(prompt.isListening());
    QSignalSpy completed(&prompt, &SecretServicePrompt::completed);
    QDBusConnection::disconnectFromBus(name);
    QTRY_COMPARE(completed.count(), 1);
    QCOMPARE(completed.at(0).at(0).toBool(), true);
}

void tst_SecretServiceKeychain::lockedItemReadsAsMissing()
{
    {
        SecretServiceBackend backend;
        QCOMPARE(runTask(backend.write(kService, kKey, "jwt")).value, std::optional<int>(0));
    }
    QVERIFY(callSecretService(QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("Service.Lock"),
                              {QStringLiteral("array:objpath:/org/freedesktop/secrets/aliases/default")}));

    LogCapture log;
    SecretServiceBackend backend;
    QVERIFY(runTask(backend.load(kService, {kKey})).finished);
    QCOMPARE(backend.read(kService, kKey), std::nullopt);
    QVERIFY(backend.isPersistent());
    QCOMPARE(log.messages(QStringLiteral("Keychain")), QStringList{QStringLiteral("Reading a keychain item failed (1)")});
}

// Earlier builds did the same when no keyring could be made: the user stays signed in for the run.
void tst_SecretServiceKeychain::keyringThatCannotBeMadeKeepsItemsInMemory()
{
    // Making the default keyring asks for its password, and no prompt can show here: gnome-keyring
    // answers its prompt as dismissed, as when the user cancels it.
    QVERIFY(callSecretService(QStringLiteral("/org/freedesktop/secrets/aliases/default"), QStringLiteral("Collection.Delete"), {}));
    LogCapture log;
    SecretServiceBackend backend;
    QCOMPARE(runTask(backend.write(kService, kKey, "jwt")).value, std::optional<int>(0));
    QVERIFY(!backend.isPersistent());
    QVERIFY(backend.keyringNotCreated());
    QCOMPARE(backend.read(kService, kKey), std::optional<QByteArray>("jwt"));
    QCOMPARE(log.messages(QStringLiteral("Keychain")),
             QStringList{QStringLiteral("The default keyring was not created: the session is kept in memory for this run only")});
}

QTEST_GUILESS_MAIN(tst_SecretServiceKeychain)
#include "tst_SecretServiceKeychain.moc"
