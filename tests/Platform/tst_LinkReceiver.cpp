/*
 * Tests the single-instance handoff over a Unix local socket. A LinkReceiver that listens is the
 * running instance; a later launch calls forward() on the same path, and the listener emits
 * linkReceived for each link, or activationRequested when none is sent. Further tests cover
 * message size and link limits, the idle timeout, socket permissions, how defaultSocketPath()
 * chooses between the runtime folder and a per-user fallback, end-to-end launches of the built
 * executable (one handing over by socket, one by D-Bus), and refusing a listener run by another
 * user in a forked child. init() gives each test function its own folder, so socket paths never
 * collide.
 */
#include "Platform/DesktopApplicationBus.h"
#include "Platform/LinkReceiver.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QStandardPaths>

#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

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
    void secondLaunchWithoutASocketHandsLinkOverTheBus_data();
    void secondLaunchWithoutASocketHandsLinkOverTheBus();
    void oversizedMessageIsNotRead();
    void messageCarriesBoundedLinks();
    void idleConnectionIsClosed();
    void runtimeFolder_data();
    void runtimeFolder();
    void forwardRefusesAnotherUsersListener_data();
    void forwardRefusesAnotherUsersListener();

private:
    // The folder for the current test function; socketPath() always names links.socket inside it.
    std::unique_ptr<QTemporaryDir> m_runtime;
    QString socketPath() const { return m_runtime->filePath(QStringLiteral("links.socket")); }
};

// Assigning a new QTemporaryDir destroys the previous one, which removes the last test's socket
// file with it.
void tst_LinkReceiver::init()
{
    m_runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtime->isValid());
}

void tst_LinkReceiver::linksInArguments()
{
    // Only the two scheme links are expected, in order; the program name, the flag, the absolute
    // path and the drive-letter path are all dropped, even though C:/path has the shape of a
    // scheme followed by a path.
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

    // While the first receiver holds the path, a second must fail to listen; that failure is this
    // test's cue to forward instead.
    LinkReceiver second(socketPath());
    QVERIFY(!second.listen());
    // The percent-encoded query checks that a URL comes through the socket unchanged.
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
    // An empty list still counts as a successful forward: exactly one activation and no links.
    QVERIFY(LinkReceiver::forward(socketPath(), {}));
    QTRY_COMPARE(activated.size(), 1);
    QCOMPARE(received.size(), 0);
    // Nobody listens on another path.
    QVERIFY(!LinkReceiver::forward(m_runtime->filePath(QStringLiteral("nobody.socket")), {}, 200));
}

void tst_LinkReceiver::staleSocketIsReplaced()
{
    {
        // A plain file at the socket path, as an earlier run could leave behind; listen() must
        // replace it rather than fail.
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
    // The owner keeps write permission, which connecting needs; group and others get neither read
    // nor write.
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
    // defaultSocketPath() follows XDG_RUNTIME_DIR, set just above to this test's folder, so this
    // receiver and the launched process resolve the same path.
    LinkReceiver running(LinkReceiver::defaultSocketPath());
    QVERIFY(running.listen());
    QSignalSpy received(&running, &LinkReceiver::linkReceived);

    QProcess launch;
    launch.start(application, {QStringLiteral("orvella://auth/callback?token=t&refreshToken=r&uid=5")});
    QVERIFY(launch.waitForStarted());
    // The running instance's event loop must turn for the handoff, so wait with QTRY.
    QTRY_VERIFY_WITH_TIMEOUT(launch.state() == QProcess::NotRunning, 20000);
    // The launch must end with exit code 0 once it has handed the link over, instead of staying up
    // as a second instance.
    QCOMPARE(launch.exitStatus(), QProcess::NormalExit);
    QCOMPARE(launch.exitCode(), 0);
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.at(0).at(0).toUrl(), QUrl(QStringLiteral("orvella://auth/callback?token=t&refreshToken=r&uid=5")));
}

void tst_LinkReceiver::secondLaunchWithoutASocketHandsLinkOverTheBus_data()
{
    QTest::addColumn<bool>("fallbackFolder");
    // It listens on a socket of its own in the temporary folder, where the first does not.
    QTest::newRow("socket in the fallback folder") << true;
    QTest::newRow("no folder for a socket") << false;
}

