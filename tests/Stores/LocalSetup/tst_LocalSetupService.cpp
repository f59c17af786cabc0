/*
 * Tests LocalSetupService with its tool lookup, daemon query, clocks and machine replaced by
 * lambdas and fixtures that init installs before every test. Each test drives check(),
 * pingDaemon(), refreshReport() or refreshDaemonIfStale() through the TestSupport task helpers,
 * then reads the gate, problem, report and captured log lines. The replacement daemon query counts
 * its calls and records the socket path it was given. While m_holdQueries is set, it parks on the
 * queriesReleased signal, so tests can keep queries in flight and watch calls that overlap.
 */
#include "Stores/LocalSetup/LocalSetupService.h"

#include "Core/AwaitSignal.h"
#include "LocalSetupFixture.h"
#include "LogCapture.h"
#include "ManualSetupClock.h"
#include "TaskRunner.h"

#include <QTest>

// Lets an optional problem travel through a QTest data column, as aPassedGateStaysPassed needs.
Q_DECLARE_METATYPE(std::optional<LocalSetupProblem>)

namespace LocalSetupServiceTests {

using namespace std::chrono_literals;
using Status = DaemonStatusClient::Status;
using Gate = LocalSetup::Gate;

namespace {
// A running status with a fixed version; tests compare reports against fresh calls, so two calls
// must give equal statuses.
Status running()
{
    DaemonStatusClient::Info info;
    info.version = QStringLiteral("1.4.0");
    return Status::running(info, 4);
}
// A stopped status with one fixed reason, so repeated answers carry the same text and count as the
// same failure.
Status stopped()
{
    return Status::stopped(QStringLiteral("connect() failed: No such file or directory"));
}
} // namespace

// The service's rules with its probes and the daemon replaced: the gate, the problem, the
// sharing of pings and how fresh a status must be.
class tst_LocalSetupService : public QObject
{
    Q_OBJECT

    std::unique_ptr<LocalSetupFixture> m_fixture;
    std::unique_ptr<ManualSetupClock> m_clock;
    std::unique_ptr<LocalSetupService> m_service;
    std::optional<LocalCLIInstall> m_cli;
    // What the daemon query returns; it is read only after any hold ends, so a test may change it
    // while a query waits.
    Status m_daemon;
    // Counts tool lookups, so a test can show that overlapping checks looked the tool up only
    // once.
    int m_cliLookups = 0;
    // Incremented before the hold, so QTRY_COMPARE on it can wait until a query is in flight.
    int m_queries = 0;
    // The socket path each query was given, in call order.
    QStringList m_socketPaths;
    // While true, every query loops on queriesReleased; clear it before emitting, or the woken
    // query parks again.
    bool m_holdQueries = false;

    // Runs one full check and fails the test if the task did not finish.
    void check() { QVERIFY(TestSupport::runTask(m_service->check()).finished); }

Q_SIGNALS:
    // Wakes the queries parked while m_holdQueries is set.
    void queriesReleased();

private Q_SLOTS:
    // Rebuilds everything per test, so the counters, the hold flag and the answers start fresh:
    // the tool is found and the daemon runs.
    void init()
    {
        m_fixture = std::make_unique<LocalSetupFixture>();
        m_clock = std::make_unique<ManualSetupClock>();
        m_service = std::make_unique<LocalSetupService>();
        m_cli = LocalCLIInstall{QStringLiteral("/usr/local/bin/orvella"), QStringLiteral("1.4.0")};
        m_daemon = running();
        m_cliLookups = m_queries = 0;
        m_socketPaths.clear();
        m_holdQueries = false;
        m_service->setMachine(m_fixture->machine());
        // Both of the service's clocks read m_clock, so time moves only when a test calls advance.
        m_service->setClock([this] { return m_clock->now; });
        m_service->setWallClock([this] { return m_clock->wallNow(); });
        m_service->setCliFinder([this](bool) -> QCoro::Task<std::optional<LocalCLIInstall>> {
            ++m_cliLookups;
            // A copy: g++ 12 moves a member named in co_return.
            const std::optional<LocalCLIInstall> cli = m_cli;
            co_return cli;
        });
        m_service->setDaemonQuery([this](QString socketPath, double) -> QCoro::Task<Status> {
            ++m_queries;
            m_socketPaths.append(socketPath);
            // A loop rather than a single wait: a wake-up that comes while the flag is still set
            // parks the query again.
            while (m_holdQueries)
                co_await awaitSignal(this, &tst_LocalSetupService::queriesReleased);
            const Status status = m_daemon;
            co_return status;
        });
    }
    void cleanup()
    {
        // The service goes first, since its lambdas reach into m_clock and this object.
        m_service.reset();
        m_clock.reset();
        m_fixture.reset();
    }

