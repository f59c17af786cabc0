#include "SessionWindow.h"

#include "SessionWindowRoot.h"

#include "App/Menus/AppMenuBar.h"
#include "App/Menus/FocusedCommandActions.h"
#include "App/Menus/SessionCommandMenus.h"
#include "App/Model/MacEnvironment.h"
#include "Screens/SessionWorkspace/SessionWorkspaceContent.h"
#include "Screens/SessionWorkspace/SessionWorkspaceView.h"
#include "UI/FocusedValues.h"

#include <QMenuBar>
#include <QPointer>

SessionWindow::SessionWindow(MacEnvironment &environment, SessionRef session, WindowSystem &windows, QWidget *parent)
    : QMainWindow(parent), m_session(std::move(session))
{
    setObjectName(QStringLiteral("session-") + m_session.id);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1180, 800);
    // Closed from the event loop: the sign-out that dismisses it may be running inside a slot of
    // something the window holds.
    m_root = new SessionWindowRoot(environment, m_session);
    connect(m_root, &SessionWindowRoot::dismissRequested, this, &QWidget::close, Qt::QueuedConnection);
    // No least size of its own: the window's layout makes it the root's with the menu bar above,
    // so the content is never given less than it needs.
    setCentralWidget(m_root);
    m_focusedValues = new MenuFocusedValues(this);
    followScreenValues();
    followSessionCommands(this, m_focusedValues);
    // Read through a guard, not the window: the menus still look while the window is torn down
    // (its workspace withdraws its values as it hides), when it is no SessionWindow any more.
    m_menus = new AppMenuBar(environment.model(), windows, menuBar(),
                             [values = QPointer<MenuFocusedValues>(m_focusedValues)] { return values.data(); }, this);
    followTitle();
}

SessionWindow::~SessionWindow()
{
    // Closing the window hides its workspace, which withdraws its values and may retitle it: by
    // then the window is no SessionWindow any more.
    disconnect(FocusedValues::of(this), nullptr, m_focusedValues, nullptr);
    disconnect(m_root->workspace(), nullptr, this, nullptr);
}

MacStoreRegistry &SessionWindow::registry()
{
    return m_root->registry();
}

void SessionWindow::followScreenValues()
{
    // The workspace publishes into the view kit's values of this window; the menus read these.
    FocusedValues *screen = FocusedValues::of(this);
    auto copy = [this, screen] {
        m_focusedValues->refreshAction = screen->refreshAction();
        m_focusedValues->inspectorAction = screen->inspectorAction();
        m_focusedValues->exportAction = screen->exportAction();
        const auto session = screen->selectedSession();
        m_focusedValues->selectedSession = session ? std::optional(SessionRef{session->id}) : std::nullopt;
        m_focusedValues->announce();
    };
    connect(screen, &FocusedValues::refreshActionChanged, m_focusedValues, copy);
    connect(screen, &FocusedValues::inspectorActionChanged, m_focusedValues, copy);
    connect(screen, &FocusedValues::exportActionChanged, m_focusedValues, copy);
    connect(screen, &FocusedValues::selectedSessionChanged, m_focusedValues, copy);
    copy();
}

void SessionWindow::followTitle()
{
    connect(m_root->workspace(), &SessionWorkspaceView::titleChanged, this, &SessionWindow::syncTitle);
    syncTitle();
}

void SessionWindow::syncTitle()
{
    SessionWorkspaceContent *content = m_root->workspace()->content();
    if (!content) {
        // Until the workspace knows its session.
        if (windowTitle().isEmpty() || m_showsPlaceholderTitle)
            setWindowTitle(tr("Session"));
        m_showsPlaceholderTitle = true;
        return;
    }
    m_showsPlaceholderTitle = false;
    const QString subtitle = content->navigationSubtitle();
    setWindowTitle(subtitle.isEmpty() ? content->navigationTitle()
                                      : content->navigationTitle() + QStringLiteral(" \u2014 ") + subtitle);
}

void SessionWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        syncTitle();
}

#include "moc_SessionWindow.cpp"