// With XDG_RUNTIME_DIR unset a second launch ran as a full instance beside the first, which
// held the bus name.
void tst_LinkReceiver::secondLaunchWithoutASocketHandsLinkOverTheBus()
{
    QFETCH(bool, fallbackFolder);
    const QString application = QStringLiteral(ORVELLA_DESKTOP_EXECUTABLE);
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (!QFileInfo::exists(application) || daemon.isEmpty())
        QSKIP("needs orvella-desktop and dbus-daemon");
    // A private session bus, on which this test is the running instance.
    QProcess bus;
    // The config file starts a bus with no services on it; --print-address=1 writes the bus
    // address as the first line of stdout.
    bus.start(daemon, {QStringLiteral("--config-file=" QT_TESTCASE_SOURCEDIR "/Platform/bus-without-services.conf"),
                       QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    QVERIFY(bus.waitForReadyRead(10000));
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    QDBusConnection connection = QDBusConnection::connectToBus(address, QStringLiteral("runningInstance"));
    // The guard drops the named connection on every way out, including a failing QVERIFY, so the
    // next data row can reuse the name.
    const auto disconnect = qScopeGuard([] { QDBusConnection::disconnectFromBus(QStringLiteral("runningInstance")); });
    QVERIFY(connection.isConnected());
    DesktopApplicationBus running;
    QVERIFY(running.publish(connection));
    // The name is registered asynchronously, so the test polls until the bus reports it.
    QTRY_VERIFY(connection.interface()->isServiceRegistered(QString::fromLatin1(DesktopApplicationBus::serviceName)));
    QSignalSpy received(&running, &DesktopApplicationBus::linkReceived);

    // A private temporary folder, or a file where it should be: no fallback folder can be made.
    const QString notAFolder = m_runtime->filePath(QStringLiteral("file"));
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Without XDG_RUNTIME_DIR, TMPDIR points either at this test's folder, where the launch can
    // make a fallback socket that no one listens on, or at a regular file, where no folder can be
    // made. In both rows the link can only reach the running instance through the bus name;
    // offscreen lets the launch run without a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("TMPDIR"), fallbackFolder ? m_runtime->path() : notAFolder);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess launch;
    launch.setProcessEnvironment(environment);
    launch.start(application, {QStringLiteral("orvella://open/plans")});
    QVERIFY(launch.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(launch.state() == QProcess::NotRunning, 20000);
    QCOMPARE(launch.exitCode(), 0);
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.at(0).at(0).toUrl(), QUrl(QStringLiteral("orvella://open/plans")));
    bus.kill();
    bus.waitForFinished();
}

// Once the receiver aborts an oversized message it reads nothing of it: the abort ends the
// connection before the sender closes it, so any link would have been emitted by then.
void tst_LinkReceiver::oversizedMessageIsNotRead()
{
    LinkReceiver running(socketPath());
    QVERIFY(running.listen());
    QSignalSpy received(&running, &LinkReceiver::linkReceived);

    // One write of 21 bytes × 4000 = 84,000 bytes: every line is a valid link, yet the receiver
    // must drop the connection (one disconnected signal) before emitting any of them.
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
    // 500 links go out in a single message; only 16 are emitted, and the last is links[15], so the
    // first ones are kept, in order.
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
    // The timeout is set before listen(). The sender then writes a full newline-terminated link
    // but never closes, so after 50 ms the receiver hangs up and emits nothing.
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

namespace {

// A user and group id other than the test's own, given to the folders and to the forked listener
// that act as another user's.
constexpr uid_t otherUser = 65534;

// mkdir's mode passes through the umask, so chmod sets the exact mode afterwards; chown then sets
// both user and group. This returns false at the first step that fails, and the folder may stay
// half set up.
bool makeFolder(const QString &path, mode_t mode, uid_t owner)
{
    const QByteArray name = QFile::encodeName(path);
    return mkdir(name.constData(), mode) == 0 && chmod(name.constData(), mode) == 0 && chown(name.constData(), owner, owner) == 0;
}

// A listener run by another user: a child process that drops to that user, listens on the path
// and copies whatever each connection sends, connection after connection, into a pipe.
class ForeignListener
{
public:
    // The ready pipe reports that the child has bound and is listening; m_received carries what it
    // reads. The parent closes both write ends, so if the child calls _exit(1) before its ready
    // byte, read returns 0 and m_listening stays false.
    explicit ForeignListener(const QString &path)
    {
        int ready[2];
        if (pipe(ready) != 0 || pipe(m_received) != 0)
            return;
        const QByteArray name = QFile::encodeName(path);
        // The child never returns from serve(); only the parent goes on past this line.
        m_pid = fork();
        if (m_pid == 0)
            serve(name, ready[1], m_received[1]);
        close(ready[1]);
        close(m_received[1]);
        char byte = 0;
        m_listening = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
    }

    // The child loops forever, so it is killed and then reaped.
    ~ForeignListener()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        close(m_received[0]);
    }

    bool isListening() const { return m_listening; }

    // What reached the listener before the marker a last connection sends.
    QByteArray receivedBefore(const QString &path, const QByteArray &marker) const
    {
        QLocalSocket last;
        last.connectToServer(path);
        if (!last.waitForConnected(2000))
            return "no connection";
        last.write(marker);
        last.waitForBytesWritten(2000);
        last.disconnectFromServer();
        QByteArray all;
        char buffer[4096];
        while (!all.contains(marker)) {
            const ssize_t size = read(m_received[0], buffer, sizeof buffer);
            if (size <= 0)
                break;
            all.append(buffer, size);
        }
        return all.left(all.indexOf(marker));
    }

private:
    // setgid comes before setuid because a process that has given up root can no longer change its
    // group. Binding after both calls makes the socket file belong to the other user. The ready
    // byte is written only after listen() succeeds.
    [[noreturn]] static void serve(const QByteArray &name, int ready, int received)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // qstrncpy truncates to sun_path and always ends the copy with a nul byte.
        qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
        const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
        if (setgid(otherUser) != 0 || setuid(otherUser) != 0
            || bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || listen(listener, 4) != 0)
            _exit(1);
        if (write(ready, "r", 1) != 1)
            _exit(1);
        for (;;) {
            const int connection = accept(listener, nullptr, nullptr);
            char buffer[4096];
            ssize_t size = 0;
            while ((size = read(connection, buffer, sizeof buffer)) > 0) {
                if (write(received, buffer, size) != size)
                    _exit(1);
            }
            close(connection);
        }
    }

    // m_pid stays -1 if the pipes could not be made, so the destructor kills nothing; the parent
    // keeps only m_received[0].
    pid_t m_pid = -1;
    int m_received[2] = {-1, -1};
    bool m_listening = false;
};

} // namespace

// runtime is the runtime folder's state (private, open at 0755, owned by another user, or absent);
// fallback is the state, set up in advance, of the per-user fallback folder under TMPDIR; expected
// names the path that defaultSocketPath() must return. A runtime folder is used only when it is
// the user's own and private. Otherwise the fallback is used, which the "no runtime folder" row
// shows gets created private when missing. A fallback that already exists and is foreign, open, or
// a symlink yields an empty path.
void tst_LinkReceiver::runtimeFolder_data()
{
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("expected");
    const QString fallback = QStringLiteral("orvella-desktop-%1").arg(getuid());
    QTest::newRow("private runtime folder") << "private" << "" << "runtime";
    QTest::newRow("runtime folder open to others") << "open" << "" << "fallback";
    QTest::newRow("no runtime folder") << "" << "" << "fallback";
    QTest::newRow("runtime folder of another user") << "foreign" << "" << "fallback";
    QTest::newRow("fallback of another user") << "" << "foreign" << "none";
    QTest::newRow("fallback open to others") << "open" << "open" << "none";
    QTest::newRow("fallback is a link") << "" << "link" << "none";
}

void tst_LinkReceiver::runtimeFolder()
{
    QFETCH(QString, runtime);
    QFETCH(QString, fallback);
    QFETCH(QString, expected);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    // The shared temporary folder the fallback goes into, as /tmp is.
    QVERIFY(QFile::setPermissions(temporary.path(), QFile::Permissions(0x7777)));
    const QString runtimePath = temporary.filePath(QStringLiteral("runtime"));
    const QString fallbackPath = temporary.filePath(QStringLiteral("orvella-desktop-%1").arg(getuid()));
    // An empty runtime value leaves the folder uncreated, and XDG_RUNTIME_DIR is unset below.
    if (runtime == QLatin1String("private"))
        QVERIFY(makeFolder(runtimePath, 0700, getuid()));
    else if (runtime == QLatin1String("open"))
        QVERIFY(makeFolder(runtimePath, 0755, getuid()));
    else if (runtime == QLatin1String("foreign"))
        QVERIFY(makeFolder(runtimePath, 0700, otherUser));
    if (fallback == QLatin1String("foreign"))
        QVERIFY(makeFolder(fallbackPath, 0700, otherUser));
    else if (fallback == QLatin1String("open"))
        QVERIFY(makeFolder(fallbackPath, 0777, getuid()));
    else if (fallback == QLatin1String("link"))
        QVERIFY(QFile::link(m_runtime->path(), fallbackPath));

    // The environment is changed only around the single defaultSocketPath() call and restored
    // right after it, before any assertion can return early.
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTemp = qgetenv("TMPDIR");
    if (runtime.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimePath));
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const QString path = LinkReceiver::defaultSocketPath();
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    qputenv("TMPDIR", savedTemp);

    const QString socketName = QStringLiteral("/orvella-desktop.socket");
    if (expected == QLatin1String("runtime")) {
        QCOMPARE(path, runtimePath + socketName);
    } else if (expected == QLatin1String("fallback")) {
        QCOMPARE(path, fallbackPath + socketName);
        QVERIFY(LinkReceiver::isPrivateFolder(fallbackPath));
    } else {
        // An empty path must fail both ways: the receiver cannot listen, and forward gives up
        // within 200 ms.
        QCOMPARE(path, QString());
        LinkReceiver receiver(path);
        QVERIFY(!receiver.listen());
        QVERIFY(!LinkReceiver::forward(path, {}, 200));
    }
}

