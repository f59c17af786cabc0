/*
 * Tests `SidebarStatusRow` against a `LocalSetupService` whose machine, clock, command-line tool
 * finder and daemon query are all stubbed. `HeldDaemon` keeps every daemon query waiting until the
 * test answers it, so a test controls when a check finishes and what it reports. `init` builds a
 * fresh shell, daemon and service for each test, and `cleanup` tears them down. A typical test
 * builds a row, runs `check`, calls `skipForThisLaunch` to open the gate, and then inspects the
 * row's title, action and button.
 */
#include "App/Sidebar/SidebarStatusRow.h"

#include "Core/AwaitSignal.h"
#include "ShellFixture.h"

#include "UI/VisualColors.h"
#include "ScreenshotAppearance.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace SidebarStatusRowTests {

using namespace std::chrono_literals;

enum class Status { running, stopped, unknown };

} // namespace SidebarStatusRowTests

// QFETCH needs the type registered. The macro has to be used at global scope, which is why the
// namespace is closed around it.
Q_DECLARE_METATYPE(SidebarStatusRowTests::Status)

namespace SidebarStatusRowTests {

namespace {
// Turns the test's status into the client status a query returns; `unknown` leaves the switch and
// uses the default at the end.
DaemonStatusClient::Status daemonStatus(Status status)
{
    switch (status) {
    case Status::running:
        return DaemonStatusClient::Status::running({}, 3);
    case Status::stopped:
        return DaemonStatusClient::Status::stopped(QStringLiteral("connect() failed: No such file or directory"));
    case Status::unknown:
        break;
    }
    return DaemonStatusClient::Status::unknown();
}
} // namespace

// Holds each daemon query until the test answers it.
class HeldDaemon : public QObject
{
    Q_OBJECT

public:
    int queries = 0;
    int answered = 0;
    Status status = Status::running;

    // Releases every query made so far. A query started after this call waits for the next one.
    void answerAll()
    {
        answered = queries;
        Q_EMIT released();
    }
    LocalSetupService::DaemonQuery query()
    {
        return [this](QString, double) -> QCoro::Task<DaemonStatusClient::Status> {
            // Queries are numbered from 1, in the order they start.
            const int index = ++queries;
            // A loop, because `released` fires on every `answerAll`, and a query waits until the
            // count has reached its own number.
            while (answered < index)
                co_await awaitSignal(this, &HeldDaemon::released);
            // The status is read when the query is released, not when it starts. Setting `status`
            // before `answerAll` changes what queries already waiting will report.
            co_return daemonStatus(status);
        };
    }

Q_SIGNALS:
    void released();
};

class tst_SidebarStatusRow : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellFixture> m_shell;
    // Declared before `m_setup`, and `cleanup` resets the service first, because the service holds
    // the query lambda that points at this object.
    std::unique_ptr<HeldDaemon> m_daemon;
    std::unique_ptr<LocalSetupService> m_setup;
    std::chrono::steady_clock::time_point m_now;
    std::unique_ptr<QTemporaryDir> m_home;
    std::optional<LocalCLIInstall> m_cli;

