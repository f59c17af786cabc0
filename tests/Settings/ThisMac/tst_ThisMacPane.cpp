/*
 * Drives the pane that shows the local command-line tool, its daemon and its agents. It runs over
 * a LocalSetupService whose tool finder and daemon query are replaced in init by lambdas that read
 * m_cli and m_daemon. A test sets those members and calls check so the service takes them up, then
 * builds a pane through makePane. The pane's clock reads m_now, so the fifteen-second spacing of
 * automatic checks can be stepped without waiting, and m_checks counts calls to the finder. Rows
 * are read by object name through text. Tests that start an install or a repair wait up to ten
 * seconds for it to end.
 */
#include "Settings/ThisMacPane.h"

#include "ShellFixture.h"
#include "Stores/LocalSetup/LocalSetupFixture.h"

#include "UI/SetupStepRail.h"
#include "UI/CopyButton.h"
#include "UI/Palette.h"

#include "Stores/LocalSetup/LocalSetupService.h"
#include "ScreenshotAppearance.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace ThisMacPaneTests {

using namespace std::chrono_literals;
using Status = DaemonStatusClient::Status;

// The This Computer pane over a set-up service whose probes and daemon are doubles.
class tst_ThisMacPane : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellFixture> m_shell;
    // A temporary home folder, so the tool's path and its ~ form point into a fresh folder in each
    // test.
    std::unique_ptr<QTemporaryDir> m_home;
    // What the replaced tool finder reports; an empty value means no tool is found.
    std::optional<LocalCLIInstall> m_cli;
    // What the replaced daemon query answers on the next check.
    Status m_daemon;
    // Incremented by the tool finder, and used by the tests as the number of checks made.
    int m_checks = 0;
    // The pane's clock, which tests move forward by hand to land inside or outside the spacing
    // between automatic checks.
    std::chrono::steady_clock::time_point m_now{1h};

    LocalSetupService &setup() { return m_shell->model->localSetup(); }
    std::unique_ptr<ThisMacPane> makePane()
    {
        // The pane borrows the set-up, auth and network services owned by the shell fixture, which
        // is reset only in cleanup, after every pane built in a test is gone.
        auto pane = std::make_unique<ThisMacPane>(setup(), m_shell->model->services().auth(),
                                                  m_shell->model->services().network());
        // Lets a test decide how much time has passed since the last check.
        pane->setClock([this] { return m_now; });
        return pane;
    }
    static QString text(QWidget &pane, const char *name)
    {
        // A row that is not shown reads as no row at all.
        auto *label = pane.findChild<QLabel *>(QLatin1String(name));
        // isVisibleTo judges visibility relative to the pane, so it works before the pane itself
        // is shown.
        return label && label->isVisibleTo(&pane) ? label->text() : QStringLiteral("<none>");
    }
    // runTask drives the check to its end, and finished confirms that it did not stall.
    void check() { QVERIFY(TestSupport::runTask(setup().check()).finished); }

