/*
 * Tests the setup assistant view against the shell fixture's LocalSetupService, where the CLI
 * finder and daemon query are replaced by lambdas that return whatever m_cli and m_daemon hold
 * when they run. Each test sets those fields, sometimes runs check() so the service holds a
 * result, and then builds the view through makeView. From there it drives the view's buttons and
 * keys and reads back labels, button states and dynamic properties by object name. init rebuilds
 * the whole service for every test, so no state carries from one test to the next.
 */
#include "Screens/SetupAssistant/SetupAssistantView.h"

#include "Screens/SetupAssistant/DisclosureButton.h"

#include "ShellFixture.h"
#include "Stores/LocalSetup/LocalSetupFixture.h"

#include "Stores/LocalSetup/LocalSetupService.h"
#include "ScreenshotAppearance.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace SetupAssistantViewTests {

using Status = DaemonStatusClient::Status;

// The assistant's screen states, from a set-up service whose probes and daemon are doubles.
class tst_SetupAssistantView : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellFixture> m_shell;
    // Serves as the fake machine's home directory, so a CLI path built beneath it shows as
    // ~/.orvella/bin in the step detail. A fresh one is created for each test.
    std::unique_ptr<QTemporaryDir> m_home;
    // What the replaced CLI finder reports; an empty optional means no CLI was found.
    std::optional<LocalCLIInstall> m_cli;
    // Daemon status handed back by the replaced daemon query.
    Status m_daemon;
    // Every URL the view asked to open, in order; the view's signal is captured here instead of
    // opening anything.
    QList<QUrl> m_opened;

    LocalSetupService &setup() { return m_shell->model->localSetup(); }
    // Builds and shows a view on the fixture's setup, auth and network services. The caller owns
    // the view, and its link requests are appended to m_opened.
    std::unique_ptr<SetupAssistantView> makeView()
    {
        auto view = std::make_unique<SetupAssistantView>(setup(), m_shell->model->services().auth(),
                                                         m_shell->model->services().network());
        connect(view.get(), &SetupAssistantView::openLinkRequested, this, [this](const QUrl &url) { m_opened.append(url); });
        view->show();
        return view;
    }
    // Looks up a descendant by object name. The result is null when no child matches, and callers
    // dereference it directly, so every name they pass must exist in the view.
    template<typename T>
    static T *child(QWidget &view, const char *name)
    {
        return view.findChild<T *>(QLatin1String(name));
    }
    // Text of the QLabel with the given object name.
    static QString text(QWidget &view, const char *name) { return child<QLabel>(view, name)->text(); }

