/*
 * Tests ShellCommandRunner by running real bash scripts on the fixture's machine through runBash,
 * which records the outcome, every output line and the wall time taken. The tests cover the
 * child's PATH and environment, exit codes and signal numbers, progress lines, the time limit with
 * SIGTERM then SIGKILL, and cancellation through a stop token before and during a run. A missing
 * executable that cannot start is covered as well. Failures arrive as errors in the outcome: a
 * RunnerFailure with a kind, or a CancellationError.
 */
#include "Stores/LocalSetup/ShellCommandRunner.h"

#include "Core/Cancellation.h"
#include "LocalSetupFixture.h"
#include "TaskRunner.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cerrno>

namespace ShellCommandRunnerTests {

using namespace std::chrono_literals;
using TestSupport::errorAs;

namespace {

// What one run leaves: the task outcome, each line the callback got, and the milliseconds from
// start to outcome.
struct Run
{
    TestSupport::Outcome<int> outcome;
    QList<OutputLine> lines;
    qint64 elapsedMs = 0;
};

// Runs the script under bash -c to completion, with a 10 s limit and no stop request unless the
// caller gives them.
Run runBash(const LocalMachine &machine, const QString &script, std::chrono::milliseconds timeout = 10s,
            std::stop_token stop = {})
{
    Run run;
    QElapsedTimer clock;
    clock.start();
    run.outcome = TestSupport::runTask(ShellCommandRunner::run(
        QStringLiteral("/bin/bash"), {QStringLiteral("-c"), script}, timeout,
        [&run](const OutputLine &line) { run.lines.append(line); }, machine, stop));
    run.elapsedMs = clock.elapsed();
    return run;
}

QStringList texts(const QList<OutputLine> &lines)
{
    QStringList result;
    for (const OutputLine &line : lines)
        result.append(line.text);
    return result;
}

// The time limit of the runs a limit stops. It leaves a loaded machine time to start bash and
// run the script's first commands: a SIGTERM before them would find no trap set and no line
// written.
constexpr int kLimitMs = 1000;

// kill with signal 0 and a negative pid probes the whole process group without signalling it;
// ESRCH means no process is left in it.
bool groupIsGone(pid_t group)
{
    return ::kill(-group, 0) != 0 && errno == ESRCH;
}

} // namespace

class tst_ShellCommandRunner : public QObject
{
    Q_OBJECT

    std::unique_ptr<LocalSetupFixture> m_fixture;

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<LocalSetupFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void pathPutsTheExecutablesFolderFirst_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<int>("entries");
        // /bin is already in the list, so it moves to the front and PATH keeps 8 entries; a folder
        // outside the list is added, giving 9.
        QTest::newRow("a folder of the list") << QStringLiteral("/bin/bash") << 8;
        QTest::newRow("a folder outside it") << QStringLiteral("/opt/tools/orvella") << 9;
    }
    void pathPutsTheExecutablesFolderFirst()
    {
        QFETCH(QString, executable);
        QFETCH(int, entries);
        const LocalMachine machine = m_fixture->machine();
        const QStringList path =
            ShellCommandRunner::childEnvironment(executable, machine).value(QStringLiteral("PATH")).split(QLatin1Char(':'));
        const QString folder = executable.section(QLatin1Char('/'), 0, -2);
        QCOMPARE(path.size(), entries);
        QCOMPARE(path.first(), folder);
        QCOMPARE(path.count(folder), 1);
        if (executable == QLatin1String("/bin/bash"))
            QCOMPARE(path.at(4), machine.home + QStringLiteral("/.orvella/bin"));
    }