private Q_SLOTS:
    void init()
    {
        m_shell = std::make_unique<ShellFixture>(true);
        m_home = std::make_unique<QTemporaryDir>();
        // The tool path lies under the temporary home, and the tool reports no version.
        m_cli = LocalCLIInstall{m_home->path() + QStringLiteral("/.orvella/bin/orvella"), std::nullopt};
        m_daemon = Status::unknown();
        m_checks = 0;
        LocalMachine machine;
        machine.home = m_home->path();
        setup().setMachine(machine);
        // The finder ignores its argument and copies m_cli before co_return, so it reports the
        // value m_cli holds when the check runs.
        setup().setCliFinder([this](bool) -> QCoro::Task<std::optional<LocalCLIInstall>> {
            ++m_checks;
            const std::optional<LocalCLIInstall> cli = m_cli;
            co_return cli;
        });
        // The query ignores both arguments and answers with m_daemon as it is when called.
        setup().setDaemonQuery([this](QString, double) -> QCoro::Task<Status> {
            const Status status = m_daemon;
            co_return status;
        });
    }
    void cleanup()
    {
        // Events still queued by the pane or the service run before the shell is torn down, so
        // none of them reaches a destroyed model.
        TestSupport::drainPostedEvents();
        m_shell.reset();
        m_home.reset();
    }

    void daemonRows_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("running") << true;
        QTest::newRow("stopped") << false;
    }
    void daemonRows()
    {
        QFETCH(bool, running);
        DaemonStatusClient::Info info;
        info.version = QStringLiteral("1.4.0");
        info.uptime = QStringLiteral("3h 2m");
        // A running status carries a version, an uptime and a latency of 12.4; a stopped one
        // carries only a reason.
        m_daemon = running ? Status::running(info, 12.4) : Status::stopped(QStringLiteral("Daemon socket connection timed out"));
        check();
        setup().skipForThisLaunch();
        auto pane = makePane();
        // Lets the new pane take up the service's state before any row is read.
        TestSupport::drainPostedEvents();
        QCOMPARE(text(*pane, "thisMacToolStatus"), QStringLiteral("Installed"));
        pane->resize(680, 700);
        QVERIFY(Screenshots::save(pane.get(), running ? QStringLiteral("this-mac-running") : QStringLiteral("this-mac-stopped")));
        // The finder reports no version, so the version row shows a dash.
        QCOMPARE(text(*pane, "thisMacToolVersion"), QStringLiteral("—"));
        // The path under the temporary home is shown with the home folder replaced by ~.
        QCOMPARE(text(*pane, "thisMacToolLocation"), QStringLiteral("~/.orvella/bin/orvella"));
        QCOMPARE(text(*pane, "thisMacSocket"), QStringLiteral("/tmp/orvella.sock"));
        // The colour the label really draws in, inside its section's box.
        const auto *status = pane->findChild<QLabel *>(QStringLiteral("thisMacDaemonStatus"));
        // The status label draws in the palette's success colour while running and its danger
        // colour while stopped.
        QCOMPARE(status->palette().color(status->foregroundRole()),
                 Palette::color(running ? Palette::success : Palette::danger, status->palette()));
        if (running) {
            QCOMPARE(text(*pane, "thisMacDaemonStatus"), QStringLiteral("● Running"));
            QCOMPARE(text(*pane, "thisMacDaemonVersion"), QStringLiteral("v1.4.0"));
            QCOMPARE(text(*pane, "thisMacDaemonUptime"), QStringLiteral("3h 2m"));
            // The 12.4 latency is shown without its fraction, as 12 ms.
            QCOMPARE(text(*pane, "thisMacDaemonLatency"), QStringLiteral("12 ms"));
            QVERIFY(!pane->findChild<QWidget *>(QStringLiteral("thisMacProblemBanner")));
        } else {
            QCOMPARE(text(*pane, "thisMacDaemonStatus"), QStringLiteral("● Not responding"));
            QCOMPARE(text(*pane, "thisMacDaemonReason"), QStringLiteral("Daemon socket connection timed out"));
            QCOMPARE(text(*pane, "thisMacDaemonVersion"), QStringLiteral("<none>"));
            QVERIFY(pane->findChild<QWidget *>(QStringLiteral("thisMacProblemBanner")));
        }
    }

    void diagnosticsLines()
    {
        DaemonStatusClient::Info info;
        // Only platform is set; it appears after the status switches to running below.
        info.platform = QStringLiteral("linux/amd64");
        m_daemon = Status::stopped(QStringLiteral("Daemon socket connection timed out"));
        check();
        auto pane = makePane();
        const QStringList lines = pane->diagnostics().split(QLatin1Char('\n'));
        // Eight lines: the product line, the operating system, then six status lines.
        QCOMPARE(lines.size(), 8);
        QVERIFY(lines.at(0).startsWith(QStringLiteral("Orvella for Linux ")));
        // Calls prettyProductName here too, so the expected line matches whatever system runs the
        // test.
        QCOMPARE(lines.at(1), QSysInfo::prettyProductName());
        // With no version, the CLI line reads unknown version and gives the full path, not the ~
        // form the pane shows.
        QCOMPARE(lines.mid(2), QStringList({QStringLiteral("CLI: unknown version at ") + m_cli->path,
                                            QStringLiteral("Account connected: no"),
                                            QStringLiteral("Daemon: not responding (Daemon socket connection timed out)"),
                                            QStringLiteral("Socket: /tmp/orvella.sock"),
                                            QStringLiteral("Claude Code tracking: off"), QStringLiteral("Codex tracking: off")}));
        m_daemon = Status::running(info, 2.5);
        check();
        // The pane is not rebuilt: diagnostics reads the service's newest state, its latency of
        // 2.5 shows as 2 ms, and the platform follows it.
        QCOMPARE(pane->diagnostics().split(QLatin1Char('\n')).at(4), QStringLiteral("Daemon: running · 2 ms · linux/amd64"));
    }

    void automaticChecksAreFifteenSecondsApart()
    {
        auto pane = makePane();
        pane->show();
        // Showing the pane starts the first automatic check.
        QTRY_COMPARE(m_checks, 1);
        pane->hide();
        m_now += 10s;
        pane->show();
        TestSupport::drainPostedEvents();
        // Ten seconds after the last check is too soon, so showing the pane again makes no check.
        QCOMPARE(m_checks, 1);
        pane->hide();
        m_now += 5s;
        pane->show();
        // Fifteen seconds after the first check, showing the pane again does make one.
        QTRY_COMPARE(m_checks, 2);
        // Check Now counts as the last check.
        pane->findChild<QPushButton *>(QStringLiteral("thisMacCheckNow"))->click();
        QTRY_COMPARE(m_checks, 3);
        m_now += 5s;
        pane->checkIfDue();
        TestSupport::drainPostedEvents();
        // Five seconds after Check Now, checkIfDue does nothing, because the manual check
        // restarted the spacing.
        QCOMPARE(m_checks, 3);
    }

    // A change of the service updates the rows in place: the form keeps its scroll position,
    // and a copy button that reads "Copied" keeps reading it.
    void aStatusChangeKeepsScrollAndCopyFeedback()
    {
        DaemonStatusClient::Info info;
        info.version = QStringLiteral("1.4.0");
        m_daemon = Status::running(info, 3);
        check();
        setup().skipForThisLaunch();
        auto pane = makePane();
        pane->setFixedHeight(360);
        pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
        // check() counted one, and showing the pane makes its own first automatic check, the
        // second.
        QTRY_COMPARE(m_checks, 2);
        QScrollBar *scroll = pane->scrollArea()->verticalScrollBar();
        // The fixed height must leave room to scroll, or the saved scroll position would prove
        // nothing.
        QVERIFY(scroll->maximum() > 100);
        scroll->setValue(scroll->maximum() / 2);
        const int position = scroll->value();
        auto *copy = pane->findChild<CopyButton *>(QStringLiteral("thisMacCopyDiagnostics"));
        auto *status = pane->findChild<QLabel *>(QStringLiteral("thisMacDaemonStatus"));
        copy->click();
        QVERIFY(copy->didCopy());
        // The copy button puts the current diagnostics text on the clipboard.
        QCOMPARE(QGuiApplication::clipboard()->text(), pane->diagnostics());

        m_daemon = Status::stopped(QStringLiteral("Daemon socket connection timed out"));
        pane->checkNow();
        // QTRY waits for the asynchronous check to reach the label.
        QTRY_COMPARE(status->text(), QStringLiteral("● Not responding"));
        QCoreApplication::processEvents();
        // The same button object is still there, so the rows were updated and not rebuilt.
        QCOMPARE(pane->findChild<CopyButton *>(QStringLiteral("thisMacCopyDiagnostics")), copy);
        QVERIFY(copy->didCopy());
        QCOMPARE(scroll->value(), position);
        QVERIFY(pane->findChild<QLabel *>(QStringLiteral("thisMacDaemonReason"))->isVisible());
        QVERIFY(!pane->findChild<QLabel *>(QStringLiteral("thisMacDaemonVersion"))->isVisible());
        QVERIFY(pane->findChild<QWidget *>(QStringLiteral("thisMacProblemBanner")));

        // And back: the running daemon's rows return, the reason goes.
        m_daemon = Status::running(info, 3);
        pane->checkNow();
        QTRY_COMPARE(status->text(), QStringLiteral("● Running"));
        QVERIFY(pane->findChild<QLabel *>(QStringLiteral("thisMacDaemonVersion"))->isVisible());
        QVERIFY(!pane->findChild<QLabel *>(QStringLiteral("thisMacDaemonReason"))->isVisible());
    }

    // A full set-up shows its steps as the set-up assistant's rail, with their states.
    void fullSetUpShowsTheStepRail()
    {
        // With no tool found, the full set-up's first step fails.
        m_cli.reset();
        check();
        setup().setWebBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:9")));
        auto pane = makePane();
        auto *rail = pane->findChild<SetupStepRail *>();
        QVERIFY(rail);
        // The rail stays hidden until a full set-up has been started.
        QVERIFY(rail->isHidden());
        pane->findChild<QPushButton *>(QStringLiteral("thisMacRunFullSetup"))->click();
        QVERIFY(setup().isInstalling());
        QVERIFY(pane->findChild<QPushButton *>(QStringLiteral("thisMacRunFullSetup"))->isHidden());
        QVERIFY(!pane->findChild<QPushButton *>(QStringLiteral("thisMacCancel"))->isHidden());
        // The set-up runs asynchronously; this waits up to ten seconds for it to end.
        QTRY_VERIFY_WITH_TIMEOUT(!setup().isInstalling(), 10000);
        QVERIFY(!rail->isHidden());
        QStringList states;
        for (const char *step : {"cli", "account", "aiCoding", "daemon"}) {
            auto *row = rail->findChild<QWidget *>(QStringLiteral("setupStep-") + QLatin1String(step));
            QVERIFY(row);
            // Each step row exposes its state as a status property, collected here in rail order.
            states.append(row->property("status").toString());
        }
        // Only the first step failed, and the rest remain pending.
        QCOMPARE(states, QStringList({QStringLiteral("failed"), QStringLiteral("pending"), QStringLiteral("pending"),
                                      QStringLiteral("pending")}));
        auto *cli = rail->findChild<QWidget *>(QStringLiteral("setupStep-cli"));
        QCOMPARE(cli->findChild<SetupStepGlyph *>()->status(), SetupStepGlyph::Status::failed);
        QVERIFY(cli->findChild<QLabel *>(QStringLiteral("setupStepDetail"))->text().startsWith(QStringLiteral("Something went wrong")));
        pane->resize(680, 700);
        QVERIFY(Screenshots::save(pane.get(), QStringLiteral("this-mac-setup-failed")));
    }

    // A failed repair shows under its own row only, and the log's "Copy Log" copies its lines.
    void failedRepairShowsInItsPlace()
    {
        LocalSetupFixture doubles;
        doubles.installFakeTool();
        // Tells the fake tool, through its environment, to fail one agent's command.
        doubles.environment.insert(QStringLiteral("FAKE_ORVELLA_FAIL"), QStringLiteral("codex"));
        setup().setMachine(doubles.machine());
        m_cli = LocalCLIInstall{doubles.path(QStringLiteral(".orvella/bin/orvella")), QStringLiteral("1.4.0")};
        check();
        auto pane = makePane();
        auto *codex = pane->findChild<QWidget *>(QStringLiteral("thisMacAgent-codex"));
        codex->findChild<QPushButton *>(QStringLiteral("thisMacAgentInstall"))->click();
        // The row changes as soon as the button is clicked, before the action ends.
        QCOMPARE(codex->findChild<QLabel *>(QStringLiteral("thisMacAgentStatus"))->text(), QStringLiteral("● Installing…"));
        QTRY_VERIFY_WITH_TIMEOUT(!setup().runningAction(), 10000);
        QStringList failuresShown;
        for (QLabel *failure : pane->findChildren<QLabel *>(QStringLiteral("thisMacFailure"))) {
            if (!failure->isHidden())
                failuresShown.append(failure->parentWidget()->objectName());
        }
        // Only the failed agent's row shows its failure label; every other failure label stays
        // hidden.
        QCOMPARE(failuresShown, QStringList{QStringLiteral("thisMacAgent-codex")});
        auto *log = pane->findChild<QWidget *>(QStringLiteral("thisMacLog"));
        QVERIFY(!log->isHidden());
        // Puts a known value on the clipboard first, so the comparison proves that Copy Log wrote
        // the log's text.
        QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
        log->findChild<CopyButton *>(QStringLiteral("setupLogCopy"))->click();
        // The log holds the command line after a $ and then the tool's output.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("$ orvella codex install\norvella codex: failed"));
    }

    void installWithoutToolStartsAtOnce()
    {
        m_cli.reset();
        check();
        auto pane = makePane();
        QCOMPARE(text(*pane, "thisMacToolStatus"), QStringLiteral("Not installed"));
        auto *install = pane->findChild<QPushButton *>(QStringLiteral("thisMacInstall"));
        QCOMPARE(install->text(), QStringLiteral("Install"));
        // Restart is disabled while the tool is not installed.
        QVERIFY(!pane->findChild<QPushButton *>(QStringLiteral("thisMacRestart"))->isEnabled());
        setup().setWebBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:9")));
        install->click();
        // Clicking Install starts the action at once, with no confirmation step in between.
        QVERIFY(setup().runningAction());
        QTRY_VERIFY_WITH_TIMEOUT(!setup().runningAction(), 10000);
        // Once the install ends, the pane shows a failure label.
        QTRY_VERIFY(pane->findChild<QLabel *>(QStringLiteral("thisMacFailure")));
    }
};

} // namespace ThisMacPaneTests

using ThisMacPaneTests::tst_ThisMacPane;

// Uses QTEST_MAIN rather than the GUI-less form, because the pane needs a widget application.
QTEST_MAIN(tst_ThisMacPane)
#include "tst_ThisMacPane.moc"
