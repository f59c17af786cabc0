#include "ProjectsStatusBar.h"

#include "Core/Narrowing.h"
#include "Stores/Projects/ProjectsStore.h"
#include "UI/BusyIndicator.h"
#include "UI/ClampedLabel.h"
#include "UI/DetachedTask.h"
#include "UI/ErrorBanner.h"
#include "UI/Layouts.h"
#include "UI/PagedFailureBanner.h"
#include "UI/WhileAlive.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Loads every page that is left.
std::function<QCoro::Task<>()> loadAllAction(ProjectsStore &store)
{
    return whileAlive(&store, [](ProjectsStore &projects) { return projects.loadPages(0, true); });
}

} // namespace

QString projectCountText(qint64 count)
{
    return count == 1 ? ProjectsStatusBar::tr("%n project", nullptr, 1) : ProjectsStatusBar::tr("%n projects", nullptr, countShown(count));
}

ProjectsStatusBar::ProjectsStatusBar(ProjectsStore &store, QWidget *parent) : QWidget(parent), m_store(store)
{
    setObjectName(QStringLiteral("projectsStatusBar"));
    auto *column = Layouts::column(this, 0);
    // Only a failed page shows here; Retry resumes the fill at that page.
    m_banner = new PagedFailureBanner(&store.projects(), loadAllAction(store), this);
    m_banner->setShowsRefreshFailure(false);
    m_banner->setBannerStyle(QStringLiteral("projectsPageBanner"), QMargins(8, 8, 8, 8));
    column->addWidget(m_banner);
    auto *row = Layouts::row(nullptr, 8, QMargins(16, 7, 16, 7));
    // Ends with an ellipsis where the bar is narrow, never under the button beside it.
    m_summary = new ClampedLabel(QString(), this);
    m_summary->setObjectName(QStringLiteral("projectsSummary"));
    row->addWidget(m_summary, 1);
    m_spinner = new BusyIndicator(16, this);
    m_spinner->setAccessibleName(tr("Loading"));
    row->addWidget(m_spinner);
    m_loadAll = new QPushButton(tr("Load All"), this);
    m_loadAll->setObjectName(QStringLiteral("loadAllProjects"));
    row->addWidget(m_loadAll);
    column->addLayout(row);

    connect(m_loadAll, &QPushButton::clicked, this, &ProjectsStatusBar::loadAll);
    auto &projects = store.projects();
    for (auto signal : {&LoadableResourceBase::stateChanged, &LoadableResourceBase::isRefreshingChanged})
        connect(&projects, signal, this, &ProjectsStatusBar::sync);
    connect(&projects, &PagedResourceBase::totalCountChanged, this, &ProjectsStatusBar::sync);
    connect(&projects, &PagedResourceBase::nextCursorChanged, this, &ProjectsStatusBar::sync);
    connect(&store, &ProjectsStore::isLoadingPagesChanged, this, &ProjectsStatusBar::sync);
    sync();
}

ErrorBanner *ProjectsStatusBar::banner() const
{
    return m_banner->banner();
}

void ProjectsStatusBar::loadAll()
{
    startDetached(loadAllAction(m_store));
}

void ProjectsStatusBar::sync()
{
    // The bar tells of the loaded projects: before the first page there are none to tell of (the
    // screen shows its loading placeholder), and nothing to load all of.
    // (A bar not yet placed is only hidden: shown without a parent it would be a window.)
    if (!m_store.projects().state().hasValue())
        hide();
    else if (parentWidget())
        show();
    const qint64 loaded = m_store.loadedCount();
    const qint64 total = m_store.projects().totalCount().value_or(loaded);
    if (m_store.allLoaded())
        m_summary->setText(projectCountText(total));
    else if (m_store.isLoadingPages())
        m_summary->setText(tr("Loading %1 of %2…").arg(loaded).arg(total));
    else
        m_summary->setText(tr("%1 of %n projects loaded", nullptr, countShown(total)).arg(loaded) + QStringLiteral(" · ")
                           + tr("Load all to sort by any column"));
    const bool busy = m_store.isLoadingPages() || m_store.projects().isRefreshing();
    m_spinner->setVisible(busy);
    m_loadAll->setVisible(!busy && !m_store.allLoaded());
}

#include "moc_ProjectsStatusBar.cpp"
