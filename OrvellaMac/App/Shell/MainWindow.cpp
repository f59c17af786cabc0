#include "MainWindow.h"

#include "MainSplitView.h"

#include "App/Menus/AppMenuBar.h"
#include "App/Menus/FocusedCommandActions.h"
#include "App/Menus/SessionCommandMenus.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRouter.h"
#include "App/Navigation/SettingsRouter.h"
#include "MainWindowRoot.h"
#include "SignOutConfirmation.h"
#include "WindowPlacement.h"

#include "Screens/SessionWorkspace/SessionCommandValues.h"
#include "UI/FocusedValues.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>

MainWindow::MainWindow(MacEnvironment &environment, QString identifier, WindowSystem &windows, QWidget *parent)
    : QMainWindow(parent), m_storage(environment.defaults(), identifier)
{
    setObjectName(identifier);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Orvella"));
    resize(1240, 820);
    MacAppModel &model = environment.model();
    auto navigator = [&model, &windows] { return MacNavigator(model.router(), model.settingsRouter(), windows); };
    m_root = new MainWindowRoot(environment, m_storage, navigator);
    setCentralWidget(m_root);
    restoreSavedGeometry();
    m_geometrySave.setSingleShot(true);
    m_geometrySave.setInterval(400);
    connect(&m_geometrySave, &QTimer::timeout, this, &MainWindow::saveWindowGeometry);
    // Quitting closes no window: what the last burst changed is written then.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::saveWindowGeometry);
    m_focusedValues = new MenuFocusedValues(this);
    followScreenValues();
    followSessionCommands(this, m_focusedValues);
    // Each main window carries its own menu bar, so its menus act on this window's screen. They
    // read its values through a guard, not the window: they still look while the window is torn
    // down (a session workspace withdraws its values as it hides), when it is no MainWindow any more.
    m_menus = new AppMenuBar(model, windows, menuBar(),
                             [values = QPointer<MenuFocusedValues>(m_focusedValues)] { return values.data(); }, this);
    m_menus->setSidebarControl(MainSplitView::sidebarControlOf(this));
    new SignOutConfirmation(model, this);
    connect(m_root, &MainWindowRoot::phaseChanged, this, &MainWindow::syncTitle);
    // While a session workspace is in front, the window carries the session's title.
    connect(SessionCommandValues::of(this), &SessionCommandValues::changed, this, &MainWindow::syncTitle);
    // Otherwise it carries the title of the screen in front.
    connect(FocusedValues::of(this), &FocusedValues::screenTitleChanged, this, &MainWindow::syncTitle);
}

MainWindow::~MainWindow()
{
    // Closing the window hides its workspace, which withdraws its commands: by then the window
    // is no MainWindow any more.
    disconnect(SessionCommandValues::of(this), nullptr, this, nullptr);
    // Likewise its screens withdraw their values (their titles among them), and copying them
    // reads this window's own.
    disconnect(FocusedValues::of(this), nullptr, m_focusedValues, nullptr);
    disconnect(FocusedValues::of(this), nullptr, this, nullptr);
}

void MainWindow::restoreSavedGeometry()
{
    const QByteArray saved = QByteArray::fromBase64(m_storage.stringValue(QLatin1String(geometryKey), {}).toLatin1());
    // restoreGeometry moves a window that would be off every screen onto the nearest one and
    // shrinks it to that screen's available area; without a saved value the default size opens
    // centred on the screen, as much of it as the screen has room for.
    if (saved.isEmpty() || !restoreGeometry(saved))
        WindowPlacement::placeNew(this, nullptr);
}

void MainWindow::saveWindowGeometry()
{
    m_geometrySave.stop();
    if (isVisible())
        m_storage.setValue(QLatin1String(geometryKey), QString::fromLatin1(saveGeometry().toBase64()));
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (isVisible())
        m_geometrySave.start();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (isVisible())
        m_geometrySave.start();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isVisible())
        m_geometrySave.start();
    else if (event->type() == QEvent::LanguageChange)
        syncTitle();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    saveWindowGeometry();
    QMainWindow::closeEvent(event);
}

void MainWindow::syncTitle()
{
    const std::optional<SessionWorkspaceCommands> &workspace = SessionCommandValues::of(this)->workspace();
    if (workspace && !workspace->title.isEmpty() && m_root->phase() == MainWindowRoot::Phase::ready)
        setWindowTitle(workspace->title);
    else if (m_root->phase() == MainWindowRoot::Phase::signIn)
        setWindowTitle(tr("Welcome to Orvella"));
    else if (m_root->phase() == MainWindowRoot::Phase::setup)
        setWindowTitle(tr("Set Up This Computer"));
    else if (const auto screen = FocusedValues::of(this)->screenTitle();
             screen && !screen->isEmpty() && m_root->phase() == MainWindowRoot::Phase::ready)
        setWindowTitle(tr("%1 — Orvella").arg(*screen));
    else
        setWindowTitle(tr("Orvella"));
}

void MainWindow::followScreenValues()
{
    // Screens publish into the view kit's values of this window; the menus read these.
    FocusedValues *screen = FocusedValues::of(this);
    auto copy = [this, screen] {
        m_focusedValues->refreshAction = screen->refreshAction();
        m_focusedValues->copyLinkAction = screen->copyLinkAction();
        m_focusedValues->periodNavigation = screen->periodNavigation();
        m_focusedValues->inspectorAction = screen->inspectorAction();
        m_focusedValues->exportAction = screen->exportAction();
        m_focusedValues->notificationActions = screen->notificationActions();
        const auto session = screen->selectedSession();
        m_focusedValues->selectedSession = session ? std::optional(SessionRef{session->id}) : std::nullopt;
        m_focusedValues->announce();
    };
    connect(screen, &FocusedValues::refreshActionChanged, m_focusedValues, copy);
    connect(screen, &FocusedValues::copyLinkActionChanged, m_focusedValues, copy);
    connect(screen, &FocusedValues::periodNavigationChanged, m_focusedValues, copy);
    connect(screen, &FocusedValues::inspectorActionChanged, m_focusedValues, copy);
    connect(screen, &FocusedValues::exportActionChanged, m_focusedValues, copy);
    connect(screen, &FocusedValues::selectedSessionChanged, m_focusedValues, copy);
    connect(screen, &FocusedValues::notificationActionsChanged, m_focusedValues, copy);
    copy();
}

#include "moc_MainWindow.cpp"
