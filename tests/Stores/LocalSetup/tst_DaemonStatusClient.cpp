/*
 * Drives DaemonStatusClient::status against fake-daemon processes started through
 * LocalSetupFixture, with a fresh temporary home and short socket folder for each test function.
 * The data-driven cases pair a daemon reply and sending mode with the expected running flag and
 * the version or stopped reason. They then read the daemon's request log to check the exact line
 * the client sent. Other cases set up broken sockets before any answer is possible, probe the
 * edges of the time limit and the path length, and check how Status::summary joins its parts.
 */
#include "Stores/LocalSetup/DaemonStatusClient.h"

#include "LocalSetupFixture.h"
#include "TaskRunner.h"

#include <QLocale>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace DaemonStatusClientTests {

using DaemonStatusClient::Info;
using DaemonStatusClient::Status;

namespace {

// Runs the status coroutine to completion through TestSupport::runTask. When the outcome carries
// no value it falls back to Status::unknown(), so every test still has a status to compare.
Status ask(const QString &socket, double timeout = 2.0)
{
    auto outcome = TestSupport::runTask(DaemonStatusClient::status(socket, timeout));
    return outcome.value.value_or(Status::unknown());
}

// Returns the stopped reason, or a marker text for any other status, so a comparison against an
// expected reason fails with a readable value.
QString reasonOf(const Status &status)
{
    return status.asStopped() ? status.asStopped()->reason : QStringLiteral("<not stopped>");
}

// A socket file that nobody listens on.
bool bindWithoutListening(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = path.toUtf8();
    // The address was zero-initialised above, so for the short fixture paths the copied bytes are
    // followed by zeros.
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    // Binding creates the socket file, but closing without listen leaves a file whose connect is
    // refused, which is the "nobody listening" case.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

} // namespace

class tst_DaemonStatusClient : public QObject
{
    Q_OBJECT

    std::unique_ptr<LocalSetupFixture> m_fixture;

private Q_SLOTS:
    // Fixes the locale so that grouping in summaries such as "1,234 ms" doesn't depend on the
    // machine running the test.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Each test function gets a new fixture. Destroying it in cleanup calls stopDaemons, so no
    // daemon outlives its test.
    void init() { m_fixture = std::make_unique<LocalSetupFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void answersOfTheDaemon_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("versionOrReason");
        // The full reply includes a field that Info doesn't check and has no trailing newline. In
        // whole and pieces modes, reading ends when the daemon closes the connection.
        const QString full = QStringLiteral(R"({"version":"1.4.0","startedAt":"2026-12-14T09:00:00Z","uptime":"3h 2m","goVersion":"go1.22","platform":"linux/amd64","extra":[1]})");
        QTest::newRow("whole") << full << QStringLiteral("whole") << true << QStringLiteral("1.4.0");
        QTest::newRow("in pieces") << full << QStringLiteral("pieces") << true << QStringLiteral("1.4.0");
        // An empty object still counts as running, with every Info field absent, which is checked
        // below as equality with a default Info.
        QTest::newRow("empty object") << QStringLiteral("{}\n") << QStringLiteral("whole") << true << QString();
        QTest::newRow("nothing sent") << full << QStringLiteral("empty") << false << QStringLiteral("Empty response from daemon");
        // A version that isn't a string makes the whole reply bad, not just that field.
        QTest::newRow("version is a number") << QStringLiteral(R"({"version":1})") << QStringLiteral("whole") << false
                                             << QStringLiteral("Bad response: ");
        QTest::newRow("not JSON") << QStringLiteral("hello") << QStringLiteral("whole") << false << QStringLiteral("Bad response: ");
        // The daemon sends the reply followed by 100 KiB of spaces, and the client is expected to
        // give up with this reason.
        QTest::newRow("oversized") << full << QStringLiteral("oversized") << false
                                   << QStringLiteral("Bad response: reply too large");
    }
    void answersOfTheDaemon()
    {
        QFETCH(QString, reply);
        QFETCH(QString, mode);
        QFETCH(bool, running);
        QFETCH(QString, versionOrReason);
        const QString socket = m_fixture->socketPath();
        // startDaemon returns only after the daemon prints "ready", so the socket is listening
        // before the client asks.
        QVERIFY(m_fixture->startDaemon(socket, reply, mode));
        const Status status = ask(socket);
        QCOMPARE(status.isRunning(), running);
        if (running) {
            const Info &info = status.asRunning()->info;
            QCOMPARE(info.version.value_or(QString()), versionOrReason);
            if (info.version) {
                QCOMPARE(info.uptime, std::optional<QString>(QStringLiteral("3h 2m")));
                QCOMPARE(info.platform, std::optional<QString>(QStringLiteral("linux/amd64")));
            } else {
                QCOMPARE(info, Info{});
            }
        } else {
            // Stopped reasons are compared by prefix, because the bad-response texts continue with
            // detail that the test doesn't fix.
            QVERIFY2(reasonOf(status).startsWith(versionOrReason), qPrintable(reasonOf(status)));
        }
        // The request is exactly the status line: 18 bytes.
        m_fixture->stopDaemons();
        QFile requests(socket + QStringLiteral(".requests"));
        QVERIFY(requests.open(QIODevice::ReadOnly));
        // The daemon logs every request it reads, so this single line shows the client connected
        // exactly once and sent the status request in every mode, including those reported as
        // stopped.
        QCOMPARE(requests.readAll(), QByteArray("{\"type\":\"status\"}\n"));
    }