    // Runs the set-up check with the daemon answering at once.
    void check()
    {
        // The daemon is answered as soon as the check starts; waiting for `finished` lets the
        // coroutine run to its end in the event loop.
        auto task = TestSupport::startTask(m_setup->check());
        m_daemon->answerAll();
        QTRY_VERIFY(task->finished);
    }
    void activate(QWidget &window)
    {
        // The event is sent synchronously, so the row reacts to the activation before `activate`
        // returns.
        QEvent event(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &event);
    }

private Q_SLOTS:
    void init()
    {
        m_shell = std::make_unique<ShellFixture>(true);
        m_daemon = std::make_unique<HeldDaemon>();
        m_setup = std::make_unique<LocalSetupService>();
        // The clock is fixed at 1000 s and moves only when a test advances `m_now`, so the times
        // used in the checks are exact.
        m_now = std::chrono::steady_clock::time_point(1000s);
        // By default the tool is found; tests that reset `m_cli` make the finder report that it is
        // missing.
        m_cli = LocalCLIInstall{QStringLiteral("/usr/bin/orvella"), QStringLiteral("1.4.0")};
        // Each test gets its own empty temporary home directory.
        m_home = std::make_unique<QTemporaryDir>();
        LocalMachine machine;
        machine.home = m_home->path();
        m_setup->setMachine(machine);
        m_setup->setClock([this] { return m_now; });
        m_setup->setCliFinder([this](bool) -> QCoro::Task<std::optional<LocalCLIInstall>> {
            // A copy: g++ 12 moves a member named in co_return.
            const std::optional<LocalCLIInstall> cli = m_cli;
            co_return cli;
        });
        m_setup->setDaemonQuery(m_daemon->query());
    }
    void cleanup()
    {
        m_setup.reset();
        m_daemon.reset();
        m_shell.reset();
    }

    void showsTheProblem_data()
    {
        QTest::addColumn<bool>("cliFound");
        QTest::addColumn<Status>("daemon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("action");
        QTest::newRow("no tool, daemon stopped") << false << Status::stopped << QStringLiteral("Setup skipped")
                                                 << QStringLiteral("Finish Setup…");
        QTest::newRow("daemon stopped") << true << Status::stopped << QStringLiteral("Daemon not running")
                                        << QStringLiteral("Fix…");
        QTest::newRow("daemon unknown") << true << Status::unknown << QString() << QString();
        QTest::newRow("daemon running") << true << Status::running << QString() << QString();
    }
    void showsTheProblem()
    {
        QFETCH(bool, cliFound);
        QFETCH(Status, daemon);
        QFETCH(QString, title);
        QFETCH(QString, action);
        // Without the tool, the check reports that setup was skipped whatever the daemon says, as
        // the first data row expects.
        if (!cliFound)
            m_cli.reset();
        m_daemon->status = daemon;
        SidebarStatusRow row(*m_setup, m_shell->navigatorFactory());
        // Before the gate has passed nothing is reported.
        QVERIFY(!row.isShowingProblem());
        check();
        // A check that finds something missing keeps the gate closed; skipping opens it.
        m_setup->skipForThisLaunch();
        // The row shows a problem only for rows that expect a title; unknown and running show
        // nothing.
        QCOMPARE(row.isShowingProblem(), !title.isEmpty());
        if (title.isEmpty())
            return;
        QCOMPARE(row.findChild<QLabel *>(QStringLiteral("sidebarStatusTitle"))->text(), title);
        QCOMPARE(row.findChild<QLabel *>(QStringLiteral("sidebarStatusAction"))->text(), action);

        // Clicking the button must bring Settings to This Computer and record an open-settings
        // call in the recording window system.
        row.findChild<QPushButton *>(QStringLiteral("sidebarStatusButton"))->click();
        QCOMPARE(m_shell->model->settingsRouter().pane(), SettingsPane::thisMac);
        QVERIFY(m_shell->windows.calls.contains(QStringLiteral("open settings")));
    }

    // Kept for looking at, where the build asks for screenshots.
    void activationQueriesAStaleDaemonOnce()
    {
        QWidget window;
        // With 60 as the argument, the test below expects no new query 59 s after the check and
        // one at 60 s.
        auto *row = new SidebarStatusRow(*m_setup, m_shell->navigatorFactory(), 60, &window);
        // As wide as the sidebar it lives in.
        row->resize(224, 60);
        window.show();
        check();
        QCOMPARE(m_daemon->queries, 1);

        // At 1059 s the last answer is 59 s old, so activation does not query the daemon again.
        m_now += 59s;
        activate(window);
        QCOMPARE(m_daemon->queries, 1);

        // At 1060 s the answer is stale. The status is changed before the second query is
        // answered, so that query reports stopped.
        m_now += 1s;
        m_daemon->status = Status::stopped;
        activate(window);
        activate(window); // joins the query in flight
        QCOMPARE(m_daemon->queries, 2);
        m_daemon->answerAll();
        // The problem appears only after the held query resumes, which happens in the event loop.
        QTRY_VERIFY(row->isShowingProblem());
        QCOMPARE(row->findChild<QLabel *>(QStringLiteral("sidebarStatusTitle"))->text(), QStringLiteral("Daemon not running"));
    }

    // The row must fit the sidebar at its narrowest: neither the action nor the title is cut;
    // where they do not fit on one line, the action goes under the title.
    void fitsTheSidebar_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrower than the texts") << 150;
        QTest::newRow("narrowest sidebar") << 200;
        QTest::newRow("ideal sidebar") << 224;
        QTest::newRow("wide sidebar") << 320;
    }
    void fitsTheSidebar()
    {
        QFETCH(int, width);
        // With the tool missing, the row shows "Setup skipped" and "Finish Setup…", the texts
        // whose width is tested.
        m_cli.reset();
        SidebarStatusRow row(*m_setup, m_shell->navigatorFactory());
        check();
        m_setup->skipForThisLaunch();
        // The width comes from the data row and the height from the row's own size hint, so
        // wrapping onto two lines has to be reflected in that hint.
        row.resize(width, row.sizeHint().height());
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QCoreApplication::processEvents();

        const auto *button = row.findChild<QPushButton *>(QStringLiteral("sidebarStatusButton"));
        const auto *title = row.findChild<QLabel *>(QStringLiteral("sidebarStatusTitle"));
        const auto *action = row.findChild<QLabel *>(QStringLiteral("sidebarStatusAction"));
        QCOMPARE(action->text(), QStringLiteral("Finish Setup…"));
        // The label is at least as wide as its text, which means the action is not cut off.
        QVERIFY(action->width() >= action->fontMetrics().horizontalAdvance(action->text()));
        QVERIFY(button->rect().contains(action->geometry()));
        QVERIFY(action->height() >= action->fontMetrics().height());
        QVERIFY(title->fontMetrics().horizontalAdvance(title->text()) <= title->contentsRect().width());
        QCOMPARE(title->text(), QStringLiteral("Setup skipped"));
        // Beside the title where both fit, else under it.
        QVERIFY(title->geometry().right() < action->geometry().left()
                || action->geometry().top() >= title->geometry().bottom());
        // The button has to be tall enough for its layout, which also covers the case where the
        // action is placed under the title.
        QVERIFY(button->height() >= button->layout()->minimumSize().height());
    }