    void checkMovesTheGate_data()
    {
        QTest::addColumn<bool>("cli");
        QTest::addColumn<bool>("daemonRunning");
        QTest::addColumn<Gate>("gate");
        QTest::addColumn<QString>("logLine");
        // The gate passes only when the tool is found and the daemon runs; the log line states
        // both as 1 or 0.
        QTest::newRow("ready") << true << true << Gate::passed << QStringLiteral("Local setup check: cli=1 daemon=1");
        QTest::newRow("daemon stopped") << true << false << Gate::blocked << QStringLiteral("Local setup check: cli=1 daemon=0");
        QTest::newRow("no tool") << false << true << Gate::blocked << QStringLiteral("Local setup check: cli=0 daemon=1");
    }
    void checkMovesTheGate()
    {
        QFETCH(bool, cli);
        QFETCH(bool, daemonRunning);
        QFETCH(Gate, gate);
        QFETCH(QString, logLine);
        if (!cli)
            m_cli.reset();
        m_daemon = daemonRunning ? running() : stopped();
        LogCapture log;
        check();
        QCOMPARE(m_service->gate(), gate);
        QCOMPARE(log.messages(QStringLiteral("LocalSetup")), QStringList{logLine});
        QCOMPARE(m_service->report().daemon, m_daemon);
        // No settings file was written, so the report holds the default socket path.
        QCOMPARE(m_service->report().socketPath, QStringLiteral("/tmp/orvella.sock"));
        // Nothing to report while the gate is closed.
        QCOMPARE(m_service->problem(), std::nullopt);
        // The clock is never advanced here, so the stamp must equal the wall clock's current
        // reading exactly.
        QCOMPARE(m_service->daemonCheckedAt(), std::optional<QDateTime>(m_clock->wallNow()));
    }

    void aPassedGateStaysPassed_data()
    {
        QTest::addColumn<bool>("cli");
        QTest::addColumn<int>("daemon"); // 0 unknown, 1 running, 2 stopped
        QTest::addColumn<std::optional<LocalSetupProblem>>("problem");
        // After a skip the gate never closes again, and the problem follows the later check:
        // setupSkipped without the tool, daemonNotRunning with the tool but the daemon stopped,
        // and none when both are fine.
        QTest::newRow("skipped without a tool") << false << 2 << std::optional(LocalSetupProblem::setupSkipped);
        QTest::newRow("daemon stopped later") << true << 2 << std::optional(LocalSetupProblem::daemonNotRunning);
        QTest::newRow("daemon running") << true << 1 << std::optional<LocalSetupProblem>();
    }
    void aPassedGateStaysPassed()
    {
        QFETCH(bool, cli);
        QFETCH(int, daemon);
        QFETCH(std::optional<LocalSetupProblem>, problem);
        LogCapture log;
        // Skipping passes the gate at once, with no check run.
        m_service->skipForThisLaunch();
        QCOMPARE(m_service->gate(), Gate::passed);
        QVERIFY(log.messages(QStringLiteral("LocalSetup")).contains(QStringLiteral("Local setup skipped for this launch")));
        // Never asked: no problem with the daemon yet.
        QCOMPARE(m_service->problem(), std::optional(LocalSetupProblem::setupSkipped));
        if (!cli)
            m_cli.reset();
        // Any value other than 1 gives a stopped daemon; no row uses 0.
        m_daemon = daemon == 1 ? running() : stopped();
        check();
        QCOMPARE(m_service->gate(), Gate::passed);
        QCOMPARE(m_service->problem(), problem);
    }

    void overlappingChecksCollapse()
    {
        // Holding the query keeps the first check in flight, so the second check starts while
        // isChecking() is true.
        m_holdQueries = true;
        auto first = TestSupport::startTask(m_service->check());
        QTRY_COMPARE(m_queries, 1);
        QVERIFY(m_service->isChecking());
        auto second = TestSupport::startTask(m_service->check());
        // The second call returns at once instead of waiting for the first; the counts below show
        // it started neither a lookup nor a query.
        QVERIFY(second->finished);
        m_holdQueries = false;
        // The flag is cleared before the emit, so the woken loop ends.
        Q_EMIT queriesReleased();
        QTRY_VERIFY(first->finished);
        QCOMPARE(m_cliLookups, 1);
        QCOMPARE(m_queries, 1);
        QVERIFY(!m_service->isChecking());
    }

    void concurrentPingsShareOneQuery()
    {
        m_holdQueries = true;
        int reports = 0;
        // Counts report updates: two callers must cause only one.
        connect(m_service.get(), &LocalSetupService::reportChanged, this, [&] { ++reports; });
        auto first = TestSupport::startTask(m_service->pingDaemon());
        auto second = TestSupport::startTask(m_service->pingDaemon());
        QTRY_COMPARE(m_queries, 1);
        m_holdQueries = false;
        Q_EMIT queriesReleased();
        QTRY_VERIFY(first->finished && second->finished);
        QCOMPARE(m_queries, 1);
        QCOMPARE(*first->value, running());
        QCOMPARE(*second->value, running());
        // One shared query gives one report change, not one per caller.
        QCOMPARE(reports, 1);
        QCOMPARE(m_service->report().daemon, running());
    }