    void childSeesItsEnvironmentAndHome_data()
    {
        QTest::addColumn<QString>("inheritedLang");
        QTest::addColumn<QString>("expectedLang");
        QTest::newRow("LANG inherited") << QStringLiteral("C") << QStringLiteral("C");
        QTest::newRow("no LANG") << QString() << QStringLiteral("en_US.UTF-8");
    }
    void childSeesItsEnvironmentAndHome()
    {
        QFETCH(QString, inheritedLang);
        QFETCH(QString, expectedLang);
        // LANG is removed first, so the child can only inherit the row's value.
        m_fixture->environment.remove(QStringLiteral("LANG"));
        if (!inheritedLang.isEmpty())
            m_fixture->environment.insert(QStringLiteral("LANG"), inheritedLang);
        m_fixture->environment.insert(QStringLiteral("TERM"), QStringLiteral("xterm-256color"));
        m_fixture->environment.insert(QStringLiteral("KEPT"), QStringLiteral("yes"));
        const LocalMachine machine = m_fixture->machine();
        const Run run = runBash(machine, QStringLiteral("pwd; echo \"$HOME|$SHELL|$TERM|$NO_COLOR|$HOMEBREW_NO_ENV_HINTS|$LANG|$KEPT\"; "
                                                        "read -t 1 line; echo \"stdin=$?\""));
        QVERIFY(run.outcome.finished);
        QCOMPARE(*run.outcome.value, 0);
        // The child starts in the home, gets HOME and SHELL from the machine, and TERM is dumb
        // despite the inherited value. NO_COLOR and the hint variable are 1, LANG falls back to
        // en_US.UTF-8 only when none is inherited, and other variables pass through.
        QCOMPARE(texts(run.lines), QStringList({machine.home,
                                                machine.home + QLatin1Char('|') + machine.loginShell + QStringLiteral("|dumb|1|1|")
                                                    + expectedLang + QStringLiteral("|yes"),
                                                // The null device: end of input at once, not a wait.
                                                QStringLiteral("stdin=1")}));
    }