    // The action reads as a link in the accent colour of the appearance, and follows a switch.
    void actionInTheAccentColour()
    {
        m_cli.reset();
        SidebarStatusRow row(*m_setup, m_shell->navigatorFactory());
        check();
        m_setup->skipForThisLaunch();
        row.resize(224, row.sizeHint().height());
        // Fills the row's background so the saved screenshots are not transparent.
        row.setAutoFillBackground(true);
        row.show();
        QVERIFY(Screenshots::save(&row, QStringLiteral("sidebar-status-row-light")));
        const auto *action = row.findChild<QLabel *>(QStringLiteral("sidebarStatusAction"));
        QCOMPARE(action->palette().color(action->foregroundRole()), VisualColors::accent().resolved(false));

        // Switching the appearance must update the action's palette, which is checked again after
        // switching back.
        setScreenshotAppearance(true);
        QCoreApplication::processEvents();
        QCOMPARE(action->palette().color(action->foregroundRole()), VisualColors::accent().resolved(true));
        QVERIFY(Screenshots::save(&row, QStringLiteral("sidebar-status-row-dark")));
        setScreenshotAppearance(false);
        QCoreApplication::processEvents();
        QCOMPARE(action->palette().color(action->foregroundRole()), VisualColors::accent().resolved(false));
    }
};

} // namespace SidebarStatusRowTests

using SidebarStatusRowTests::tst_SidebarStatusRow;

QTEST_MAIN(tst_SidebarStatusRow)
#include "tst_SidebarStatusRow.moc"
