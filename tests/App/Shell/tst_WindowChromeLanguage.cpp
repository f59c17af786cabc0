/*
 * Checks that installing a translator while the app runs puts every window's own text into the new
 * language, without losing the window's state. The tests use a PseudoTranslator whose output
 * `isWrapped` can recognise. The helpers in the anonymous namespace walk menus, sidebar rows and
 * shown labels or buttons, and return the texts that are not wrapped, so an empty list means the
 * switch reached everything. One `DoubleAppFixture` and its main window are built once and shared
 * by every test. `cleanup` removes the translator and closes every other window, so each test
 * starts in the source language with only the main window open.
 */
#include "App/Menus/AppMenuBar.h"
#include "App/Navigation/MacRoute.h"
#include "App/Navigation/MacRouter.h"
#include "App/Navigation/SettingsPane.h"
#include "App/Navigation/SettingsRouter.h"
#include "App/Shell/MainWindowRoot.h"
#include "App/Shell/SessionWindow.h"
#include "App/Sidebar/SidebarView.h"
#include "MenuBar/MenuBarContentView.h"
#include "Settings/SettingsRoot.h"

#include "DoubleAppFixture.h"
#include "PseudoTranslator.h"
#include "ShellFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Row selector for the data-driven `everyWindowFollowsTheLanguage`, which sends each value to its
// own check method.
enum class Window { main, session, settings, trayPanel };

// The texts of a menu and of everything in it that went around the translation; the list of
// open windows shows window titles, which are not the menu's own.
QStringList bareMenuTexts(QMenu *menu)
{
    // Each entry reads "objectName: text", so a failure message names the action that was missed.
    QStringList bare;
    if (!PseudoTranslator::isWrapped(menu->title()))
        bare.append(menu->objectName() + QStringLiteral(": ") + menu->title());
    for (QAction *action : menu->actions()) {
        // Separators and empty texts have nothing to translate. Actions named with the "window."
        // prefix are the open-window entries, which show window titles.
        if (action->isSeparator() || action->text().isEmpty() || action->objectName().startsWith(QLatin1String("window.")))
            continue;
        // A submenu's own title is checked by the recursive call, so the action that carries it is
        // not checked a second time.
        if (action->menu())
            bare += bareMenuTexts(action->menu());
        else if (!PseudoTranslator::isWrapped(action->text()))
            bare.append(action->objectName() + QStringLiteral(": ") + action->text());
    }
    return bare;
}

QStringList bareMenuBarTexts(QMainWindow *window)
{
    QStringList bare;
    // Only menu-bar entries that open a menu are walked; a plain action on the bar itself is not
    // checked.
    for (QAction *entry : window->menuBar()->actions()) {
        QMenu *menu = entry->menu();
        if (!menu)
            continue;
        // Showing a menu is when the lists that follow the moment are filled.
        Q_EMIT menu->aboutToShow();
        bare += bareMenuTexts(menu);
    }
    return bare;
}

QStringList bareSidebarTexts(SidebarView *sidebar)
{
    QStringList bare;
    // The iterator visits every item in the tree, children included, but only column 0 is read.
    for (QTreeWidgetItemIterator it(sidebar->list()); *it; ++it) {
        if (!PseudoTranslator::isWrapped((*it)->text(0)))
            bare.append((*it)->text(0));
    }
    return bare;
}

// The shown texts of labels and buttons that went around the translation; that nothing was
// shown counts as a finding too, so an empty list always means texts were checked.
QStringList bareShownTexts(const QList<QWidget *> &widgets)
{
    QStringList bare;
    int shown = 0;
    for (QWidget *widget : widgets) {
        QString text;
        // Widgets that are neither labels nor buttons keep an empty text, so the test below skips
        // them along with hidden ones.
        if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        if (!widget->isVisible() || text.isEmpty())
            continue;
        ++shown;
        if (!PseudoTranslator::isWrapped(text))
            bare.append(widget->objectName() + QStringLiteral(": ") + text);
    }
    if (shown == 0)
        bare.append(QStringLiteral("(no text shown)"));
    return bare;
}

