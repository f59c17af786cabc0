#include "Settings/ThisMacPane.h"

#include "ShellFixture.h"

#include "Stores/LocalSetup/LocalSetupService.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace std::chrono_literals;
using Status = DaemonStatusClient::Status;

namespace {
// Saves the widget's picture under the screenshot folder, when the test run names one.
void saveScreenshot(QWidget &widget, const QString &name)
{
    const QString directory = qEnvironmentVariable("ORVELLA_SCREENSHOT_DIR");
    if (directory.isEmpty())
        return;
    QDir().mkpath(directory);
    QVERIFY(widget.grab().save(QDir(directory).filePath(name + QStringLiteral(".png"))));
}
} // namespace

// The This Mac pane over a set-up service whose probes and daemon are doubles.
class tst_ThisMacPane : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellFixture> m_shell;
    std::unique_ptr<QTemporaryDir> m_home;
    std::optional<LocalCLIInstall> m_cli;
    Status m_daemon;
    int m_checks = 0;
    std::chrono::steady_clock::time_point m_now{1h};

    LocalSetupService &setup() { return m_shell->model->localSetup(); }
    std::unique_ptr<ThisMacPane> makePane()
    {
        auto pane = std::make_unique<ThisMacPane>(setup(), m_shell->model->services().auth(),
                                                  m_shell->model->services().network(), [](const QUrl &) {});
        pane->setClock([this] { return m_now; });
        return pane;
    }
    static QString text(QWidget &pane, const char *name)
    {
        auto *label = pane.findChild<QLabel *>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("<none>");
    }
    void check() { QVERIFY(TestSupport::runTask(setup().check()).finished); }

private Q_SLOTS:
    void init()
    {
        m_shell = std::make_unique<ShellFixture>(true);
        m_home = std::make_unique<QTemporaryDir>();
        m_cli = LocalCLIInstall{m_home->path() + QStringLiteral("/.orvella/bin/orvella"), std::nullopt};
        m_daemon = Status::unknown();
        m_checks = 0;
        LocalMachine machine;
        machine.home = m_home->path();
        setup().setMachine(machine);
        setup().setCliFinder([this](bool) -> QCoro::Task<std::optional<LocalCLIInstall>> {
            ++m_checks;
            const std::optional<LocalCLIInstall> cli = m_cli;
            co_return cli;
        });
        setup().setDaemonQuery([this](QString, double) -> QCoro::Task<Status> {
            const Status status = m_daemon;
            co_return status;
        });
    }
    void cleanup()
    {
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
        m_daemon = running ? Status::running(info, 12.4) : Status::stopped(QStringLiteral("Daemon socket connection timed out"));
        check();
        setup().skipForThisLaunch();
        auto pane = makePane();
        TestSupport::drainPostedEvents();
        QCOMPARE(text(*pane, "thisMacToolStatus"), QStringLiteral("Installed"));
        pane->resize(680, 700);
        saveScreenshot(*pane, running ? QStringLiteral("this-mac-running") : QStringLiteral("this-mac-stopped"));
        QCOMPARE(text(*pane, "thisMacToolVersion"), QStringLiteral("—"));
        QCOMPARE(text(*pane, "thisMacToolLocation"), QStringLiteral("~/.orvella/bin/orvella"));
        QCOMPARE(text(*pane, "thisMacSocket"), QStringLiteral("/tmp/orvella.sock"));
        if (running) {
            QCOMPARE(text(*pane, "thisMacDaemonStatus"), QStringLiteral("● Running"));
            QCOMPARE(text(*pane, "thisMacDaemonVersion"), QStringLiteral("v1.4.0"));
            QCOMPARE(text(*pane, "thisMacDaemonUptime"), QStringLiteral("3h 2m"));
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
        info.platform = QStringLiteral("linux/amd64");
        m_daemon = Status::stopped(QStringLiteral("Daemon socket connection timed out"));
        check();
        auto pane = makePane();
        const QStringList lines = pane->diagnostics().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 8);
        QVERIFY(lines.at(0).startsWith(QStringLiteral("Orvella for Mac ")));
        QCOMPARE(lines.at(1), QSysInfo::prettyProductName());
        QCOMPARE(lines.mid(2), QStringList({QStringLiteral("CLI: unknown version at ") + m_cli->path,
                                            QStringLiteral("Account connected: no"),
                                            QStringLiteral("Daemon: not responding (Daemon socket connection timed out)"),
                                            QStringLiteral("Socket: /tmp/orvella.sock"),
                                            QStringLiteral("Claude Code tracking: off"), QStringLiteral("Codex tracking: off")}));
        m_daemon = Status::running(info, 2.5);
        check();
        QCOMPARE(pane->diagnostics().split(QLatin1Char('\n')).at(4), QStringLiteral("Daemon: running · 2 ms · linux/amd64"));
    }

    void automaticChecksAreFifteenSecondsApart()
    {
        auto pane = makePane();
        pane->show();
        QTRY_COMPARE(m_checks, 1);
        pane->hide();
        m_now += 10s;
        pane->show();
        TestSupport::drainPostedEvents();
        QCOMPARE(m_checks, 1);
        pane->hide();
        m_now += 5s;
        pane->show();
        QTRY_COMPARE(m_checks, 2);
        // Check Now counts as the last check.
        pane->findChild<QPushButton *>(QStringLiteral("thisMacCheckNow"))->click();
        QTRY_COMPARE(m_checks, 3);
        m_now += 5s;
        pane->checkIfDue();
        TestSupport::drainPostedEvents();
        QCOMPARE(m_checks, 3);
    }

    void installWithoutToolStartsAtOnce()
    {
        m_cli.reset();
        check();
        auto pane = makePane();
        QCOMPARE(text(*pane, "thisMacToolStatus"), QStringLiteral("Not installed"));
        auto *install = pane->findChild<QPushButton *>(QStringLiteral("thisMacInstall"));
        QCOMPARE(install->text(), QStringLiteral("Install"));
        QVERIFY(!pane->findChild<QPushButton *>(QStringLiteral("thisMacRestart"))->isEnabled());
        setup().setWebBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:9")));
        install->click();
        QVERIFY(setup().runningAction());
        QTRY_VERIFY_WITH_TIMEOUT(!setup().runningAction(), 10000);
        QTRY_VERIFY(pane->findChild<QLabel *>(QStringLiteral("thisMacFailure")));
    }
};

QTEST_MAIN(tst_ThisMacPane)
#include "tst_ThisMacPane.moc"
