#include "App/Menus/AppMenuBar.h"
#include "UI/ApplicationStyle.h"
#include "App/Shell/AppWindows.h"
#include "App/Shell/MainWindow.h"
#include "Screens/SetupAssistant/SetupAssistantView.h"
#include "Settings/ThisMacPane.h"
#include "Stores/LocalSetup/LocalSetupService.h"

#include "ScreenshotAppearance.h"
#include "ShellFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QTest>

namespace SetupPhaseTests {

using Status = DaemonStatusClient::Status;

// The set-up phase inside the real main window: its menus, and the way from "Skip for Now"
// through the sidebar's status row to the This Computer pane.
class tst_SetupPhase : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellFixture> m_shell;
    std::unique_ptr<AppWindows> m_windows;
    int m_checks = 0;

    static QWidget *topLevel(const QString &name)
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == name && widget->isVisible())
                return widget;
        }
        return nullptr;
    }

    // Opens the main window over a machine without the tool, and waits for the assistant.
    MainWindow *openInSetupPhase()
    {
        m_windows->navigator().showMainWindow();
        auto *main = qobject_cast<MainWindow *>(topLevel(QStringLiteral("main")));
        if (!main)
            return nullptr;
        if (!QTest::qWaitFor([main] { return main->findChild<SetupAssistantView *>() != nullptr; }, 10000))
            return nullptr;
        return main;
    }

private Q_SLOTS:
    void init()
    {
        m_shell = std::make_unique<ShellFixture>(true);
        m_checks = 0;
        LocalSetupService &setup = m_shell->model->localSetup();
        setup.setCliFinder([this](bool) -> QCoro::Task<std::optional<LocalCLIInstall>> {
            ++m_checks;
            co_return std::nullopt;
        });
        setup.setDaemonQuery([](QString, double) -> QCoro::Task<Status> {
            co_return Status::stopped(QStringLiteral("connect() failed: No such file or directory"));
        });
        m_windows = std::make_unique<AppWindows>(*m_shell->environment);
    }
    void cleanup()
    {
        m_windows.reset();
        TestSupport::drainPostedEvents();
        m_shell.reset();
    }

    // View › Refresh is the assistant's "Check Again" while the set-up phase is in front.
    void viewMenuRefreshChecksTheSetUp()
    {
        MainWindow *main = openInSetupPhase();
        QVERIFY(main);
        // The assistant's window is titled for what it does, not with the application's name.
        QCOMPARE(main->windowTitle(), QStringLiteral("Set Up This Computer"));
        // The card keeps its size in the middle of a larger window.
        main->resize(1300, 900);
        auto *assistant = main->findChild<SetupAssistantView *>();
        QTRY_VERIFY(qAbs(assistant->geometry().center().x() - assistant->parentWidget()->rect().center().x()) <= 1);
        QCOMPARE(assistant->width(), 820);
        QVERIFY(assistant->height() > 440);
        LocalSetupService &setup = m_shell->model->localSetup();
        QTRY_VERIFY(!setup.isChecking());
        QAction *refresh = main->menus()->action(QStringLiteral("refresh"));
        QVERIFY(refresh);
        QTRY_VERIFY(refresh->isEnabled());
        QCOMPARE(refresh->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        const int before = m_checks;
        refresh->trigger();
        QTRY_COMPARE(m_checks, before + 1);
        QTRY_VERIFY(!setup.isChecking());
        // Still blocked: the assistant stays, and its refresh stays on offer.
        QCOMPARE(setup.gate(), LocalSetup::Gate::blocked);
        QTRY_VERIFY(refresh->isEnabled());
    }

    void skipThenFinishSetupOpensThisMac()
    {
        MainWindow *main = openInSetupPhase();
        QVERIFY(main);
        QTRY_VERIFY(!m_shell->model->localSetup().isChecking());
        main->findChild<QPushButton *>(QStringLiteral("setupSkip"))->click();
        QTRY_VERIFY(m_windows->isReady());
        QTRY_VERIFY(!main->findChild<SetupAssistantView *>());

        auto *row = main->findChild<QWidget *>(QStringLiteral("sidebarStatusRow"));
        QVERIFY(row);
        auto *button = row->findChild<QPushButton *>(QStringLiteral("sidebarStatusButton"));
        QTRY_VERIFY(button->isVisible());
        QCOMPARE(row->findChild<QLabel *>(QStringLiteral("sidebarStatusAction"))->text(), QStringLiteral("Finish Setup…"));
        QVERIFY(row->findChild<QLabel *>(QStringLiteral("sidebarStatusTitle"))->text().startsWith(QStringLiteral("Setup")));

        button->click();
        QWidget *settings = nullptr;
        QTRY_VERIFY((settings = topLevel(QStringLiteral("settings"))) != nullptr);
        QCOMPARE(m_shell->model->settingsRouter().pane(), SettingsPane::thisMac);
        auto *pane = settings->findChild<ThisMacPane *>();
        QVERIFY(pane);
        QTRY_VERIFY(pane->isVisible());
        // The pane tells what is left to do: the skipped set-up's banner and the missing tool.
        QVERIFY(pane->findChild<QWidget *>(QStringLiteral("thisMacProblemBanner")));
        QTRY_COMPARE(pane->findChild<QLabel *>(QStringLiteral("thisMacToolStatus"))->text(), QStringLiteral("Not installed"));
        settings->close();
    }

    void footerButtonsShowTheirFocus_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // "Use Terminal Instead" and "Skip for Now" changed no pixel when Tab reached them.
    void footerButtonsShowTheirFocus()
    {
        QFETCH(bool, dark);
        QApplication::setStyle(new ApplicationStyle(QStyleFactory::create(QStringLiteral("fusion"))));
        setScreenshotAppearance(dark);
        const auto light = qScopeGuard([] { setScreenshotAppearance(false); });
        MainWindow *main = openInSetupPhase();
        QVERIFY(main);
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTRY_VERIFY(!m_shell->model->localSetup().isChecking());
        for (const char *name : {"setupUseTerminal", "setupSkip"}) {
            auto *button = main->findChild<QPushButton *>(QLatin1String(name));
            QVERIFY2(button && button->isVisible(), name);
            const QRect area = QRect(button->mapTo(main, QPoint()), button->size()).adjusted(-4, -4, 4, 4);
            main->findChild<QPushButton *>(QStringLiteral("setupCheckAgain"))->setFocus(Qt::MouseFocusReason);
            const QImage before = main->grab(area).toImage();
            button->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), button);
            QVERIFY2(main->grab(area).toImage() != before, name);
        }
    }

    // The window jumped up and left when the set-up ended and the screens came in.
    void windowKeepsItsPlaceWhenTheSetUpEnds()
    {
        MainWindow *main = openInSetupPhase();
        QVERIFY(main);
        QVERIFY(QTest::qWaitForWindowExposed(main));
        main->move(61, 80);
        QTRY_COMPARE(main->pos(), QPoint(61, 80));
        const QRect before = main->geometry();
        QTRY_VERIFY(!m_shell->model->localSetup().isChecking());
        main->findChild<QPushButton *>(QStringLiteral("setupSkip"))->click();
        QTRY_VERIFY(m_windows->isReady());
        QTRY_VERIFY(!main->findChild<SetupAssistantView *>());
        QApplication::processEvents();
        QCOMPARE(main->geometry(), before);
    }
};

} // namespace SetupPhaseTests

using SetupPhaseTests::tst_SetupPhase;

QTEST_MAIN(tst_SetupPhase)
#include "tst_SetupPhase.moc"