// The buttons of the Settings pane in front, and its labels where none shows data (General's
// do not; This Computer's show versions, paths and commands).
QStringList bareCurrentPaneTexts(SettingsRoot *root, bool labelsToo)
{
    QList<QWidget *> widgets;
    // `findChildren` searches recursively, so widgets nested anywhere inside the pane in front are
    // included. Panes behind it are not.
    for (QWidget *widget : root->currentWidget()->findChildren<QWidget *>()) {
        // With `labelsToo` false only buttons are collected, so labels that show data in the
        // source language do not count as findings.
        if ((labelsToo && qobject_cast<QLabel *>(widget)) || qobject_cast<QAbstractButton *>(widget))
            widgets.append(widget);
    }
    return bareShownTexts(widgets);
}

} // namespace

// Test functions share one application fixture. Each test installs the pseudo translator itself,
// and `cleanup` undoes it afterwards.
class tst_WindowChromeLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void everyWindowFollowsTheLanguage_data();
    void everyWindowFollowsTheLanguage();
    void welcomePhaseWindowTitle();
    void aPaneHiddenAtTheSwitchFollowsWhenShown();
    void aSwitchFromInsideAPaneDestroysNothingUnderIt();

private:
    SettingsRoot *openSettings(SettingsPane pane);
    void installPseudo();
    void checkMainWindow();
    void checkSessionWindow();
    void checkSettingsWindow();
    void checkTrayPanel();

    // Created once in `initTestCase` and kept across every test; the main window inside it is
    // never closed by `cleanup`.
    std::unique_ptr<DoubleAppFixture> m_app;
    // Null whenever no translator is installed; `cleanup` uses that to know whether there is
    // anything to remove.
    std::unique_ptr<PseudoTranslator> m_pseudo;
    // The tray panel built by `checkTrayPanel`. Its context holds a reference to the network
    // service and lambdas that use the auth service, so it is reset before `m_app` is.
    std::unique_ptr<MenuBarContentView> m_panel;
};

void tst_WindowChromeLanguage::initTestCase()
{
    m_app = std::make_unique<DoubleAppFixture>();
    // A failure in `initTestCase` makes QtTest skip every test, so the others never run against a
    // window that never became ready.
    QVERIFY(m_app->signInToReadyWindow());
    m_app->main->resize(1400, 900);
}

void tst_WindowChromeLanguage::cleanupTestCase()
{
    m_panel.reset();
    m_app.reset();
}

void tst_WindowChromeLanguage::cleanup()
{
    // The translator is removed and events are processed first, so windows go back to the source
    // language before the next test. Only then is the object destroyed, so the application never
    // keeps a pointer to a deleted translator.
    if (m_pseudo) {
        QCoreApplication::removeTranslator(m_pseudo.get());
        QApplication::processEvents();
        m_pseudo.reset();
    }
    m_panel.reset();
    // Closes the settings and session windows a test opened. The shared main window stays open for
    // the next test.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != m_app->main && window->isVisible())
            window->close();
    }
    QApplication::processEvents();
}

SettingsRoot *tst_WindowChromeLanguage::openSettings(SettingsPane pane)
{
    // The pane is chosen before the window opens, so the window comes up with that pane in front.
    m_app->model->settingsRouter().setPane(pane);
    m_app->windows->openSettings();
    // Null if no settings window is shown; callers `QVERIFY` the result.
    QWidget *settings = DoubleAppFixture::shownWindow(QStringLiteral("settings"));
    return settings ? settings->findChild<SettingsRoot *>() : nullptr;
}

void tst_WindowChromeLanguage::installPseudo()
{
    m_pseudo = std::make_unique<PseudoTranslator>();
    // The install makes Qt deliver a language change to the application's widgets. That is what
    // the checks below wait for.
    QVERIFY(QCoreApplication::installTranslator(m_pseudo.get()));
}

