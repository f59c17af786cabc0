/*
 * Runs the whole local set-up and the single repair actions against fake tools, a fake daemon, a
 * service double and hostile HTTP servers. Each test gets a fresh fixture home, a manual clock and
 * a service built by makeService, and cleanup tears them down in a fixed order. The tests drive
 * the service through startSetup or runAction, wait until it stops installing, and then read its
 * step states, its log, the fake tool's call file and the requests the doubles saw. The tests
 * check which steps run or are skipped, that the token never appears in logs, that a bad or
 * redirected installer is never run, how cancelling and the 400-line log cap behave, and that
 * nothing is written outside the temporary home.
 */
#include "Stores/LocalSetup/LocalSetupService.h"

#include "Core/Cancellation.h"
#include "HostileServer.h"
#include "LocalSetupFixture.h"
#include "LogCapture.h"
#include "ManualSetupClock.h"
#include "ServiceDouble.h"
#include "Services/NetworkService.h"
#include "TaskRunner.h"

#include <QJsonObject>
#include <QTest>

#include <QDirIterator>
#include <QScopeGuard>

#include <csignal>
#include <cerrno>

#include <pwd.h>
#include <unistd.h>

namespace LocalSetupRunTests {

using namespace std::chrono_literals;
using Kind = LocalSetup::StepState::Kind;
using LocalSetup::StepID;
using FailureKind = LocalSetupFailure::Kind;

// The full set-up and the repair actions end to end: the real runner and daemon client against
// fake-orvella, fake-daemon and the service double (installer and token), in a temporary home.
class tst_LocalSetupRun : public QObject
{
    Q_OBJECT

    std::unique_ptr<LocalSetupFixture> m_fixture;
    // All of the service's time goes through this clock: tests advance it by hand to cross the
    // pause before the gate opens.
    std::unique_ptr<ManualSetupClock> m_clock;
    std::unique_ptr<ServiceDouble> m_double;
    std::unique_ptr<NetworkService> m_network;
    std::unique_ptr<LocalSetupService> m_service;