private Q_SLOTS:
    void init()
    {
        m_shell = std::make_unique<ShellFixture>(true);
        m_home = std::make_unique<QTemporaryDir>();
        m_cli.reset();
        m_daemon = Status::unknown();
        m_opened.clear();
        LocalMachine machine;
        machine.home = m_home->path();
        machine.loginShell = QStringLiteral("/bin/false");
        setup().setMachine(machine);
        // Each lambda copies the member when it runs, not when it is installed, so a test can
        // change m_cli or m_daemon after init and before check().
        setup().setCliFinder([this](bool) -> QCoro::Task<std::optional<LocalCLIInstall>> {
            const std::optional<LocalCLIInstall> cli = m_cli;
            co_return cli;
        });
        setup().setDaemonQuery([this](QString, double) -> QCoro::Task<Status> {
            const Status status = m_daemon;
            co_return status;
        });
        // Nothing listens here: an installer download fails at once.
        setup().setWebBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:9")));
    }
    void cleanup()
    {
        // Posted events are delivered first, while the shell and its model still exist. The home
        // directory is removed last, after the shell that points into it is gone.
        TestSupport::drainPostedEvents();
        m_shell.reset();
        m_home.reset();
    }

    // Two states before any setup: with no CLI, and with a CLI but no running daemon. Both expect
    // the attention badge but a different notice and primary label.
    void statesBeforeASetUp_data()
    {
        QTest::addColumn<bool>("cli");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("primary");
        QTest::newRow("no tool") << false << QStringLiteral("The Orvella CLI isn't on this computer yet.") << QStringLiteral("Install & Start");
        QTest::newRow("daemon not running") << true << QStringLiteral("The CLI is installed, but its background daemon isn't running.")
                                            << QStringLiteral("Start Daemon");
    }
    void statesBeforeASetUp()
    {
        QFETCH(bool, cli);
        QFETCH(QString, notice);
        QFETCH(QString, primary);
        // The install path lies under the temporary home, so the cli step's detail can abbreviate
        // it to ~.
        if (cli)
            m_cli = LocalCLIInstall{m_home->path() + QStringLiteral("/.orvella/bin/orvella"), QStringLiteral("1.4.0")};
        // The daemon is stopped in both rows, which is what keeps the daemon step at "attention".
        m_daemon = Status::stopped(QStringLiteral("connect() failed: Connection refused"));
        // check() runs to completion before the view exists, so the view opens on an already
        // checked state.
        QVERIFY(TestSupport::runTask(setup().check()).finished);
        auto view = makeView();
        QCOMPARE(text(*view, "setupTitle"), QStringLiteral("Let's set up this computer"));
        // The screenshot name comes from the data tag with spaces turned into hyphens, e.g. "no
        // tool" becomes "setup-assistant-no-tool".
        QVERIFY(Screenshots::save(view.get(), QStringLiteral("setup-assistant-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
        QCOMPARE(child<QWidget>(*view, "setupHeroBadge")->property("badge").toString(), QStringLiteral("attention"));
        QCOMPARE(text(*view, "setupNoticeTitle"), notice);
        // A QPushButton reads "&" as a mnemonic marker, so the expected text doubles it: "Install
        // & Start" must show as "Install && Start".
        QCOMPARE(child<QPushButton>(*view, "setupPrimary")->text(), QString(primary).replace(QStringLiteral("&"), QStringLiteral("&&")));
        QVERIFY(child<QPushButton>(*view, "setupPrimary")->isEnabled());
        QVERIFY(child<QPushButton>(*view, "setupSkip")->isEnabled());
        QVERIFY(!child<QPushButton>(*view, "setupCancel")->isVisible());
        QCOMPARE(child<QPushButton>(*view, "setupCheckAgain")->text(), QStringLiteral("Check Again"));
        // No log yet: no Details row.
        QVERIFY(!child<QPushButton>(*view, "setupDetailsToggle")->isVisible());
        const QWidget *daemonStep = view->findChild<QWidget *>(QStringLiteral("setupStep-daemon"));
        QCOMPARE(daemonStep->property("status").toString(), QStringLiteral("attention"));
        const QWidget *cliStep = view->findChild<QWidget *>(QStringLiteral("setupStep-cli"));
        // With a CLI the detail joins status, version and install directory, as in "Installed ·
        // v1.4.0 · ~/.orvella/bin". Without one it reads "Not installed".
        QCOMPARE(cliStep->findChild<QLabel *>(QStringLiteral("setupStepDetail"))->text(),
                 cli ? QStringLiteral("Installed · v1.4.0 · ~/.orvella/bin") : QStringLiteral("Not installed"));
    }

    // No check() and no CLI here. The primary button starts the install, and the installer
    // download then fails against the unreachable web base URL.
    void aFailedStepOpensTheDetails()
    {
        auto view = makeView();
        child<QPushButton>(*view, "setupPrimary")->click();
        QVERIFY(setup().isInstalling());
        QCOMPARE(text(*view, "setupTitle"), QStringLiteral("Working…"));
        QVERIFY(Screenshots::save(view.get(), QStringLiteral("setup-assistant-working")));
        QVERIFY(child<QPushButton>(*view, "setupCancel")->isVisible());
        QVERIFY(!child<QPushButton>(*view, "setupSkip")->isEnabled());
        QCOMPARE(child<QPushButton>(*view, "setupPrimary")->text(), QStringLiteral("Setting Up…"));
        // The install runs asynchronously; the test allows it up to 10 s to reach its failure.
        QTRY_VERIFY_WITH_TIMEOUT(!setup().isInstalling(), 10000);
        QCOMPARE(text(*view, "setupTitle"), QStringLiteral("Something went wrong"));
        QCOMPARE(child<QWidget>(*view, "setupHeroBadge")->property("badge").toString(), QStringLiteral("failure"));
        QCOMPARE(text(*view, "setupSubtitle"), QStringLiteral("One step didn't finish. Try again, or run the commands in Terminal."));
        QCOMPARE(text(*view, "setupNoticeTitle"), QStringLiteral("Install the Orvella CLI"));
        QVERIFY(text(*view, "setupNoticeDetail").startsWith(QStringLiteral("Something went wrong: The installer couldn't be downloaded")));
        QCOMPARE(child<QPushButton>(*view, "setupPrimary")->text(), QStringLiteral("Try Again"));
        QVERIFY(view->showsLog());
        QVERIFY(child<QWidget>(*view, "setupLogConsole")->isVisible());
        QVERIFY(Screenshots::save(view.get(), QStringLiteral("setup-assistant-failed")));
        // The log holds the single command that was tried: the web base URL with "/i" appended,
        // piped to bash.
        QCOMPARE(view->logText(), QStringLiteral("$ curl -fsSL http://127.0.0.1:9/i | bash"));
        // Collapsed by the user, it stays collapsed.
        child<QPushButton>(*view, "setupDetailsToggle")->click();
        QVERIFY(!view->showsLog());
        QCOMPARE(child<QPushButton>(*view, "setupDetailsToggle")->text(), QStringLiteral("Show Details"));
        QCOMPARE(child<QPushButton>(*view, "setupDetailsToggle")->property("expanded").toBool(), false);
        QTRY_VERIFY(!child<QWidget>(*view, "setupLogConsole")->isVisible());
        // The chevron animates, so QTRY waits for it to settle at 0° when collapsed and 90° when
        // expanded.
        QTRY_COMPARE(child<DisclosureButton>(*view, "setupDetailsToggle")->chevronAngle(), 0.0);
        child<QPushButton>(*view, "setupDetailsToggle")->click();
        QTRY_COMPARE(child<DisclosureButton>(*view, "setupDetailsToggle")->chevronAngle(), 90.0);
        QVERIFY(child<QWidget>(*view, "setupLogConsole")->isVisible());
    }

    void returnPressesTheMainButton_data()
    {
        QTest::addColumn<int>("key");
        // Whether the person moved the focus first: at launch nothing was focused yet, and the
        // window-scoped shortcut answered no key until Tab was pressed.
        QTest::addColumn<bool>("focusMoved");
        // Both Return and keypad Enter must trigger the primary button.
        QTest::newRow("return") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("return at launch") << int(Qt::Key_Return) << false;
    }
    void returnPressesTheMainButton()
    {
        QFETCH(int, key);
        QFETCH(bool, focusMoved);
        auto view = makeView();
        // The window is activated so focus and key events reach the view.
        QApplication::setActiveWindow(view.get());
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        if (focusMoved)
            child<QPushButton>(*view, "setupSkip")->setFocus();
        else
            QCOMPARE(QApplication::focusWidget(), child<QPushButton>(*view, "setupPrimary"));
        // The key goes to whatever holds focus. Even with Skip focused, Return starts the setup
        // rather than skipping.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(setup().isInstalling());
        // Waiting for the failing install to end keeps cleanup from tearing down the service
        // mid-run.
        QTRY_VERIFY_WITH_TIMEOUT(!setup().isInstalling(), 10000);
    }

    // With no CLI found, check() leaves the gate blocked. Skipping passes the gate but records
    // setupSkipped as the service's problem.
    void skipForNowOpensTheApplication()
    {
        QVERIFY(TestSupport::runTask(setup().check()).finished);
        QCOMPARE(setup().gate(), LocalSetup::Gate::blocked);
        auto view = makeView();
        child<QPushButton>(*view, "setupSkip")->click();
        QCOMPARE(setup().gate(), LocalSetup::Gate::passed);
        QCOMPARE(setup().problem(), std::optional(LocalSetupProblem::setupSkipped));
    }

    // The account step with fake-orvella's "auth" waiting for the browser.
    void browserApprovalShowsOpenPage()
    {
        // The fixture supplies a fake orvella tool and a machine pointing at it.
        // FAKE_ORVELLA_WEB_HOST names the host whose approval the fake's auth step waits on.
        LocalSetupFixture doubles;
        doubles.installFakeTool();
        doubles.environment.insert(QStringLiteral("FAKE_ORVELLA_WEB_HOST"), QStringLiteral("orvella.example"));
        setup().setMachine(doubles.machine());
        setup().setWebBaseUrl(QUrl(QStringLiteral("https://orvella.example")));
        m_cli = LocalCLIInstall{doubles.path(QStringLiteral(".orvella/bin/orvella")), QStringLiteral("1.4.0")};
        auto view = makeView();
        // Setup is started on the service directly rather than through the button. With the CLI
        // already present, it moves on to the account step.
        setup().startSetup(m_shell->model->services().network(), false);
        QTRY_COMPARE_WITH_TIMEOUT(text(*view, "setupSubtitle"), QStringLiteral("Step 2 of 4 · Connect your account"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(child<QWidget>(*view, "setupBrowserNotice")->isVisible(), 10000);
        // The status notice fades out as the browser notice comes in.
        QTRY_VERIFY(!child<QWidget>(*view, "setupStatusNotice")->isVisible());
        QCOMPARE(text(*view, "setupBrowserDetail"), QStringLiteral("Approve this computer on orvella.example, then come back here."));
        const QWidget *account = view->findChild<QWidget *>(QStringLiteral("setupStep-account"));
        QCOMPARE(account->findChild<QLabel *>(QStringLiteral("setupStepDetail"))->text(),
                 QStringLiteral("Waiting for approval in your browser…"));
        QVERIFY(Screenshots::save(view.get(), QStringLiteral("setup-assistant-browser")));
        child<QPushButton>(*view, "setupOpenPage")->click();
        // Open Page emits openLinkRequested with the approval URL on the web base URL, captured
        // here rather than opened.
        QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("https://orvella.example/cli/integration?code=X"))});
        // Cancel stops the running setup. The view returns to its pre-setup title, and the log
        // ends with "Cancelled.".
        child<QPushButton>(*view, "setupCancel")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!setup().isInstalling(), 5000);
        QCOMPARE(text(*view, "setupTitle"), QStringLiteral("Let's set up this computer"));
        QCOMPARE(setup().log().last(), QStringLiteral("Cancelled."));
    }

    // "Copy Log" puts exactly the log's lines on the clipboard, joined by line feeds with none
    // after the last, in place of what the clipboard held.
    void copyLogCopiesTheLinesExactly()
    {
        LocalSetupFixture doubles;
        doubles.installFakeTool();
        // Makes the fake tool fail its codex command, so the log ends with "orvella codex:
        // failed".
        doubles.environment.insert(QStringLiteral("FAKE_ORVELLA_FAIL"), QStringLiteral("codex"));
        setup().setMachine(doubles.machine());
        m_cli = LocalCLIInstall{doubles.path(QStringLiteral(".orvella/bin/orvella")), QStringLiteral("1.4.0")};
        QVERIFY(TestSupport::runTask(setup().check()).finished);
        auto view = makeView();
        // Runs a single repair action rather than the whole setup, so its failure is not a failed
        // step.
        setup().runAction(LocalSetup::Action::installTracking(AgentBrand::codex));
        QTRY_VERIFY_WITH_TIMEOUT(!setup().runningAction(), 10000);
        // A repair's failure is no failed step: Details, and Copy Log with them, stay closed.
        QVERIFY(child<QWidget>(*view, "setupDetailsToggle")->isVisible());
        QVERIFY(!child<QWidget>(*view, "setupCopyLog")->isVisible());
        child<QPushButton>(*view, "setupDetailsToggle")->click();
        QVERIFY(child<QWidget>(*view, "setupCopyLog")->isVisible());

        // The clipboard is seeded with other text, so the comparison proves Copy Log replaced it.
        QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
        child<QToolButton>(*view, "setupCopyLog")->click();
        const QString expected = QStringLiteral("$ orvella codex install\norvella codex: failed");
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        // The log panel shows the same text the clipboard received.
        QCOMPARE(view->findChild<QPlainTextEdit *>(QStringLiteral("setupLogText"))->toPlainText(), expected);
    }

    // The card is clipped to its rounded shape and casts its shadow downwards onto what lies
    // behind it.
    void cardHasRoundedCornersAndAShadow()
    {
        // A red backdrop with 60 px margins on every side lets both the card's corners and its
        // shadow be read against a known colour.
        QWidget backdrop;
        QPalette red = backdrop.palette();
        red.setColor(QPalette::Window, Qt::red);
        backdrop.setPalette(red);
        backdrop.setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(&backdrop);
        layout->setContentsMargins(60, 60, 60, 60);
        // Parented to the backdrop, so the backdrop's destruction deletes the view.
        auto *view = new SetupAssistantView(setup(), m_shell->model->services().auth(), m_shell->model->services().network(),
                                            &backdrop);
        // Keeps the card's own colours, not the red of what lies behind it.
        view->setPalette(QApplication::palette());
        layout->addWidget(view);
        // The 820×560 card plus 2×60 px of margin on each axis; the size check below confirms the
        // layout gave the card exactly 820×560.
        backdrop.resize(820 + 120, 560 + 120);
        backdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&backdrop));
        const QImage picture = backdrop.grab().toImage();
        const QRect card = view->geometry();
        QCOMPARE(card.size(), QSize(820, 560));
        const auto redness = [&picture](QPoint point) { return QColor(picture.pixel(point)); };
        // Outside the rounded corner the backdrop shows; inside the card its sidebar does.
        QVERIFY(redness(card.topLeft() + QPoint(2, 2)).red() > 200);
        QVERIFY(redness(card.topLeft() + QPoint(2, 2)).green() < 40);
        QVERIFY(redness(card.topLeft() + QPoint(60, 60)).green() > 200);
        // Just below the card the backdrop is darkened; far below it, and above it, it is not.
        const int middle = card.center().x();
        // 12 px below the card the red is dimmed below 240 by the shadow. 58 px below, still
        // within the 60 px margin, it is near full red. Above the card it is redder than below.
        QVERIFY(redness(QPoint(middle, card.bottom() + 12)).red() < 240);
        QVERIFY(redness(QPoint(middle, card.bottom() + 58)).red() > 250);
        QVERIFY(redness(QPoint(middle, card.top() - 12)).red() > redness(QPoint(middle, card.bottom() + 12)).red());
    }

    // Use Terminal opens a popover listing the manual commands in order: the installer with the
    // web base URL, auth, the two agent installs and the daemon reinstall.
    void manualCommandsAreListed()
    {
        auto view = makeView();
        child<QPushButton>(*view, "setupUseTerminal")->click();
        auto *popover = view->findChild<QWidget *>(QStringLiteral("manualCommandsPopover"));
        QVERIFY(popover);
        QStringList commands;
        for (QLabel *label : popover->findChildren<QLabel *>(QStringLiteral("manualCommandText")))
            commands.append(label->text());
        QCOMPARE(commands, QStringList({QStringLiteral("curl -fsSL http://127.0.0.1:9/i | bash"), QStringLiteral("orvella auth"),
                                        QStringLiteral("orvella cc install"), QStringLiteral("orvella codex install"),
                                        QStringLiteral("orvella daemon reinstall")}));
        // The popover is closed before the view is destroyed at the end of the test.
        popover->close();
    }
};

} // namespace SetupAssistantViewTests

using SetupAssistantViewTests::tst_SetupAssistantView;

// Creates the QApplication and runs each private slot, with init before and cleanup after every
// test.
QTEST_MAIN(tst_SetupAssistantView)
#include "tst_SetupAssistantView.moc"