void tst_WindowChromeLanguage::everyWindowFollowsTheLanguage_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("main window") << Window::main;
    QTest::newRow("session window") << Window::session;
    QTest::newRow("settings window") << Window::settings;
    QTest::newRow("tray panel") << Window::trayPanel;
}

// Each window is open before the switch, and everything it says in its own words is in the new
// language afterwards, with the route or the selected pane as it was.
void tst_WindowChromeLanguage::everyWindowFollowsTheLanguage()
{
    QFETCH(Window, window);
    switch (window) {
    case Window::main:
        return checkMainWindow();
    case Window::session:
        return checkSessionWindow();
    case Window::settings:
        return checkSettingsWindow();
    case Window::trayPanel:
        return checkTrayPanel();
    }
}

void tst_WindowChromeLanguage::checkMainWindow()
{
    MainWindow *main = m_app->main;
    MacRouter &router = m_app->model->router();
    // The selection is set first, and then a route below the account item pushes billing. This
    // leaves the detail column deeper than the item's root.
    router.setSelection(MacSidebarItem::sessions);
    // A route above an item's root: the detail column shows Back, and the route must survive.
    router.navigate(MacSidebarItem::account, {MacRoute::billing()});
    auto *sidebar = main->findChild<SidebarView *>();
    QVERIFY(sidebar);
    // The selection and paths are copied before the switch, so the comparisons at the end show
    // that retranslation did not reset navigation.
    const MacSidebarItem selection = router.selection();
    const auto paths = router.paths();

    installPseudo();
    // `QTRY_` retries while the event loop runs, so texts that are retranslated in later events
    // are waited for. The second argument rebuilds the message only when the check fails.
    QTRY_VERIFY2(PseudoTranslator::isWrapped(main->windowTitle()), qPrintable(main->windowTitle()));
    QTRY_VERIFY2(bareMenuBarTexts(main).isEmpty(), qPrintable(bareMenuBarTexts(main).join(QStringLiteral(" | "))));
    QVERIFY2(bareSidebarTexts(sidebar).isEmpty(), qPrintable(bareSidebarTexts(sidebar).join(QStringLiteral(" | "))));
    auto *back = main->findChild<QPushButton *>(QStringLiteral("detailBack"));
    // A visible Back button confirms that the route above the root is still what the detail column
    // shows.
    QVERIFY(back && back->isVisible());
    QVERIFY2(PseudoTranslator::isWrapped(back->text()), qPrintable(back->text()));
    auto *chip = main->findChild<QWidget *>(QStringLiteral("accountChip"));
    QVERIFY(chip);
    QVERIFY2(PseudoTranslator::isWrapped(chip->toolTip()), qPrintable(chip->toolTip()));
    QCOMPARE(router.selection(), selection);
    QCOMPARE(router.paths(), paths);
    // The sidebar's highlighted row must still be the selected item's row, not just the router's
    // value.
    QCOMPARE(sidebar->list()->currentItem(), sidebar->rowOf(selection));
}

void tst_WindowChromeLanguage::checkSessionWindow()
{
    // The session id ends up in the window's object name, which is how `shownWindow` finds it.
    m_app->windows->openSessionWindow(SessionRef{QStringLiteral("s-language")});
    auto *window = qobject_cast<SessionWindow *>(DoubleAppFixture::shownWindow(QStringLiteral("session-s-language")));
    QVERIFY(window);

    installPseudo();
    QTRY_VERIFY2(bareMenuBarTexts(window).isEmpty(), qPrintable(bareMenuBarTexts(window).join(QStringLiteral(" | "))));
    // The window still carries the same object name after the switch, so it is still the window
    // for this session.
    QCOMPARE(window->objectName(), QStringLiteral("session-s-language"));
}

