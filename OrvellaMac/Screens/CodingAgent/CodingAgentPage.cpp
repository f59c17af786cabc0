/*
 * Shows the coding-agent dashboard for the store's selected range of days, inside a screen frame
 * whose header holds a range picker. A change in the picker writes the store's key. The key's
 * change signal then syncs the picker, rebinds to the new range's resource and starts its load.
 * Binding connects that resource's state changes to syncContent, which rebuilds the dashboard from
 * the loaded stats, and hands the resource to the load-state view that wraps the content host.
 */
#include "CodingAgentPage.h"

#include "CodingAgentContent.h"

#include "UI/ActivationRefreshModifier.h"
#include "UI/DetachedTask.h"
#include "UI/InsightsSkeleton.h"
#include "UI/Layouts.h"
#include "UI/ListScreenContext.h"
#include "UI/LoadStateView.h"
#include "UI/PageSwap.h"
#include "UI/ScreenHeader.h"
#include "UI/WhileAlive.h"

#include <QVBoxLayout>

// m_frame's context points at m_environment.defaults, which works only because m_environment is
// declared, and so built, before m_frame.
CodingAgentPage::CodingAgentPage(CodingAgentStore &store, CodingAgentEnvironment environment, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_environment(std::move(environment))
    , m_frame(this, ListScreenContext{&m_environment.defaults, m_environment.resourceUsage, std::nullopt},
              QStringLiteral("codingAgent"), tr("Coding Agent"), QStringLiteral("codingAgentPage"))
{
    // The picker starts at the store's current key, so picker and store show the same range before
    // any change.
    m_range = new InsightsRangePicker(m_store.stats().key(), m_frame.header());
    m_range->setObjectName(QStringLiteral("codingAgentRangePicker"));
    m_frame.header()->addToolWidget(m_range);

    auto *contentHost = new QWidget(this);
    m_contentLayout = Layouts::column(contentHost);
    m_loadState = new LoadStateView(
        EmptyStatePreset::setupNeeded(
            tr("No coding agent data"),
            tr("Set up Claude Code or Codex tracking on this computer to see tokens, cost and models here.")),
        contentHost, new InsightsSkeleton(9), this);
    connect(m_loadState, &LoadStateView::setUpThisMacRequested, this, &CodingAgentPage::setUpThisMacRequested);
    connect(m_loadState, &LoadStateView::openDocsRequested, this, &CodingAgentPage::openDocsRequested);

    m_frame.place(m_loadState, m_loadState);

    // The subtitle follows the resource of the range shown, after the range's own text.
    // Each showing loads the range and the recent sessions side by side, when not loaded yet.
    m_frame.bind(m_store.stats(),
                 {.leading = [this]() -> std::optional<QString> { return tr("Last %1 days").arg(m_store.stats().key()); },
                  .refresh = whileAlive(&m_store, [](CodingAgentStore &store) { return store.refresh(); }),
                  .loadAction = whileAlive(&m_store, [](CodingAgentStore &store) {
                      startLoadIfNeeded(store.stats().current());
                      return store.loadRecentSessionsIfNeeded();
                  })});
    m_frame.activation()->setClock([this] { return now(); });

    // An equal value is not a change: the store's key then notifies nothing and nothing loads.
    connect(m_range, &RangePicker::daysChanged, this, [this](int days) { m_store.stats().setKey(days); });
    // The picker is synced first, then the resource is rebound, so the page shows the new range's
    // state (or no content) before its load begins.
    connect(&m_store.stats(), &KeyedResourceBase::keyChanged, this, [this] {
        m_range->setDays(m_store.stats().key());
        bindResource();
        loadCurrentRange();
    });
    bindResource();
}

QLabel *CodingAgentPage::subtitleLabel() const
{
    return m_frame.subtitleLabel();
}

// An injected clock in the environment wins, so the content and the activation refresh read the
// same time source.
QDateTime CodingAgentPage::now() const
{
    return m_environment.now ? m_environment.now() : QDateTime::currentDateTimeUtc();
}

// Replacing the connections drops the previous range's connection, so only the current range's
// state changes rebuild the content.
void CodingAgentPage::bindResource()
{
    CodingAgentStore::Stats::Resource &resource = m_store.stats().current();
    m_resourceConnections.replace({
        connect(&resource, &LoadableResourceBase::stateChanged, this, &CodingAgentPage::syncContent),
    });
    syncContent();
    m_loadState->setResource(&resource);
    m_loadState->retryWithCachedLoad();
}

void CodingAgentPage::syncContent()
{
    PageSwap::replace(m_content, m_contentLayout, [this]() -> CodingAgentContent * {
        const CodingAgentStats *stats = m_store.stats().current().state().value();
        if (!stats)
            return nullptr;
        // The content takes the recent sessions as they stand now; nothing here rebuilds it when
        // only the sessions change, since only the range's stateChanged is connected.
        return new CodingAgentContent(*stats, m_store.recentSessions(), m_environment.router, [this] { return now(); });
    });
}

void CodingAgentPage::loadCurrentRange()
{
    startLoadIfNeeded(m_store.stats().current());
}

#include "moc_CodingAgentPage.cpp"
