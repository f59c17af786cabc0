/*
 * Tests SetupPresentation's rail of four step details and its list of manual commands. Each rail
 * row builds a LocalSetupService on a temporary home, whose tool lookup and daemon query return
 * fixed values. It runs a check unless the daemon column is 0, then compares the detail of every
 * rail item and the first item's status. The manual-command test checks only the count and the
 * first and last commands built from a base URL.
 */
#include "Stores/LocalSetup/SetupPresentation.h"

#include "TaskRunner.h"

#include <QTemporaryDir>
#include <QTest>

namespace SetupPresentationTests {

using Status = DaemonStatusClient::Status;
using RailStatus = SetupPresentation::RailItem::Status;

// The step rail from the last check's report, and the manual commands.
class tst_SetupPresentation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void railFromTheReport_data()
    {
        QTest::addColumn<QString>("toolPath");   // a leading "HOME" stands for the home; empty: no tool
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("daemon");         // 0 unknown, 1 running, 2 stopped
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QStringList>("details");
        // With daemon 0 no check runs, so the daemon step reads as not checked yet.
        QTest::newRow("nothing, signed in") << QString() << QString() << 0 << true
                                            << QStringList{"Not installed", "Creates a token for this computer", "Claude Code and Codex", "Not checked yet"};
        QTest::newRow("nothing, signed out") << QString() << QString() << 2 << false
                                             << QStringList{"Not installed", "Approve this computer in your browser", "Claude Code and Codex", "Not running"};
        // A tool under the home shows its folder with ~; the uptime 5m 1s shows as up 5m and the
        // second argument 3 as 3 ms.
        QTest::newRow("in the home") << QStringLiteral("HOME/.orvella/bin/orvella") << QStringLiteral("1.4.0") << 1 << true
                                     << QStringList{"Installed · v1.4.0 · ~/.orvella/bin", "Creates a token for this computer",
                                                    "Claude Code and Codex", "Running · v2 · up 5m · 3 ms"};
        // Without a version, only the folder is shown.
        QTest::newRow("outside, no version") << QStringLiteral("/usr/local/bin/orvella") << QString() << 1 << true
                                             << QStringList{"Installed · /usr/local/bin", "Creates a token for this computer",
                                                            "Claude Code and Codex", "Running · v2 · up 5m · 3 ms"};
        // A folder that happens to be named HOME is a folder like any other.
        QTest::newRow("outside, under a folder named HOME") << QStringLiteral("/opt/HOME/bin/orvella") << QStringLiteral("2.0") << 2 << false
                                                            << QStringList{"Installed · v2.0 · /opt/HOME/bin", "Approve this computer in your browser",
                                                                           "Claude Code and Codex", "Not running"};
        // Only the leading home becomes ~; the HOME folder inside it is kept.
        QTest::newRow("in the home, under a folder named HOME") << QStringLiteral("HOME/HOME/bin/orvella") << QStringLiteral("2.0") << 2 << true
                                                                << QStringList{"Installed · v2.0 · ~/HOME/bin", "Creates a token for this computer",
                                                                               "Claude Code and Codex", "Not running"};
    }
    void railFromTheReport()
    {
        QFETCH(QString, toolPath);
        QFETCH(QString, version);
        QFETCH(int, daemon);
        QFETCH(bool, signedIn);
        QFETCH(QStringList, details);
        QTemporaryDir home;
        LocalSetupService setup;
        LocalMachine machine;
        machine.home = home.path();
        setup.setMachine(machine);
        std::optional<LocalCLIInstall> cli;
        // mid(4) keeps the slash, so "HOME/x" becomes the temporary home followed by "/x".
        if (!toolPath.isEmpty())
            cli = LocalCLIInstall{toolPath.startsWith(QLatin1String("HOME/")) ? home.path() + toolPath.mid(4) : toolPath,
                                  version.isEmpty() ? std::nullopt : std::optional<QString>(version)};
        setup.setCliFinder([cli](bool) -> QCoro::Task<std::optional<LocalCLIInstall>> {
            const std::optional<LocalCLIInstall> copy = cli;
            co_return copy;
        });
        DaemonStatusClient::Info info;
        info.version = QStringLiteral("2");
        info.uptime = QStringLiteral("5m 1s");
        // 1 gives running, 2 gives stopped, and anything else gives unknown.
        const Status status = daemon == 1 ? Status::running(info, 3) : daemon == 2 ? Status::stopped(QStringLiteral("x"))
                                                                                    : Status::unknown();
        setup.setDaemonQuery([status](QString, double) -> QCoro::Task<Status> {
            const Status copy = status;
            co_return copy;
        });
        // With 0 nothing is checked, so the rail is built from a service that never ran a check.
        if (daemon != 0)
            QVERIFY(TestSupport::runTask(setup.check()).finished);
        QStringList shown;
        for (const auto &item : SetupPresentation::railItems(setup, signedIn))
            shown.append(item.detail);
        QCOMPARE(shown, details);
        // The first item is done when a tool was found, and needs attention otherwise.
        QCOMPARE(SetupPresentation::railItems(setup, signedIn).front().status, cli ? RailStatus::done : RailStatus::attention);
    }

    void manualCommandsInOrder()
    {
        const auto commands = SetupPresentation::manualCommands(QUrl(QStringLiteral("https://orvella.example")));
        // Exactly five commands, in order: the first installs from the base URL and the last
        // reinstalls the daemon.
        QCOMPARE(commands.size(), size_t(5));
        QCOMPARE(commands.front().command, QStringLiteral("curl -fsSL https://orvella.example/i | bash"));
        QCOMPARE(commands.back().command, QStringLiteral("orvella daemon reinstall"));
    }
};

} // namespace SetupPresentationTests

using SetupPresentationTests::tst_SetupPresentation;

QTEST_GUILESS_MAIN(tst_SetupPresentation)
#include "tst_SetupPresentation.moc"
