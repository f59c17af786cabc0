#include "Platform/LinkReceiver.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class tst_LinkReceiver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void linksInArguments();
    void secondInstanceForwardsLinks();
    void forwardWithoutLinksActivates();
    void staleSocketIsReplaced();
    void socketIsPrivate();
    void secondLaunchHandsLinkOver();
    void oversizedMessageIsNotRead();
    void messageCarriesBoundedLinks();
    void idleConnectionIsClosed();

private:
    std::unique_ptr<QTemporaryDir> m_runtime;
    QString socketPath() const { return m_runtime->filePath(QStringLiteral("links.socket")); }
};

void tst_LinkReceiver::init()
{
    m_runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtime->isValid());
}

void tst_LinkReceiver::linksInArguments()
{
    const QStringList arguments{QStringLiteral("orvella-desktop"), QStringLiteral("orvella://auth/callback?token=a"),
                                QStringLiteral("--flag"), QStringLiteral("/home/me/file"),
                                QStringLiteral("C:/path"), QStringLiteral("https://orvella.dev/sessions/1")};
    const QList<QUrl> expected{QUrl(QStringLiteral("orvella://auth/callback?token=a")),
                               QUrl(QStringLiteral("https://orvella.dev/sessions/1"))};
    QCOMPARE(LinkReceiver::linksInArguments(arguments), expected);
}

void tst_LinkReceiver::secondInstanceForwardsLinks()
{
    LinkReceiver running(socketPath());
    QVERIFY(running.listen());
    QSignalSpy received(&running, &LinkReceiver::linkReceived);

    LinkReceiver second(socketPath());
    QVERIFY(!second.listen());
    const QList<QUrl> links{QUrl(QStringLiteral("orvella://sessions/7")), QUrl(QStringLiteral("orvella://commands?q=a%20b"))};
    QVERIFY(LinkReceiver::forward(socketPath(), links));
    QTRY_COMPARE(received.size(), 2);
    QCOMPARE(received.at(0).at(0).toUrl(), links.at(0));
    QCOMPARE(received.at(1).at(0).toUrl(), links.at(1));
}

void tst_LinkReceiver::forwardWithoutLinksActivates()
{
    LinkReceiver running(socketPath());
    QVERIFY(running.listen());
    QSignalSpy activated(&running, &LinkReceiver::activationRequested);
    QSignalSpy received(&running, &LinkReceiver::linkReceived);
    QVERIFY(LinkReceiver::forward(socketPath(), {}));
    QTRY_COMPARE(activated.size(), 1);
    QCOMPARE(received.size(), 0);
    // Nobody listens on another path.
    QVERIFY(!LinkReceiver::forward(m_runtime->filePath(QStringLiteral("nobody.socket")), {}, 200));
}

void tst_LinkReceiver::staleSocketIsReplaced()
{
    {
        QFile stale(socketPath());
        QVERIFY(stale.open(QIODevice::WriteOnly));
    }
    LinkReceiver running(socketPath());
    QVERIFY(running.listen());
}

void tst_LinkReceiver::socketIsPrivate()
{
    LinkReceiver running(socketPath());
    QVERIFY(running.listen());
    const QFile::Permissions permissions = QFileInfo(socketPath()).permissions();
    QVERIFY(permissions & QFile::WriteOwner);
    QVERIFY(!(permissions & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)));
}

void tst_LinkReceiver::secondLaunchHandsLinkOver()
{
    const QString application = QStringLiteral(ORVELLA_DESKTOP_EXECUTABLE);
    if (!QFileInfo::exists(application))
        QSKIP("orvella-desktop is not built");
    // The launched application finds the socket in its runtime folder, as this receiver does.
    qputenv("XDG_RUNTIME_DIR", m_runtime->path().toUtf8());
    LinkReceiver running(LinkReceiver::defaultSocketPath());
    QVERIFY(running.listen());
    QSignalSpy received(&running, &LinkReceiver::linkReceived);

    QProcess launch;
    launch.start(application, {QStringLiteral("orvella://auth/callback?token=t&refreshToken=r&uid=5")});
    QVERIFY(launch.waitForStarted());
    // The running instance's event loop must turn for the handoff, so wait with QTRY.
    QTRY_VERIFY_WITH_TIMEOUT(launch.state() == QProcess::NotRunning, 20000);
    QCOMPARE(launch.exitStatus(), QProcess::NormalExit);
    QCOMPARE(launch.exitCode(), 0);
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.at(0).at(0).toUrl(), QUrl(QStringLiteral("orvella://auth/callback?token=t&refreshToken=r&uid=5")));
}

// Once the receiver aborts an oversized message it reads nothing of it: the abort ends the
// connection before the sender closes it, so any link would have been emitted by then.
void tst_LinkReceiver::oversizedMessageIsNotRead()
{
    LinkReceiver running(socketPath());
    QVERIFY(running.listen());
    QSignalSpy received(&running, &LinkReceiver::linkReceived);

    QLocalSocket sender;
    QSignalSpy closed(&sender, &QLocalSocket::disconnected);
    sender.connectToServer(socketPath());
    QTRY_COMPARE(sender.state(), QLocalSocket::ConnectedState);
    sender.write(QByteArray("orvella://open/plans\n").repeated(4000));
    QTRY_COMPARE(closed.size(), 1);
    QCOMPARE(received.size(), 0);
}

void tst_LinkReceiver::messageCarriesBoundedLinks()
{
    LinkReceiver running(socketPath());
    QVERIFY(running.listen());
    QSignalSpy received(&running, &LinkReceiver::linkReceived);
    QList<QUrl> links;
    for (int i = 0; i < 500; ++i)
        links.append(QUrl(QStringLiteral("orvella://open/users/ada/commands/%1").arg(i)));
    QVERIFY(LinkReceiver::forward(socketPath(), links));
    // One message's links are emitted in one go, so the count is final once it is reached.
    QTRY_COMPARE(received.size(), 16);
    QCOMPARE(received.last().at(0).toUrl(), links.at(15));
}

void tst_LinkReceiver::idleConnectionIsClosed()
{
    LinkReceiver running(socketPath());
    running.setIdleTimeout(std::chrono::milliseconds(50));
    QVERIFY(running.listen());
    QSignalSpy received(&running, &LinkReceiver::linkReceived);

    QLocalSocket sender;
    QSignalSpy closed(&sender, &QLocalSocket::disconnected);
    sender.connectToServer(socketPath());
    QTRY_COMPARE(sender.state(), QLocalSocket::ConnectedState);
    sender.write("orvella://open/plans\n");
    QTRY_COMPARE(closed.size(), 1);
    QCOMPARE(received.size(), 0);
}

QTEST_GUILESS_MAIN(tst_LinkReceiver)
#include "tst_LinkReceiver.moc"
