#include "Platform/GlobalMenuCheck.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

using namespace std::chrono_literals;

// Whether menus go to a global menu bar is asked on the check's own thread, over a bus of the
// test's own (a private dbus-daemon); until the answer, and without a registrar, menu bars stay
// in their windows, so the platform theme never asks the bus on the GUI thread.
class tst_GlobalMenuCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void placesMenuBarsByTheBusAnswer_data();
    void placesMenuBarsByTheBusAnswer();
    void busThatDoesNotAnswerLeavesMenusInTheWindow();

private:
    QProcess m_bus;
    QString m_address;
};

void tst_GlobalMenuCheck::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed");
    m_bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    QByteArray address;
    while (!address.contains('\n') && m_bus.waitForReadyRead(30000))
        address += m_bus.readAllStandardOutput();
    m_address = QString::fromUtf8(address).trimmed();
    QVERIFY2(!m_address.isEmpty(), "the private session bus did not start");
}

void tst_GlobalMenuCheck::init()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, false);
}

void tst_GlobalMenuCheck::cleanupTestCase()
{
    m_bus.kill();
    m_bus.waitForFinished();
}

void tst_GlobalMenuCheck::placesMenuBarsByTheBusAnswer_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<bool>("registrar");
    QTest::newRow("registrar on the bus") << true << true;
    QTest::newRow("bus without registrar") << true << false;
    // The launch's own address when the desktop has no session bus.
    QTest::newRow("no bus") << false << false;
}

void tst_GlobalMenuCheck::placesMenuBarsByTheBusAnswer()
{
    QFETCH(bool, reachable);
    QFETCH(bool, registrar);
    QTemporaryDir nowhere;
    const QString address = reachable ? m_address : QStringLiteral("unix:path=") + nowhere.filePath(QStringLiteral("no-bus"));
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    QDBusConnection owner = QDBusConnection::connectToBus(m_address, tag + QStringLiteral(" owner"));
    if (registrar)
        QVERIFY(owner.registerService(QString::fromLatin1(GlobalMenuCheck::registrarService)));

    auto askedOn = std::make_shared<QThread *>(nullptr);
    {
        GlobalMenuCheck check;
        QSignalSpy decided(&check, &GlobalMenuCheck::decided);
        // A limit no answer needs: the decision is the bus's.
        check.start(10min, [address, tag, askedOn] {
            *askedOn = QThread::currentThread();
            return QDBusConnection::connectToBus(address, tag);
        });
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));
        QVERIFY(decided.wait(30000));
        QCOMPARE(decided.size(), 1);
        QCOMPARE(decided.first().first().toBool(), registrar);
        QCOMPARE(check.globalMenu(), std::optional<bool>(registrar));
        QCOMPARE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar), !registrar);
    }
    QVERIFY(*askedOn);
    QVERIFY(*askedOn != QThread::currentThread());
    QDBusConnection::disconnectFromBus(tag);
    QDBusConnection::disconnectFromBus(tag + QStringLiteral(" owner"));
}

// A bus that accepts the connection and never answers leaves the menus in the window once the
// limit has passed, while the GUI thread goes on.
void tst_GlobalMenuCheck::busThatDoesNotAnswerLeavesMenusInTheWindow()
{
    QTemporaryDir folder;
    QLocalServer silent;
    QVERIFY(silent.listen(folder.filePath(QStringLiteral("silent-bus"))));
    const QString address = QStringLiteral("unix:path=") + silent.fullServerName();
    std::vector<std::unique_ptr<QLocalSocket>> accepted;
    connect(&silent, &QLocalServer::newConnection, this, [&silent, &accepted] {
        while (QLocalSocket *socket = silent.nextPendingConnection())
            accepted.emplace_back(socket);
    });

    GlobalMenuCheck check;
    QSignalSpy decided(&check, &GlobalMenuCheck::decided);
    check.start(50ms, [address] { return QDBusConnection::connectToBus(address, QStringLiteral("silent")); });
    QVERIFY(decided.wait(30000));
    QCOMPARE(decided.size(), 1);
    QCOMPARE(decided.first().first().toBool(), false);
    QCOMPARE(check.globalMenu(), std::optional<bool>(false));
    QVERIFY(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));
    QTRY_VERIFY(!accepted.empty());

    // Hanging up ends the check's thread, so the check can be destroyed.
    for (const auto &socket : accepted)
        socket->abort();
    silent.close();
    QDBusConnection::disconnectFromBus(QStringLiteral("silent"));
}

QTEST_GUILESS_MAIN(tst_GlobalMenuCheck)
#include "tst_GlobalMenuCheck.moc"
