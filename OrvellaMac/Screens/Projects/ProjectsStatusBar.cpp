#include "ProjectsStatusBar.h"

#include "Stores/Projects/ProjectsStore.h"
#include "UI/BusyIndicator.h"
#include "UI/DetachedTask.h"
#include "UI/ErrorBanner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString projectCountText(qint64 count)
{
    return count == 1 ? ProjectsStatusBar::tr("%1 project").arg(count) : ProjectsStatusBar::tr("%n projects", nullptr, int(count));
}

ProjectsStatusBar::ProjectsStatusBar(ProjectsStore &store, QWidget *parent) : QWidget(parent), m_store(store)
{
    setObjectName(QStringLiteral("projectsStatusBar"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(16, 7, 16, 7);
    row->setSpacing(8);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("projectsSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    row->addWidget(m_summary);
    row->addStretch(1);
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
    connect(&projects, &PagedResourceBase::loadMoreErrorChanged, this, &ProjectsStatusBar::syncBanner);
    sync();
    syncBanner();
}

void ProjectsStatusBar::loadAll()
{
    QPointer<ProjectsStore> store(&m_store);
    startDetached([store]() -> QCoro::Task<> {
        if (store)
            co_await store->loadPages(0, true);
    });
}

void ProjectsStatusBar::sync()
{
    const qint64 loaded = m_store.loadedCount();
    const qint64 total = m_store.projects().totalCount().value_or(loaded);
    if (m_store.allLoaded())
        m_summary->setText(projectCountText(total));
    else if (m_store.isLoadingPages())
        m_summary->setText(tr("Loading %1 of %2…").arg(loaded).arg(total));
    else
        m_summary->setText(tr("%1 of %n projects loaded", nullptr, int(total)).arg(loaded) + QStringLiteral(" · ")
                           + tr("Load all to sort by any column"));
    const bool busy = m_store.isLoadingPages() || m_store.projects().isRefreshing();
    m_spinner->setVisible(busy);
    m_loadAll->setVisible(!busy && !m_store.allLoaded());
}

void ProjectsStatusBar::syncBanner()
{
    const auto error = m_store.projects().loadMoreError();
    if (!error) {
        delete m_banner;
        return;
    }
    if (m_banner) {
        m_banner->setMessage(error->message());
        return;
    }
    QPointer<ProjectsStatusBar> self(this);
    m_banner = new ErrorBanner(
        error->message(),
        [self]() -> QCoro::Task<> {
            if (self)
                co_await self->m_store.loadPages(0, true);
        },
        [self] {
            if (self)
                self->m_store.projects().setLoadMoreError(std::nullopt);
        },
        this);
    m_banner->setObjectName(QStringLiteral("projectsPageBanner"));
    m_banner->setContentsMargins(8, 8, 8, 8);
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, m_banner);
}

#include "moc_ProjectsStatusBar.cpp"
