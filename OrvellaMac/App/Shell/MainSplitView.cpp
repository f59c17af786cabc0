#include "MainSplitView.h"

#include "DetailHost.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Shell/Hosts/SheetHost.h"
#include "App/Sidebar/SidebarView.h"
#include "App/Navigation/MacRouter.h"

#include "UI/Layouts.h"

#include <QDialog>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

MainSplitView::MainSplitView(MacEnvironment &environment, SceneStorage storage, std::function<MacNavigator()> navigator,
                             QWidget *parent)
    : QWidget(parent)
    , m_environment(environment)
    , m_navigator(std::move(navigator))
    , m_splitter(new QSplitter(Qt::Horizontal, this))
    , m_sidebar(new SidebarView(environment, storage, m_navigator))
    , m_detail(new DetailHost(environment, m_navigator, storage))
{
    setObjectName(QStringLiteral("mainSplitView"));
    m_splitter->setObjectName(QStringLiteral("mainSplitter"));
    m_sidebar->setMinimumWidth(sidebarMinimumWidth);
    m_sidebar->setMaximumWidth(sidebarMaximumWidth);
    m_splitter->addWidget(m_sidebar);
    m_splitter->addWidget(m_detail);
    m_splitter->setCollapsible(0, true);
    m_splitter->setCollapsible(1, false);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({sidebarFittingWidth(), 1000});
    m_sidebarWidth = sidebarFittingWidth();
    // A sidebar dragged shut counts as hidden; the width a drag left it at comes back when it is
    // shown again. Read when the drag ends: on its way shut it passes its least width.
    m_splitter->handle(1)->installEventFilter(this);
    auto *layout = Layouts::column(this);
    layout->addWidget(m_splitter);

    connect(&environment.model().router(), &MacRouter::sheetChanged, this, &MainSplitView::syncSheet);
    // A sheet requested before the split view existed is presented once it is on screen.
    QTimer::singleShot(0, this, &MainSplitView::syncSheet);
}

SidebarControl MainSplitView::sidebarControlOf(QWidget *window)
{
    QPointer<QWidget> guarded(window);
    auto split = [guarded] { return guarded ? guarded->findChild<MainSplitView *>() : nullptr; };
    return {
        [split]() -> std::optional<bool> {
            if (MainSplitView *view = split())
                return view->isSidebarShown();
            return std::nullopt;
        },
        [split](bool shown) {
            if (MainSplitView *view = split())
                view->setSidebarShown(shown);
        },
    };
}

bool MainSplitView::isSidebarShown() const
{
    return !m_sidebar->isHidden() && m_splitter->sizes().value(0) > 0;
}

void MainSplitView::setSidebarShown(bool shown)
{
    if (!shown) {
        m_sidebar->hide();
        return;
    }
    m_sidebar->show();
    const QList<int> sizes = m_splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    const int width = qBound(sidebarMinimumWidth, m_sidebarWidth, sidebarMaximumWidth);
    m_splitter->setSizes({width, qMax(0, total - width)});
}

MainSplitView::~MainSplitView()
{
    // The sheet belongs to the window, which outlives this view when the phase changes.
    if (m_sheetDialog) {
        m_sheetDialog->disconnect(this);
        m_sheetDialog->deleteLater();
    }
}

void MainSplitView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The sidebar sets its new titles when it gets the same event, which may come after ours.
    if (event->type() == QEvent::LanguageChange)
        QTimer::singleShot(0, this, &MainSplitView::fitSidebar);
}

// The ideal width, or wider when a row's title asks for more (up to the sidebar's maximum).
int MainSplitView::sidebarFittingWidth() const
{
    return qBound(sidebarIdealWidth, m_sidebar->sizeHint().width(), sidebarMaximumWidth);
}

// Widens a sidebar too narrow for its titles; a wide enough one keeps the width it was given.
void MainSplitView::fitSidebar()
{
    QList<int> sizes = m_splitter->sizes();
    const int wanted = sidebarFittingWidth();
    if (m_sidebar->isHidden() || sizes.size() != 2 || sizes[0] >= wanted)
        return;
    sizes[1] = qMax(0, sizes[1] - (wanted - sizes[0]));
    sizes[0] = wanted;
    m_splitter->setSizes(sizes);
    m_sidebarWidth = wanted;
}

bool MainSplitView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_splitter->handle(1) && event->type() == QEvent::MouseButtonRelease) {
        if (const int width = m_splitter->sizes().value(0); width > 0)
            m_sidebarWidth = width;
        return QWidget::eventFilter(watched, event);
    }
    if (watched == window() && event->type() == QEvent::WindowStateChange && !window()->isMinimized()) {
        watched->removeEventFilter(this);
        // Once the window has been brought forward, so that the sheet opens over it.
        QTimer::singleShot(0, this, &MainSplitView::syncSheet);
    }
    return QWidget::eventFilter(watched, event);
}

void MainSplitView::syncSheet()
{
    MacRouter &router = m_environment.model().router();
    const std::optional<MacSheet> wanted = router.sheet();
    const bool sameSheet = m_sheetDialog && wanted && m_shownSheet && wanted->id() == m_shownSheet->id();
    if (sameSheet)
        return;
    if (m_sheetDialog) {
        QDialog *old = m_sheetDialog;
        m_sheetDialog = nullptr;
        m_shownSheet.reset();
        old->disconnect(this);
        old->close();
        old->deleteLater();
    }
    if (!wanted)
        return;
    // Over a minimised window the sheet waits for the window to come back: shown first, it comes
    // up on its own while the window manager may keep the window minimised for good.
    if (window()->isMinimized()) {
        window()->installEventFilter(this);
        return;
    }
    QDialog *dialog = SheetHost::makeSheet(*wanted, m_environment, m_navigator, window());
    dialog->setWindowModality(Qt::WindowModal);
    m_sheetDialog = dialog;
    m_shownSheet = wanted;
    // Dismissing the sheet writes "no sheet" back, which notifies only on a real change.
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        if (m_sheetDialog != dialog)
            return;
        m_sheetDialog = nullptr;
        m_shownSheet.reset();
        dialog->deleteLater();
        m_environment.model().router().setSheet(std::nullopt);
    });
    dialog->open();
}

#include "moc_MainSplitView.cpp"