    void deliversOutputAndStatus_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("status");
        // stderr lines reach the same callback as stdout lines.
        QTest::newRow("exit code") << QStringLiteral("echo one; echo two >&2; exit 7")
                                   << QStringList{QStringLiteral("one"), QStringLiteral("two")} << 7;
        QTest::newRow("no final line feed") << QStringLiteral("printf 'a\\nlast'") << QStringList{QStringLiteral("a"), QStringLiteral("last")} << 0;
        QTest::newRow("progress") << QStringLiteral("printf '10%%\\r20%%\\rdone\\n'")
                                  << QStringList{QStringLiteral("10%"), QStringLiteral("20%"), QStringLiteral("done")} << 0;
        // A death by signal gives the signal's number.
        QTest::newRow("killed by a signal") << QStringLiteral("echo bye; kill -USR1 $$") << QStringList{QStringLiteral("bye")} << int(SIGUSR1);
    }
    void deliversOutputAndStatus()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, lines);
        QFETCH(int, status);
        const Run run = runBash(m_fixture->machine(), script);
        QVERIFY(run.outcome.finished);
        QVERIFY(!run.outcome.error);
        QCOMPARE(*run.outcome.value, status);
        QCOMPARE(texts(run.lines), lines);
    }

    void progressLinesReplace()
    {
        const Run run = runBash(m_fixture->machine(), QStringLiteral("printf '1\\r2\\n'"));
        // The second line follows a carriage return, so it is flagged as replacing.
        QCOMPARE(run.lines, (QList<OutputLine>{{QStringLiteral("1"), false}, {QStringLiteral("2"), true}}));
    }

    // Neither child would end by itself: the first ends on the SIGTERM at the limit (its trap
    // leaves a mark), the second ignores it and ends on the SIGKILL a second later.
    void timeLimitStopsTheChild_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("minMs");
        QTest::addColumn<bool>("endsOnTerm");
        // The 50 ms below the limit allows for timer slack.
        QTest::newRow("stops on SIGTERM") << QStringLiteral("trap 'touch \"$MARK\"; exit 143' TERM; echo started; sleep 30 & wait")
                                          << kLimitMs - 50 << true;
        // With SIGTERM ignored, the child runs until the SIGKILL about a second after the limit,
        // hence at least limit + 950 ms.
        QTest::newRow("ignores SIGTERM") << QStringLiteral("trap '' TERM; echo started; while :; do sleep 0.05; done")
                                         << kLimitMs + 950 << false;
    }
    void timeLimitStopsTheChild()
    {
        QFETCH(QString, script);
        QFETCH(int, minMs);
        QFETCH(bool, endsOnTerm);
        QTemporaryDir marks;
        QVERIFY(marks.isValid());
        const QString mark = marks.filePath(QStringLiteral("terminated"));
        // MARK is set inside the script, so the trap knows which file to touch.
        const Run run = runBash(m_fixture->machine(), QStringLiteral("MARK='%1'; %2").arg(mark, script),
                                std::chrono::milliseconds(kLimitMs));
        QVERIFY(run.outcome.finished);
        const RunnerFailure *failure = errorAs<RunnerFailure>(run.outcome.error);
        QVERIFY(failure);
        // Both endings report timedOut, even the one whose trap exited by itself.
        QCOMPARE(failure->kind(), RunnerFailure::Kind::timedOut);
        QCOMPARE(texts(run.lines), QStringList{QStringLiteral("started")});
        QVERIFY2(run.elapsedMs >= minMs, qPrintable(QString::number(run.elapsedMs)));
        // The mark exists only if the trap ran, which tells an ending on TERM from one on KILL.
        QCOMPARE(QFile::exists(mark), endsOnTerm);
    }

    void cancellationEndsTheWholeGroup()
    {
        std::stop_source stop;
        QList<OutputLine> lines;
        // The child starts a descendant that ignores SIGTERM, as an installer's pipeline might.
        auto outcome = TestSupport::startTask(ShellCommandRunner::run(
            QStringLiteral("/bin/bash"),
            {QStringLiteral("-c"), QStringLiteral("(trap '' TERM; while :; do sleep 0.05; done) & echo $$; wait")}, 30s,
            [&](const OutputLine &line) {
                lines.append(line);
                // The first line is the shell's pid; asking for a stop here cancels the run while
                // the descendant is still looping.
                stop.request_stop();
            },
            m_fixture->machine(), stop.get_token()));
        QTRY_VERIFY(outcome->finished);
        QVERIFY(errorAs<CancellationError>(outcome->error));
        QCOMPARE(lines.size(), 1);
        // bash prints $$, its own pid, which is read here as the group id that groupIsGone probes.
        const pid_t group = pid_t(lines.first().text.toInt());
        QVERIFY(group > 1);
        // The descendant ignores SIGTERM, so the group empties only once it is killed; up to 5 s
        // is allowed.
        QTRY_VERIFY_WITH_TIMEOUT(groupIsGone(group), 5000);
    }

    void alreadyCancelledStartsNothing()
    {
        std::stop_source stop;
        // The stop is requested before the run starts.
        stop.request_stop();
        const QString marker = m_fixture->path(QStringLiteral("ran"));
        const Run run = runBash(m_fixture->machine(), QStringLiteral("touch ") + marker, 10s, stop.get_token());
        QVERIFY(errorAs<CancellationError>(run.outcome.error));
        // No marker file: the script never ran.
        QVERIFY(!QFile::exists(marker));
    }

    void missingExecutableFailsToLaunch()
    {
        int calls = 0;
        // A path where no file exists must fail with launchFailed and a message, and the callback
        // must never be called.
        auto outcome = TestSupport::runTask(ShellCommandRunner::run(
            m_fixture->path(QStringLiteral("nothing-here")), {}, 5s, [&](const OutputLine &) { ++calls; },
            m_fixture->machine()));
        const RunnerFailure *failure = errorAs<RunnerFailure>(outcome.error);
        QVERIFY(failure);
        QCOMPARE(failure->kind(), RunnerFailure::Kind::launchFailed);
        QVERIFY(!failure->text().isEmpty());
        QCOMPARE(calls, 0);
    }
};

} // namespace ShellCommandRunnerTests

using ShellCommandRunnerTests::tst_ShellCommandRunner;

QTEST_GUILESS_MAIN(tst_ShellCommandRunner)
#include "tst_ShellCommandRunner.moc"