    void aNewerReportWinsOverAPing()
    {
        m_holdQueries = true;
        m_daemon = stopped();
        auto ping = TestSupport::startTask(m_service->pingDaemon());
        QTRY_COMPARE(m_queries, 1);
        // The report's own query comes back first, with the daemon running.
        auto refresh = TestSupport::startTask(m_service->refreshReport());
        // Both queries are now parked; each reads m_daemon only after the release, so both see the
        // running status set next.
        QTRY_COMPARE(m_queries, 2);
        m_daemon = running();
        m_holdQueries = false;
        Q_EMIT queriesReleased();
        QTRY_VERIFY(ping->finished && refresh->finished);
        QCOMPARE(m_service->report().daemon, running());
    }

    // With a 60 s limit, the first call queries because no status exists yet; at 30 s the stored
    // status is reused; at 60 s it counts as stale and a second query runs, so an age equal to the
    // limit already refreshes.
    void staleStatusIsAskedAgain()
    {
        QVERIFY(TestSupport::runTask(m_service->refreshDaemonIfStale(60)).finished);
        QCOMPARE(m_queries, 1);
        m_clock->advance(30s);
        QVERIFY(TestSupport::runTask(m_service->refreshDaemonIfStale(60)).finished);
        QCOMPARE(m_queries, 1);
        m_clock->advance(30s);
        QVERIFY(TestSupport::runTask(m_service->refreshDaemonIfStale(60)).finished);
        QCOMPARE(m_queries, 2);
    }

    void socketPathFromTheSettings_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("expected"); // "~" stands for the home
        QTest::newRow("tilde") << QByteArray("socketpath: ~/run/d.sock\n") << QStringLiteral("~/run/d.sock");
        QTest::newRow("absolute") << QByteArray("socketpath: /var/run/o.sock\n") << QStringLiteral("/var/run/o.sock");
        // An empty value falls back to the default socket path.
        QTest::newRow("empty") << QByteArray("socketpath: \"\"\n") << QStringLiteral("/tmp/orvella.sock");
    }
    void socketPathFromTheSettings()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, expected);
        QVERIFY(m_fixture->writeFile(QStringLiteral(".orvella/config.yaml"), settings));
        // Replaces "~" with the fixture's home, so the expected value is the expanded absolute
        // path.
        expected.replace(QStringLiteral("~"), m_fixture->home.path());
        check();
        QCOMPARE(m_service->report().socketPath, expected);
        QVERIFY(TestSupport::runTask(m_service->pingDaemon()).finished);
        // Both the check's query and the later ping were given the path from the settings.
        QCOMPARE(m_socketPaths, QStringList({expected, expected}));
    }

    // A poll that keeps failing logs the failure once; a new reason or a failure after the daemon
    // answered is logged again.
    void aDaemonFailureIsLoggedOncePerChange()
    {
        const Status refused = Status::stopped(QStringLiteral("connect() failed: Connection refused"));
        // Expected logs: the first stopped answer, the first refused one (a new reason), and the
        // stopped answer after running; repeats and the running answer log nothing.
        const QList<Status> answers{stopped(), stopped(), stopped(), refused, refused, running(), stopped(), stopped()};
        LogCapture log;
        for (const Status &answer : answers) {
            m_daemon = answer;
            QVERIFY(TestSupport::runTask(m_service->pingDaemon()).finished);
        }
        const QString prefix = QStringLiteral("Daemon status query failed: ");
        QCOMPARE(log.messages(QStringLiteral("DaemonStatus")),
                 QStringList({prefix + stopped().asStopped()->reason, prefix + refused.asStopped()->reason,
                              prefix + stopped().asStopped()->reason}));
    }

    // Without a machine set, the service looks up this user's when first asked, once; a machine
    // set later still replaces it.
    void machineLookedUpWhenFirstAsked()
    {
        // A fresh service, because init already set a machine on m_service.
        LocalSetupService service;
        const LocalMachine &machine = service.machine();
        QVERIFY(!machine.home.isEmpty());
        QCOMPARE(machine.home, LocalMachine::homeFolder(machine.environment));
        QCOMPARE(machine.toolFolders, LocalMachine::defaultToolFolders(machine.home));
        QCOMPARE(machine.loginShell, LocalMachine::loginShellPath(machine.environment));
        // The same address on a second call: the lookup ran once and its result was kept.
        QCOMPARE(&service.machine(), &machine);

        service.setMachine(m_fixture->machine());
        QCOMPARE(service.machine().home, m_fixture->machine().home);
    }
};

} // namespace LocalSetupServiceTests

using LocalSetupServiceTests::tst_LocalSetupService;

QTEST_GUILESS_MAIN(tst_LocalSetupService)
#include "tst_LocalSetupService.moc"
