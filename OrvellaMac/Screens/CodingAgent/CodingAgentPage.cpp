#include "CodingAgentPage.h"

#include "CodingAgentContent.h"

#include "UI/ActivationRefreshModifier.h"
#include "UI/DetachedTask.h"
#include "UI/InsightsSkeleton.h"
#include "UI/Layouts.h"
#include "UI/LoadStateView.h"
#include "UI/RefreshCommandModifier.h"
#include "UI/ScreenHeader.h"
#include "UI/WhileAlive.h"

#include <QVBoxLayout>

CodingAgentPage::CodingAgentPage(CodingAgentStore &store, CodingAgentEnvironment environment, QWidget *parent)
    : QWidget(parent), m_store(store), m_environment(std::move(environment))
{
    setObjectName(QStringLiteral("codingAgentPage"));
    setWindowTitle(tr("Coding Agent"));

    m_header = new ScreenHeader(tr("Coding Agent"), this);
    m_range = new InsightsRangePicker(m_store.stats().key(), m_header);
    m_range->setObjectName(QStringLiteral("codingAgentRangePicker"));
    m_header->addToolWidget(m_range);

    auto *contentHost = new QWidget(this);
    m_contentLayout = Layouts::column(contentHost);
    m_loadState = new LoadStateView(
        EmptyStatePreset::setupNeeded(
            tr("No coding agent data"),
            tr("Set up Claude Code or Codex tracking on this computer to see tokens, cost and models here.")),
        contentHost, new InsightsSkeleton(9), this);
    m_loadState->routeSetUpRequests(m_environment.openSetUp, m_environment.openDocs);

    auto *layout = Layouts::column(this, 0);
    layout->addWidget(m_header);
    layout->addWidget(m_loadState, 1);

    const auto perform = whileAlive(&m_store, [](CodingAgentStore &store) { return store.refresh(); });
    m_refresh = new RefreshCommandModifier(this, perform);
    m_header->setRefresh(m_refresh);
    m_activation = new ActivationRefreshModifier(this, m_environment.defaults, m_environment.resourceUsage, perform);
    m_activation->setClock([this] { return now(); });

    // An equal value is not a change: the store's key then notifies nothing and nothing loads.
    connect(m_range, &RangePicker::daysChanged, this, [this](int days) { m_store.stats().setKey(days); });
    connect(&m_store.stats(), &KeyedResourceBase::keyChanged, this, [this] {
        m_range->setDays(m_store.stats().key());
        bindResource();
        loadCurrentRange();
    });
    bindResource();
}

QLabel *CodingAgentPage::subtitleLabel() const
{
    return m_header->subtitleLabel();
}

QDateTime CodingAgentPage::now() const
{
    return m_environment.now ? m_environment.now() : QDateTime::currentDateTimeUtc();
}

void CodingAgentPage::bindResource()
{
    CodingAgentStore::Stats::Resource &resource = m_store.stats().current();
    m_resourceConnections.replace({
        connect(&resource, &LoadableResourceBase::stateChanged, this, &CodingAgentPage::syncContent),
        connect(&resource, &LoadableResourceBase::isRefreshingChanged, this, &CodingAgentPage::syncStatus),
        connect(&resource, &LoadableResourceBase::lastUpdatedChanged, this, &CodingAgentPage::syncStatus),
    });
    // The subtitle follows the resource of the range shown, after the range's own text.
    m_header->followRefreshStatus(&resource, [this]() -> std::optional<QString> {
        return tr("Last %1 days").arg(m_store.stats().key());
    });
    syncContent();
    m_loadState->setResource(&resource);
    m_loadState->retryWithCachedLoad();
}

void CodingAgentPage::syncStatus()
{
    const CodingAgentStore::Stats::Resource &resource = m_store.stats().current();
    m_refresh->setIsRefreshing(resource.isRefreshing());
    m_refresh->setLastUpdated(resource.lastUpdated());
    m_activation->setLastUpdated(resource.lastUpdated());
}

void CodingAgentPage::syncContent()
{
    syncStatus();
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    const CodingAgentStats *stats = m_store.stats().current().state().value();
    if (!stats)
        return;
    m_content = new CodingAgentContent(*stats, m_store.recentSessions(), m_environment.router, [this] { return now(); });
    m_contentLayout->addWidget(m_content);
}

void CodingAgentPage::loadCurrentRange()
{
    startLoadIfNeeded(m_store.stats().current());
}

void CodingAgentPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    loadCurrentRange();
    startDetached(whileAlive(&m_store, [](CodingAgentStore &store) { return store.loadRecentSessionsIfNeeded(); }));
}

#include "moc_CodingAgentPage.cpp"