    void heldConnectionEndsAtTheDeadline()
    {
        const QString socket = m_fixture->socketPath();
        QVERIFY(m_fixture->startDaemon(socket, QStringLiteral(R"({"version":"2.0"})"), QStringLiteral("held")));
        // The time limit is in seconds: 0.4 allows about 400 ms. Because the held connection never
        // closes, the client stops at that deadline, and a latency of at least 350 ms and under
        // 2000 ms confirms this.
        const Status status = ask(socket, 0.4);
        QVERIFY(status.isRunning());
        QCOMPARE(status.asRunning()->info.version, std::optional<QString>(QStringLiteral("2.0")));
        QVERIFY2(status.asRunning()->latencyMillis >= 350 && status.asRunning()->latencyMillis < 2000,
                 qPrintable(QString::number(status.asRunning()->latencyMillis)));
    }

    void failuresBeforeAnAnswer_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("reason");
        // Connection failures carry the system error text after "connect() failed: ".
        QTest::newRow("no socket file") << QStringLiteral("none") << QStringLiteral("connect() failed: No such file or directory");
        QTest::newRow("nobody listening") << QStringLiteral("refused") << QStringLiteral("connect() failed: Connection refused");
        // A plain file owned by this user and a socket owned by someone else get the same text,
        // not a connect() error.
        QTest::newRow("a plain file") << QStringLiteral("file") << QStringLiteral("Daemon socket isn't owned by this user");
        QTest::newRow("another user's socket") << QStringLiteral("foreign") << QStringLiteral("Daemon socket isn't owned by this user");
        QTest::newRow("empty path") << QStringLiteral("empty") << QStringLiteral("Invalid socket path");
        // The client rejects a 104-byte path without connecting; aPathOf103BytesIsUsed shows that
        // one byte less still works.
        QTest::newRow("104 bytes") << QStringLiteral("104") << QStringLiteral("Invalid socket path");
    }
    void failuresBeforeAnAnswer()
    {
        QFETCH(QString, setup);
        QFETCH(QString, reason);
        QString socket = m_fixture->socketPath();
        if (setup == QLatin1String("refused")) {
            QVERIFY(bindWithoutListening(socket));
        } else if (setup == QLatin1String("file")) {
            QFile file(socket);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (setup == QLatin1String("foreign")) {
            // Only root can give the socket file to another user.
            if (::getuid() != 0)
                QSKIP("Handing a socket to another user needs root");
            QVERIFY(m_fixture->startDaemon(socket, QStringLiteral("{}")));
            // lchown changes the socket file itself; the daemon keeps listening, so only the
            // ownership check can make this fail.
            QCOMPARE(::lchown(socket.toUtf8().constData(), 65534, 65534), 0);
        } else if (setup == QLatin1String("empty")) {
            socket.clear();
        } else if (setup == QLatin1String("104")) {
            socket = m_fixture->sockets.path() + QLatin1Char('/');
            // Pads to exactly 104 characters. For example, a folder path plus slash of 17
            // characters gets 87 's'. The folder name is ASCII, so characters equal bytes.
            socket += QString(104 - socket.size(), QLatin1Char('s'));
        }
        QCOMPARE(reasonOf(ask(socket)), reason);
    }

    void aPathOf103BytesIsUsed()
    {
        QString socket = m_fixture->sockets.path() + QLatin1Char('/');
        socket += QString(103 - socket.size(), QLatin1Char('s'));
        QCOMPARE(socket.toUtf8().size(), 103);
        QVERIFY(m_fixture->startDaemon(socket, QStringLiteral(R"({"version":"1"})")));
        QVERIFY(ask(socket).isRunning());
    }

    // With a zero time limit nothing is read, so even a daemon that answers "{}" is reported as an
    // empty response.
    void zeroTimeLimitReadsNothing()
    {
        const QString socket = m_fixture->socketPath();
        QVERIFY(m_fixture->startDaemon(socket, QStringLiteral("{}")));
        QCOMPARE(reasonOf(ask(socket, 0)), QStringLiteral("Empty response from daemon"));
    }

    void summary_data()
    {
        QTest::addColumn<std::optional<QString>>("version");
        QTest::addColumn<std::optional<QString>>("uptime");
        QTest::addColumn<double>("latency");
        QTest::addColumn<QString>("summary");
        const auto text = [](const char *s) { return std::optional<QString>(QString::fromUtf8(s)); };
        // The version gets a "v" prefix, only the first word of the uptime is kept, the parts are
        // joined with " · ", and 12.4 ms shows as 12.
        QTest::newRow("all parts") << text("1.4.0") << text("3h 2m") << 12.4 << QStringLiteral("v1.4.0 · up 3h · 12 ms");
        // An empty version is left out, leading spaces of the uptime are dropped, and 1234.5 shows
        // as "1,234", so the half isn't rounded up.
        QTest::newRow("leading spaces") << text("") << text("  5m") << 1234.5 << QStringLiteral("up 5m · 1,234 ms");
        // With no version and a blank uptime, only the latency remains, with 2.5 shown as 2.
        QTest::newRow("spaces only") << std::optional<QString>() << text("   ") << 2.5 << QStringLiteral("2 ms");
    }
    void summary()
    {
        QFETCH(std::optional<QString>, version);
        QFETCH(std::optional<QString>, uptime);
        QFETCH(double, latency);
        QFETCH(QString, summary);
        Info info;
        info.version = version;
        info.uptime = uptime;
        QCOMPARE(Status::running(info, latency).summary(), std::optional<QString>(summary));
        // A stopped status has no summary.
        QCOMPARE(Status::stopped(QStringLiteral("x")).summary(), std::nullopt);
        // Two running statuses that differ only in latency compare unequal, so equality includes
        // the latency.
        QVERIFY(Status::running(info, latency) != Status::running(info, latency + 1));
    }
};

} // namespace DaemonStatusClientTests

using DaemonStatusClientTests::tst_DaemonStatusClient;

QTEST_GUILESS_MAIN(tst_DaemonStatusClient)
#include "tst_DaemonStatusClient.moc"