// The sign-in callback's tokens must never reach a listener another user runs: neither when the
// socket file is that user's, nor when the file is ours but the process answering on it is not.
void tst_LinkReceiver::forwardRefusesAnotherUsersListener_data()
{
    QTest::addColumn<bool>("fileMadeOurs");
    QTest::newRow("socket of another user") << false;
    QTest::newRow("our socket file, another user listening") << true;
}

void tst_LinkReceiver::forwardRefusesAnotherUsersListener()
{
    // Root is needed both to fork a listener that becomes another user and to lchown. The second
    // row gives the socket file back to the test's user while the other user still answers on it,
    // so checking the file's owner alone is not enough.
    QFETCH(bool, fileMadeOurs);
    if (getuid() != 0)
        QSKIP("needs root to run a listener as another user");
    QTemporaryDir shared;
    QVERIFY(shared.isValid());
    // The shared folder must let the child create its socket there after dropping to the other
    // user.
    QVERIFY(QFile::setPermissions(shared.path(), QFile::Permissions(0x7777)));
    const QString path = shared.filePath(QStringLiteral("orvella-desktop.socket"));
    ForeignListener listener(path);
    QVERIFY(listener.isListening());
    if (fileMadeOurs)
        QCOMPARE(lchown(QFile::encodeName(path).constData(), getuid(), getgid()), 0);

    const QList<QUrl> links{QUrl(QStringLiteral("orvella://auth/callback?token=t&refreshToken=r"))};
    QVERIFY(!LinkReceiver::forward(path, links, 2000));
    // An empty result means not one byte of the tokens reached the listener before the marker
    // connection.
    QCOMPARE(listener.receivedBefore(path, "marker\n"), QByteArray());
}

QTEST_GUILESS_MAIN(tst_LinkReceiver)
#include "tst_LinkReceiver.moc"