    // Without the fixture's machine the service takes this process's, as the application does.
    void makeService(bool fixtureMachine = true)
    {
        m_service = std::make_unique<LocalSetupService>();
        if (fixtureMachine)
            m_service->setMachine(m_fixture->machine());
        // The monotonic clock, the wall clock and the sleeper all point at m_clock, so no wait in
        // the service depends on real time; the stop token lets a cancel wake a sleep that is
        // under way.
        m_service->setClock([this] { return m_clock->now; });
        m_service->setWallClock([this] { return m_clock->wallNow(); });
        m_service->setSleeper([this](std::chrono::milliseconds d, std::stop_token stop) { return m_clock->sleep(d, stop); });
        // Installer downloads and token requests go to the double unless a test sets another base
        // URL afterwards.
        m_service->setWebBaseUrl(m_double->baseUrl());
        m_service->setComputerName(QStringLiteral("Studio"));
    }
    // The step kinds in the service's order. In the tests below the first is the installer step
    // and the last is the daemon step.
    QList<Kind> stepKinds() const
    {
        QList<Kind> kinds;
        for (const auto &step : m_service->steps())
            kinds.append(step.state.kind);
        return kinds;
    }
    // Returns nullopt both when no step has this id and when the step has no failure; callers that
    // dereference expect the step to have failed.
    std::optional<LocalSetupFailure> failureOf(StepID id) const
    {
        for (const auto &step : m_service->steps())
            if (step.id == id)
                return step.state.failure;
        return std::nullopt;
    }
    // What the set-up would write in a home other than the temporary one: the process's HOME
    // and the user database's home, and the default daemon socket.
    QStringList pathsOutsideTheTemporaryHome() const
    {
        QStringList homes{qEnvironmentVariable("HOME")};
        // The user database's home can differ from HOME. Duplicates are removed so that one home
        // is not snapshotted twice.
        if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_dir)
            homes.append(QString::fromLocal8Bit(entry->pw_dir));
        homes.removeDuplicates();
        // The default socket path is watched too, since a set-up with no socket setting could
        // create it.
        QStringList paths{QString::fromLatin1(LocalSetup::defaultSocketPath)};
        for (const QString &home : std::as_const(homes))
            for (const char *name : {".orvella", ".claude", ".codex", ".orvella-fake-calls", ".orvella-fake-daemon.pid"})
                paths.append(home + QLatin1Char('/') + QLatin1String(name));
        return paths;
    }
    // Every file and folder under `paths` with its size and modification time.
    static QStringList snapshot(const QStringList &paths)
    {
        QStringList entries;
        for (const QString &path : paths) {
            const QFileInfo info(path);
            // A dangling symlink reports exists() as false but is still recorded, so that creating
            // one is noticed.
            if (!info.exists() && !info.isSymLink())
                continue;
            // Size plus modification time to the millisecond: rewriting a file in place still
            // changes its entry.
            entries.append(path + QLatin1Char(' ') + QString::number(info.size()) + QLatin1Char(' ')
                           + info.lastModified().toString(Qt::ISODateWithMs));
            // Hidden and System are needed so that dot-files and sockets are listed as well.
            QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QFileInfo child(it.next());
                entries.append(child.filePath() + QLatin1Char(' ') + QString::number(child.size()) + QLatin1Char(' ')
                               + child.lastModified().toString(Qt::ISODateWithMs));
            }
        }
        return entries;
    }
    QStringList toolCalls() const
    {
        // The fake tool records each run's arguments as one line in this file. Empty lines are
        // dropped, so a run with no calls gives an empty list.
        return QString::fromUtf8(m_fixture->readFile(QStringLiteral(".orvella-fake-calls"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    void writeSocketSetting() const
    {
        // Points the tool's daemon at the fixture's socket, so that no test reaches the default
        // socket. aPrivateHomeKeepsTheSetUpInside removes this file.
        QVERIFY(m_fixture->writeFile(QStringLiteral(".orvella/config.local.yaml"),
                                     "socketpath: " + m_fixture->socketPath().toUtf8() + "\n"));
    }
    void waitUntilSettled()
    {
        // Settled means either finished or no longer installing, which covers both success and
        // failure.
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->isInstalling() || m_service->didFinish(), 20000);
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<LocalSetupFixture>();
        // Host the fake tool uses when it builds its approval link;
        // browserApprovalPublishesTheLink expects it in the handshake URL.
        m_fixture->environment.insert(QStringLiteral("FAKE_ORVELLA_WEB_HOST"), QStringLiteral("127.0.0.1"));
        m_clock = std::make_unique<ManualSetupClock>();
        // The daemon's polls run on; the pause before the gate opens waits for the test.
        m_clock->autoAdvanceUpTo = LocalSetupService::daemonRetryPause;
        m_double = std::make_unique<ServiceDouble>();
        QVERIFY(m_double->listen(0));
        // Canned reply to the token mutation. Its token string is what fullSetUpFromNothing later
        // looks for in the tool calls and checks is absent from every log.
        m_double->setOperationResponse(QStringLiteral("CreateOpenToken"),
                                       QJsonObject{{"data", QJsonObject{{"createOpenToken", QJsonObject{
                                           {"__typename", "OpenToken"}, {"id", 9}, {"name", "Orvella for Linux · Studio"},
                                           {"token", "secret-cli-token"}, {"description", ""}, {"expireAt", QJsonValue()},
                                           {"countries", QJsonArray()}, {"lastUsedCliVersion", ""}, {"lastUsedAt", 0},
                                           {"createdAt", 0}}}}}});
        // The network client sends a fixed token to the double; the set-up uses it to ask for the
        // tool's own token.
        m_network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                     m_double->baseUrl());
        writeSocketSetting();
    }
    void cleanup()
    {
        // The service goes first so that its stop is posted while the clock and doubles still
        // exist; the drain then runs those last steps.
        m_service.reset();
        // The stopped set-up's last steps run before the clock goes.
        TestSupport::drainPostedEvents();
        // Daemons are stopped while their home and sockets still exist; the fixture, which owns
        // them, is reset last.
        m_fixture->stopDaemons();
        m_network.reset();
        m_double.reset();
        m_clock.reset();
        m_fixture.reset();
    }

    void fullSetUpFromNothing()
    {
        makeService();
        LogCapture capture;
        // With true, the tool's token comes from the service double; the tests that pass false
        // wait for a browser approval instead.
        m_service->startSetup(*m_network, true);
        QVERIFY(m_service->isInstalling());
        QTRY_VERIFY_WITH_TIMEOUT(m_service->didFinish() || !m_service->isInstalling(), 20000);
        QVERIFY2(m_service->didFinish(), qPrintable(m_service->log().join(QLatin1Char('\n'))));
        // All four steps completed, with none skipped, because the fixture home started empty.
        QCOMPARE(stepKinds(), QList<Kind>({Kind::done, Kind::done, Kind::done, Kind::done}));
        QCOMPARE(m_service->gate(), LocalSetup::Gate::checking);
        // The finished state stays 1.6 s before the gate opens.
        QTRY_COMPARE(m_clock->sleeping, 1);
        // The service is asleep in its one pause: 1599 ms leaves 1 ms to go, and only the next 1
        // ms reaches 1.6 s and opens the gate.
        m_clock->advance(1599ms);
        QCOMPARE(m_service->gate(), LocalSetup::Gate::checking);
        m_clock->advance(1ms);
        QTRY_COMPARE(m_service->gate(), LocalSetup::Gate::passed);
        QVERIFY(!m_service->isInstalling());

        const QString url = m_double->baseUrl().toString() + QStringLiteral("/i");
        // Commands are logged with a "$ " prefix. The token argument is masked, so the list can be
        // compared exactly.
        const QStringList commands = m_service->log().filter(QRegularExpression(QStringLiteral("^\\$ ")));
        QCOMPARE(commands, QStringList({QStringLiteral("$ curl -fsSL ") + url + QStringLiteral(" | bash"),
                                        QStringLiteral("$ orvella auth --token ••••••"), QStringLiteral("$ orvella cc install"),
                                        QStringLiteral("$ orvella codex install"), QStringLiteral("$ orvella daemon reinstall")}));
        QVERIFY(m_service->log().contains(QStringLiteral("Installed orvella into ") + m_fixture->home.path() + QStringLiteral("/.orvella/bin")));
        // The token reached the tool, and nothing else.
        QVERIFY(toolCalls().contains(QStringLiteral("auth --token secret-cli-token")));
        QVERIFY(!m_service->log().join(QLatin1Char('\n')).contains(QStringLiteral("secret-cli-token")));
        for (const auto &entry : capture.entries())
            QVERIFY(!entry.message.contains(QStringLiteral("secret-cli-token")));
        const auto tokenRequests = m_double->requests(QStringLiteral("CreateOpenToken"));
        // Exactly one token is created per set-up; a retry would show up as a second request.
        QCOMPARE(tokenRequests.size(), 1);
        QCOMPARE(tokenRequests.first().json().value(QStringLiteral("variables")).toObject(),
                 (QJsonObject{{"args", QJsonObject{{"name", "Orvella for Linux · Studio"},
                                                   {"description", "Created by the Orvella Linux app during setup"}}}}));
        // The report is read from the running daemon, which the last step restarted.
        QVERIFY(m_service->report().daemon.isRunning());
        QVERIFY(capture.messages(QStringLiteral("LocalSetup")).contains(QStringLiteral("Local setup finished")));
    }

    // The set-up as the application runs it, with the machine taken from this process: HOME names
    // a temporary folder and no socket is configured. The installed tool and the daemon it starts
    // must agree on the socket, and nothing may land in the user's own home or on the default socket.
    void aPrivateHomeKeepsTheSetUpInside()
    {
        // A tool already installed in a default folder outside the temporary home would change
        // what the set-up does, so the test cannot run here.
        for (const QString &folder : LocalMachine::defaultToolFolders(m_fixture->home.path()))
            if (!folder.startsWith(m_fixture->home.path()) && QFile::exists(folder + QStringLiteral("/orvella")))
                QSKIP("an orvella tool is installed on this machine");
        // Without the socket setting the installed tool chooses the socket itself, which is the
        // case under test.
        QVERIFY(QFile::remove(m_fixture->path(QStringLiteral(".orvella/config.local.yaml"))));
        const QStringList outside = pathsOutsideTheTemporaryHome();
        // Taken before HOME changes, so that the later snapshot compares against the machine's
        // untouched state.
        const QStringList before = snapshot(outside);
        const QByteArray savedHome = qgetenv("HOME");
        qputenv("HOME", m_fixture->home.path().toLocal8Bit());
        // The guard puts HOME back even when a QVERIFY or QCOMPARE below returns early.
        const auto restoreHome = qScopeGuard([&] { qputenv("HOME", savedHome); });

        makeService(false);
        // The machine built from this process already reflects the changed HOME.
        QCOMPARE(m_service->machine().home, m_fixture->home.path());
        m_service->startSetup(*m_network, true);
        QTRY_VERIFY_WITH_TIMEOUT(m_service->didFinish() || !m_service->isInstalling(), 20000);
        QVERIFY2(m_service->didFinish(), qPrintable(m_service->log().join(QLatin1Char('\n'))));
        QCOMPARE(stepKinds(), QList<Kind>({Kind::done, Kind::done, Kind::done, Kind::done}));
        const QString socket = m_fixture->path(QStringLiteral(".orvella/orvella.sock"));
        // The report is read again once the set-up has finished.
        QTRY_COMPARE(m_service->report().socketPath, socket);
        QTRY_VERIFY(m_service->report().daemon.isRunning());
        // The tool wrote the socket it chose into its config, quoted; the daemon must use the same
        // path.
        QVERIFY(m_fixture->readFile(QStringLiteral(".orvella/config.yaml")).contains("socketpath: \"" + socket.toUtf8() + '"'));
        QVERIFY(QFile::exists(m_fixture->path(QStringLiteral(".claude/settings.json"))));
        // An equal snapshot means no file or folder outside the temporary home was created,
        // resized or rewritten.
        QCOMPARE(snapshot(outside), before);
    }

    void aReadyMachineOnlyRestartsTheDaemon()
    {
        // A ready machine has the tool installed, a token in its config and a daemon on the
        // configured socket.
        m_fixture->installFakeTool();
        QVERIFY(m_fixture->writeFile(QStringLiteral(".orvella/config.yaml"), "token: existing\n"));
        QVERIFY(m_fixture->startDaemon(m_fixture->socketPath(), QStringLiteral("{}")));
        makeService();
        m_service->startSetup(*m_network, true);
        QTRY_VERIFY_WITH_TIMEOUT(m_service->didFinish() || !m_service->isInstalling(), 20000);
        QCOMPARE(stepKinds(), QList<Kind>({Kind::skipped, Kind::skipped, Kind::skipped, Kind::done}));
        // The lookahead drops the "--version" probes, which leaves the daemon restart as the only
        // real command.
        QCOMPARE(toolCalls().filter(QRegularExpression(QStringLiteral("^(?!--version)"))), QStringList{QStringLiteral("daemon reinstall")});
        // An existing token means the double is never asked for a new one.
        QVERIFY(m_double->requests(QStringLiteral("CreateOpenToken")).isEmpty());
    }

    void browserApprovalPublishesTheLink()
    {
        m_fixture->installFakeTool();
        makeService();
        m_service->startSetup(*m_network, false);
        // The link appears while the tool's auth run waits for approval.
        QTRY_VERIFY_WITH_TIMEOUT(m_service->handshakeURL().has_value(), 10000);
        QCOMPARE(*m_service->handshakeURL(), QUrl(QStringLiteral("https://127.0.0.1/cli/integration?code=X")));
        // The tool was present, so the installer step is skipped; auth is running and the later
        // steps wait.
        QCOMPARE(stepKinds(), QList<Kind>({Kind::skipped, Kind::running, Kind::pending, Kind::pending}));
        QVERIFY(m_service->log().contains(QStringLiteral("$ orvella auth")));
        // The fake tool is waiting for this file; once it exists, auth completes and the set-up
        // continues.
        QVERIFY(m_fixture->writeFile(QStringLiteral(".orvella-fake-approve"), "yes"));
        QTRY_VERIFY_WITH_TIMEOUT(m_service->didFinish() || !m_service->isInstalling(), 20000);
        QVERIFY(m_service->didFinish());
        QVERIFY(!m_service->handshakeURL());
        // Connected just now: the agents' integrations are installed although the tool was there.
        QVERIFY(toolCalls().contains(QStringLiteral("cc install")));
    }

    void cancelDuringAuthEndsTheGroup()
    {
        m_fixture->installFakeTool();
        // The fake tool ignores SIGTERM during auth, so cancelling must escalate to a kill.
        m_fixture->environment.insert(QStringLiteral("FAKE_ORVELLA_IGNORE_TERM"), QStringLiteral("auth"));
        makeService();
        m_service->startSetup(*m_network, false);
        QTRY_VERIFY_WITH_TIMEOUT(m_service->handshakeURL().has_value(), 10000);
        // The tool ignores SIGTERM and waits for an approval that never comes: only the kill
        // that follows ends it.
        m_service->cancelInstall();
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->isInstalling(), 5000);
        // A cancel ends on a final "Cancelled." line, clears the steps and the link, leaves the
        // gate checking and is not recorded as an action failure.
        QCOMPARE(m_service->log().last(), QStringLiteral("Cancelled."));
        QVERIFY(m_service->steps().empty());
        QVERIFY(!m_service->handshakeURL());
        QCOMPARE(m_service->gate(), LocalSetup::Gate::checking);
        QVERIFY(!m_service->actionFailure());
        // No process of the tool is left: the fake tool's loop would keep writing nothing, so
        // look for any process still running the script.
        QTRY_VERIFY_WITH_TIMEOUT(QProcess::execute(QStringLiteral("pgrep"), {QStringLiteral("-f"), m_fixture->home.path() + QStringLiteral("/.orvella/bin/orvella auth")}) == 1, 3000);
    }

    void aSilentDaemonFailsTheStep()
    {
        m_fixture->installFakeTool();
        QVERIFY(m_fixture->writeFile(QStringLiteral(".orvella/config.yaml"), "token: existing\n"));
        // The fake daemon starts but never answers, so the daemon step must time out through its
        // polls.
        m_fixture->environment.insert(QStringLiteral("FAKE_DAEMON_SILENT"), QStringLiteral("1"));
        makeService();
        m_service->startSetup(*m_network, true);
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->isInstalling(), 20000);
        QCOMPARE(failureOf(StepID::daemon), std::optional(LocalSetupFailure(FailureKind::daemonNotResponding)));
        // A failed daemon step means the set-up never counts as finished, and the gate stays
        // closed.
        QVERIFY(!m_service->didFinish());
        QCOMPARE(m_service->gate(), LocalSetup::Gate::checking);
    }

    void aBadInstallerRunsNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("truncated");
        QTest::addColumn<QString>("message");
        // Each row makes the double answer the installer path with an HTML error body; only the
        // status and the truncation vary.
        QTest::newRow("404") << 404 << false << QStringLiteral("Something went wrong: The installer couldn't be downloaded (HTTP 404).");
        QTest::newRow("500") << 500 << false << QStringLiteral("Something went wrong: The installer couldn't be downloaded (HTTP 500).");
        // Half a script: its last line, the one that does the work, never arrives.
        QTest::newRow("truncated") << 0 << true << QStringLiteral("The installer stopped with exit code 2.");
    }
    void aBadInstallerRunsNothing()
    {
        QFETCH(int, status);
        QFETCH(bool, truncated);
        QFETCH(QString, message);
        ServiceDouble::Failure failure;
        failure.status = status;
        failure.body = "<html>error</html>";
        failure.contentType = "text/html";
        failure.truncated = truncated;
        // "/i" is the installer path the set-up downloads from, as the command log in
        // fullSetUpFromNothing shows.
        m_double->setFailure(QStringLiteral("/i"), failure);
        makeService();
        m_service->startSetup(*m_network, true);
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->isInstalling(), 20000);
        const auto cliFailure = failureOf(StepID::cli);
        QVERIFY(cliFailure);
        QCOMPARE(cliFailure->message(), message);
        // The installer failed, so the later steps never leave pending.
        QCOMPARE(stepKinds(), QList<Kind>({Kind::failed, Kind::pending, Kind::pending, Kind::pending}));
        QVERIFY(!QFile::exists(m_fixture->path(QStringLiteral(".orvella/bin/orvella"))));
        // No tool call means the auth, tracking and daemon commands were never attempted.
        QVERIFY(toolCalls().isEmpty());
    }

    // Only an installer that arrived whole runs: bash once ran half a document that had no
    // Content-Length, and the first chunk of one whose next chunk size Qt could not read. Only a
    // body as long as its Content-Length runs; every other download ends within its bounds with
    // nothing run.
    void onlyAWholeInstallerRuns_data()
    {
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<QString>("message");
        const QString incomplete = QStringLiteral("Something went wrong: The installer download was incomplete.");
        // An empty message marks the one row that must succeed and run the script.
        QTest::newRow("length that matches") << "whole" << QString();
        QTest::newRow("chunked, last chunk sent") << "chunked" << incomplete;
        QTest::newRow("chunked, a later chunk size zz") << "chunked zz" << incomplete;
        QTest::newRow("chunked, a later chunk size -5") << "chunked -5" << incomplete;
        QTest::newRow("chunked, first chunk size zz") << "chunked zz first" << incomplete;
        QTest::newRow("empty") << "empty" << incomplete;
        QTest::newRow("length announced, body cut short") << "cut with length" << incomplete;
        QTest::newRow("no length, connection closed") << "cut without length" << incomplete;
        QTest::newRow("chunked, last chunk never sent") << "chunked cut" << incomplete;
        // Qt would end the body at the first length and the installer run its first half.
        QTest::newRow("two lengths, half first") << "two lengths, half first" << incomplete;
        QTest::newRow("two lengths, whole first") << "two lengths, whole first" << incomplete;
        QTest::newRow("endless body")
            << "endless" << QStringLiteral("Something went wrong: The installer is larger than an installer can be.");
        QTest::newRow("drip") << "drip" << QStringLiteral("This step took too long and was stopped.");
    }
    void onlyAWholeInstallerRuns()
    {
        QFETCH(QString, behaviour);
        QFETCH(QString, message);
        // Its first half alone still runs a command.
        const QByteArray script = "touch \"$HOME/ran\"\n# and then the rest of the installer\n";
        HostileServer server;
        QVERIFY(server.listen());
        // The hostile server answers the download in the way the row names, with this script as
        // its body.
        QVERIFY(server.serveFile(behaviour, script));
        makeService();
        // The trailing slash is stripped so that the installer path can be appended to the base
        // URL.
        m_service->setWebBaseUrl(server.url(QStringLiteral("/")).adjusted(QUrl::StripTrailingSlash));
        // These limits include 1024 × 1024 = 1,048,576, so the endless and dripping rows end well
        // inside the 20 s wait below.
        m_service->setInstallerLimits({10s, 1s, 1024 * 1024});
        m_service->startSetup(*m_network, true);
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->isInstalling(), 20000);
        const auto cliFailure = failureOf(StepID::cli);
        if (message.isEmpty()) {
            // The "ran" file can only come from the script's first line, so it proves the
            // installer ran.
            QVERIFY(QFile::exists(m_fixture->path(QStringLiteral("ran"))));
            return;
        }
        QVERIFY(cliFailure);
        QCOMPARE(cliFailure->message(), message);
        // A failed download must not have run even the script's first line.
        QVERIFY(!QFile::exists(m_fixture->path(QStringLiteral("ran"))));
    }

    void anInstallerIsFetchedFromTheServiceOnly()
    {
        HostileServer elsewhere;
        QVERIFY(elsewhere.listen());
        // The second server serves a script that would leave a marker file; the first only
        // redirects to it.
        elsewhere.answer(200, "#!/bin/bash\ntouch \"$HOME/pwned\"\n");
        HostileServer redirecting;
        QVERIFY(redirecting.listen());
        redirecting.redirect(302, elsewhere.url(QStringLiteral("/i")));
        makeService();
        m_service->setWebBaseUrl(redirecting.url(QStringLiteral("/")).adjusted(QUrl::StripTrailingSlash));
        m_service->startSetup(*m_network, true);
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->isInstalling(), 20000);
        // A redirect away from the service fails the installer step as unexpected.
        QCOMPARE(failureOf(StepID::cli)->kind(), FailureKind::unexpected);
        // The redirect was never followed: the second server saw no request at all.
        QVERIFY(elsewhere.requests().empty());
        QVERIFY(!QFile::exists(m_fixture->path(QStringLiteral("pwned"))));
    }

    void repairActions()
    {
        m_fixture->installFakeTool();
        // Tracking for Codex, with its installer failing: the failure is the action's.
        m_fixture->environment.insert(QStringLiteral("FAKE_ORVELLA_FAIL"), QStringLiteral("codex"));
        makeService();
        m_service->runAction(LocalSetup::Action::installTracking(AgentBrand::codex));
        // The action is running as soon as runAction returns.
        QVERIFY(m_service->runningAction());
        // Nothing else starts meanwhile.
        m_service->startSetup(*m_network, true);
        // While the action runs, startSetup is ignored rather than queued.
        QVERIFY(!m_service->isInstalling());
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->runningAction(), 10000);
        QCOMPARE(m_service->actionFailure(),
                 std::optional(LocalSetup::ActionFailure{LocalSetup::Action::installTracking(AgentBrand::codex),
                                                         LocalSetupFailure(FailureKind::trackingNotInstalled)}));
        // The log holds only the action's own lines: its command and the tool's failure line.
        QCOMPARE(m_service->log(), QStringList({QStringLiteral("$ orvella codex install"), QStringLiteral("orvella codex: failed")}));
        // The report refresh that ends the action sets this time.
        QTRY_VERIFY_WITH_TIMEOUT(m_service->daemonCheckedAt(), 10000);
        const QDateTime firstCheck = *m_service->daemonCheckedAt();
        // Moving the clock on one second lets the next check be told apart from the first.
        m_clock->advance(std::chrono::seconds(1));

        m_service->runAction(LocalSetup::Action::installTracking(AgentBrand::claude));
        // Starting a new action clears the previous one's failure right away.
        QVERIFY(!m_service->actionFailure());
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->runningAction(), 10000);
        QVERIFY(!m_service->actionFailure());
        // Actions run without creating set-up steps.
        QVERIFY(m_service->steps().empty());
        // Each action ends by refreshing the report, which runs the tool: that run ends with the
        // test rather than outliving it.
        QTRY_VERIFY_WITH_TIMEOUT(*m_service->daemonCheckedAt() > firstCheck, 10000);
    }

    void theLogKeepsTheLast400Lines()
    {
        // The fake tool prints the numbers 1 to 450, one per line, whatever arguments it is given.
        QVERIFY(m_fixture->writeFile(QStringLiteral(".orvella/bin/orvella"), "#!/bin/bash\nseq 1 450\n",
                                     QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        makeService();
        m_service->runAction(LocalSetup::Action::installTracking(AgentBrand::claude));
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->runningAction(), 10000);
        // Lines beyond 400 push out the oldest ones.
        QCOMPARE(m_service->log().size(), 400);
        // The command line and 450 lines of output: the oldest 51 are gone.
        QCOMPARE(m_service->log().first(), QStringLiteral("51"));
        QCOMPARE(m_service->log().last(), QStringLiteral("450"));
        // The action's closing report refresh is waited for here too, so that its tool run does
        // not outlive the test.
        QTRY_VERIFY_WITH_TIMEOUT(m_service->daemonCheckedAt(), 10000);
    }
};

} // namespace LocalSetupRunTests

using LocalSetupRunTests::tst_LocalSetupRun;

QTEST_GUILESS_MAIN(tst_LocalSetupRun)
#include "tst_LocalSetupRun.moc"