void tst_WindowChromeLanguage::checkSettingsWindow()
{
    SettingsRoot *root = openSettings(SettingsPane::thisMac);
    QVERIFY(root);
    QWidget *window = root->window();
    // Captured before the switch, so the test can prove the switch kept the same tab in front.
    const int selected = root->currentIndex();
    QCOMPARE(root->currentWidget()->objectName(), QStringLiteral("thisMac"));

    installPseudo();
    QTRY_VERIFY2(PseudoTranslator::isWrapped(window->windowTitle()), qPrintable(window->windowTitle()));
    // Every tab title is checked, including those of panes not in front.
    for (int i = 0; i < root->count(); ++i)
        QVERIFY2(PseudoTranslator::isWrapped(root->tabText(i)), qPrintable(root->tabText(i)));
    auto *close = window->findChild<QAction *>(QStringLiteral("closeSettingsAction"));
    QVERIFY(close);
    QVERIFY2(PseudoTranslator::isWrapped(close->text()), qPrintable(close->text()));
    // Only buttons, because the This Computer pane's labels show data.
    QTRY_VERIFY2(bareCurrentPaneTexts(root, false).isEmpty(), qPrintable(bareCurrentPaneTexts(root, false).join(QStringLiteral(" | "))));
    QCOMPARE(root->currentIndex(), selected);
    // The router must agree with the widget: the pane did not change on either side.
    QCOMPARE(m_app->model->settingsRouter().pane(), SettingsPane::thisMac);
}

void tst_WindowChromeLanguage::checkTrayPanel()
{
    NetworkService &network = m_app->model->services().network();
    AuthService &auth = m_app->model->services().auth();
    // The context is built from stubs: authentication comes from the model's auth service, the
    // daemon always reports running, and the coroutine hook finishes at once.
    m_panel = std::make_unique<MenuBarContentView>(MenuBarContext{
        network,
        [&auth] { return auth.isAuthenticated(); },
        [&auth] { return auth.currentUser() ? std::optional(auth.currentUser()->id) : std::nullopt; },
        nullptr,
        []() -> QCoro::Task<> { co_return; },
        [] { return MenuBarDaemonStatus{MenuBarDaemonStatus::Kind::running, QStringLiteral("3 ms")}; },
        {},
    });
    m_panel->show();
    // Waits until the panel has built its signed-in content, so the texts checked are the ones a
    // signed-in user sees.
    QTRY_VERIFY(m_panel->findChild<QWidget *>(QStringLiteral("menuBarSignedIn")));

    installPseudo();
    // Each call searches the panel again, so every retry of `QTRY_VERIFY2` looks at the widgets
    // that exist at that moment.
    const auto panelTexts = [this] {
        QList<QWidget *> widgets;
        for (QLabel *title : m_panel->findChildren<QLabel *>(QStringLiteral("menuBarSectionTitle")))
            widgets.append(title);
        if (auto *footer = m_panel->findChild<QWidget *>(QStringLiteral("menuBarFooter"))) {
            for (QLabel *label : footer->findChildren<QLabel *>()) {
                if (label->objectName() != QLatin1String("menuBarShortcutHint"))
                    widgets.append(label);
            }
        }
        widgets.append(m_panel->findChild<QLabel *>(QStringLiteral("menuBarStatus")));
        return widgets;
    };
    // Five section titles, three footer labels and the status label. Pinning the count means a
    // widget that is missing fails here, instead of leaving fewer texts to pass.
    QCOMPARE(panelTexts().size(), 5 + 3 + 1);
    QTRY_VERIFY2(bareShownTexts(panelTexts()).isEmpty(), qPrintable(bareShownTexts(panelTexts()).join(QStringLiteral(" | "))));
    auto *refresh = m_panel->findChild<QWidget *>(QStringLiteral("menuBarRefresh"));
    QVERIFY(refresh);
    QVERIFY2(PseudoTranslator::isWrapped(refresh->toolTip()), qPrintable(refresh->toolTip()));
}

// A window on the sign-in phase is titled by the window itself, not by a screen.
void tst_WindowChromeLanguage::welcomePhaseWindowTitle()
{
    // The `ShellFixture` constructor overwrites the API base URL variable, so its previous value
    // is saved here and put back afterwards.
    const QByteArray apiBase = qgetenv("ORVELLA_API_BASE_URL");
    // Signed out: no session is stored, so the window has to open on the sign-in phase.
    ShellFixture shell(false);
    qputenv("ORVELLA_API_BASE_URL", apiBase);
    MainWindow window(*shell.environment, QStringLiteral("main-welcome"), shell.windows);
    window.show();
    QTRY_COMPARE(window.root()->phase(), MainWindowRoot::Phase::signIn);
    // Checked in the source language before the switch, so the check that follows proves the
    // window's own title was retranslated.
    QCOMPARE(window.windowTitle(), QStringLiteral("Welcome to Orvella"));

    installPseudo();
    QTRY_VERIFY2(PseudoTranslator::isWrapped(window.windowTitle()), qPrintable(window.windowTitle()));
    // Retranslating must not move the window out of the sign-in phase.
    QCOMPARE(window.root()->phase(), MainWindowRoot::Phase::signIn);
}

// Settings panes not in front at the switch are built for the new language when they show.
void tst_WindowChromeLanguage::aPaneHiddenAtTheSwitchFollowsWhenShown()
{
    // The switch happens while This Computer is in front, so General is not the visible pane at
    // that moment.
    SettingsRoot *root = openSettings(SettingsPane::thisMac);
    QVERIFY(root);
    installPseudo();
    QTRY_VERIFY2(bareCurrentPaneTexts(root, false).isEmpty(), qPrintable(bareCurrentPaneTexts(root, false).join(QStringLiteral(" | "))));
    // Bringing General forward after the switch. Labels are now included, since General's labels
    // show no data.
    m_app->model->settingsRouter().setPane(SettingsPane::general);
    QCOMPARE(root->currentWidget()->objectName(), QStringLiteral("general"));
    QTRY_VERIFY2(bareCurrentPaneTexts(root, true).isEmpty(), qPrintable(bareCurrentPaneTexts(root, true).join(QStringLiteral(" | "))));
}

// The language picker switches from inside its own signal: nothing it is part of may go away
// before its handler returns, and everything follows once the event loop runs.
void tst_WindowChromeLanguage::aSwitchFromInsideAPaneDestroysNothingUnderIt()
{
    SettingsRoot *root = openSettings(SettingsPane::thisMac);
    QVERIFY(root);
    // `QPointer` turns null when the button is deleted, so the test can see it being replaced
    // without touching a dangling pointer.
    QPointer<QPushButton> control = root->currentWidget()->findChild<QPushButton *>(QStringLiteral("thisMacCheckNow"));
    QVERIFY(control);
    QPointer<QWidget> mainContent = m_app->main->root()->findChild<QWidget *>(QStringLiteral("sidebar"));
    bool aliveAfterSwitch = false;
    // Connected directly in the same thread, so the lambda runs inside the emit below, while the
    // button's signal is still being delivered.
    connect(control, &QAbstractButton::pressed, this, [&] {
        installPseudo();
        // Checked at once after the install, still inside the handler: the button and the main
        // window's sidebar both still exist, and the button is still shown.
        aliveAfterSwitch = control && mainContent && control->isVisible();
    });
    // Emitting `pressed` directly calls the handler without a mouse press or a shown cursor.
    Q_EMIT control->pressed();
    QVERIFY(aliveAfterSwitch);
    // Built again for the new language once the switch has been handled.
    QTRY_VERIFY(!control);
    // The replacement is searched for under the pane in front; finding it shows the pane was
    // rebuilt rather than left empty.
    auto *rebuilt = root->currentWidget()->findChild<QPushButton *>(QStringLiteral("thisMacCheckNow"));
    QVERIFY(rebuilt);
    QTRY_VERIFY2(PseudoTranslator::isWrapped(rebuilt->text()), qPrintable(rebuilt->text()));
}

// `QTEST_MAIN` creates the `QApplication` the widgets need and runs every private slot in
// declaration order.
QTEST_MAIN(tst_WindowChromeLanguage)
#include "tst_WindowChromeLanguage.moc"
