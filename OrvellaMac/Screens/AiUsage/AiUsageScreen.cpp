/*
 * Shows one month of AI credit use. A PeriodNavigator in the header picks the month, the store
 * loads it, and a LoadStateView placed by the ScreenFrame shows progress and errors. syncContent
 * rebuilds the cards from the resource's value whenever its state changes. A period change travels
 * from the navigator to the store and back to the navigator, along with a load. With an
 * AccountStatusController, purchase-watch checks trigger a refresh. Profile updates either refresh
 * data that has fallen behind the account or rebuild to show a new reset date. The top-up button's
 * enabled state follows the checkout coordinator.
 */
#include "AiUsageScreen.h"

#include "Stores/Billing/PlanCatalogue.h"
#include "AiUsageCards.h"

#include "Stores/WebLinks.h"
#include "Screens/Billing/CreditsViews.h"
#include "Stores/AccountStatus/AccountStatusController.h"
#include "Stores/Billing/CheckoutCoordinator.h"
#include "UI/Charts/DailyBarChart.h"
#include "UI/AlgorithmLayout.h"
#include "UI/DashboardCard.h"
#include "UI/InsightsCardPair.h"
#include "UI/DashboardScroll.h"
#include "UI/DetachedTask.h"
#include "UI/Formatters.h"
#include "UI/Layouts.h"
#include "UI/ListScreenContext.h"
#include "UI/LoadStateView.h"
#include "UI/PageSwap.h"
#include "UI/PeriodNavigator.h"
#include "UI/ScreenHeader.h"
#include "UI/WhileAlive.h"
#include "Stores/Billing/BillingValues.h"
#include "UI/SharedVocabulary.h"

#include <QVBoxLayout>

namespace {

// A named function, so refresh() can hand it to whileAlive like the load lambda; it returns the
// resource's refresh task.
QCoro::Task<> refreshUsage(AiUsageStore &store)
{
    return store.resource().refresh();
}

} // namespace

AiUsageScreen::AiUsageScreen(AiUsageStore &store, Context context, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_context(context)
    , m_frame(this, ListScreenContext{m_context.storage, m_context.resourceUsage, std::nullopt},
              QStringLiteral("aiUsage"), tr("AI Usage & Credits"))
{
    m_navigator = new PeriodNavigator(store.period(), 8);
    m_navigator->setObjectName(QStringLiteral("aiUsagePeriodNavigator"));
    // The navigator reads now and the zone from the store, so its current month matches the
    // store's.
    m_navigator->setClock([&store] { return store.now(); }, store.zone());
    m_frame.header()->addToolWidget(m_navigator);

    auto *contentHost = new QWidget;
    m_contentLayout = Layouts::column(contentHost);
    m_loadState = new LoadStateView(EmptyStatePreset::custom(SharedVocabulary::noData(), QStringLiteral("tray")), contentHost);
    m_frame.place(m_loadState, m_loadState);
    // The frame reads the resource through a getter called each time, because resourceChanged can
    // mean the store holds a new resource object. Its load action is guarded by whileAlive.
    m_frame.bind({[this]() -> LoadableResourceBase * { return &m_store.resource(); }, &m_store,
                  &AiUsageStore::resourceChanged},
                 {.loadAction = whileAlive(&m_store, [](AiUsageStore &shown) { return shown.load(); })});

    // A pick only reaches the store. The navigator is set back, and a load started, from the
    // store's periodChanged, so a period changed anywhere goes through one path.
    connect(m_navigator, &PeriodNavigator::periodChanged, this, [this](const ReportPeriod &period) {
        m_store.setPeriod(period);
    });
    connect(&m_store, &AiUsageStore::periodChanged, this, [this] {
        m_navigator->setPeriod(m_store.period());
        load();
    });
    connect(&m_store, &AiUsageStore::resourceChanged, this, &AiUsageScreen::bindResource);
    // Without a status controller there are no billing or profile hooks. nextReset() then gives no
    // date and isBehindAccount() gives false.
    if (m_context.status) {
        BillingSync &billing = m_context.status->billing();
        // Each check of the purchase watch may have changed the balance.
        connect(&billing, &BillingSync::lastSyncChanged, this, &AiUsageScreen::refresh);
        connect(&billing, &BillingSync::creditsAddedChanged, this, &AiUsageScreen::syncContent);
        // profileChanged rebinds to the controller's current profile resource, replacing the old
        // connections, and rebuilds for its reset date.
        connect(m_context.status, &AccountStatusController::profileChanged, this, [this] {
            bindProfile();
            syncContent();
        });
        bindProfile();
    }
    if (m_context.checkout) {
        // The QPointer is null when the last build had no data, so there is then no card to
        // update.
        connect(m_context.checkout, &CheckoutCoordinator::isWorkingChanged, this, [this] {
            if (m_creditsCard)
                m_creditsCard->setTopUpEnabled(!m_context.checkout->isWorking());
        });
    }
    // The first bind also builds the first content.
    bindResource();
}

void AiUsageScreen::bindResource()
{
    AiUsageStore::Usage &resource = m_store.resource();
    // Follows the current resource and drops the connection to any previous one, so a replaced
    // resource no longer triggers rebuilds.
    m_loadState->followState(&resource);
    // A failed load is tried again as the load the screen started with, not a refresh.
    m_loadState->retryWithCachedLoad();
    m_resourceConnections.replace({
        connect(&resource, &LoadableResourceBase::stateChanged, this, &AiUsageScreen::syncContent),
    });
    syncContent();
}

std::optional<QDateTime> AiUsageScreen::nextReset() const
{
    // No date without a status controller or a loaded profile; otherwise it is parsed from the
    // profile's nextResetAt string.
    if (!m_context.status)
        return std::nullopt;
    const ProfileSummary *profile = m_context.status->profile().state().value();
    if (!profile)
        return std::nullopt;
    return parseISO8601Date(profile->user.creditBalance().nextResetAt());
}

QString AiUsageScreen::dailyCardSubtitle() const
{
    return m_store.period().title(QLocale());
}

void AiUsageScreen::syncContent()
{
    PageSwap::replace(m_content, m_contentLayout, [this] { return buildContent(); });
}

QWidget *AiUsageScreen::buildContent()
{
    // The pointers are cleared first, so they stay null when there is no data and nullptr is
    // returned.
    m_creditsCard = nullptr;
    m_chart = nullptr;
    m_recentCard = nullptr;
    const AiUsageData *data = m_store.resource().state().value();
    if (!data)
        return nullptr;
    auto *scroll = new DashboardScroll(1120);
    if (m_context.status) {
        // The banner appears only while billing holds a creditsAdded value. Dismissing it clears
        // that value, and creditsAddedChanged then rebuilds the page without it.
        if (const auto credits = m_context.status->billing().creditsAdded()) {
            auto *banner = new CreditsAddedBanner(*credits);
            banner->setObjectName(QStringLiteral("creditsAddedBanner"));
            BillingSync *billing = &m_context.status->billing();
            connect(banner, &CreditsAddedBanner::dismissRequested, billing, [billing] { billing->setCreditsAdded(std::nullopt); });
            scroll->addSection(banner);
        }
    }

    CheckoutCoordinator *checkout = m_context.checkout;
    // Kept so that followAccountBalance can tell when the profile's reset date has moved away from
    // the one on screen.
    m_shownReset = nextReset();
    m_creditsCard = new AiCreditsCard(data->balance, m_shownReset);
    // With no coordinator a click does nothing. The QPointer lets the detached task skip the
    // checkout when the coordinator is gone before the task checks it.
    connect(m_creditsCard, &AiCreditsCard::topUpRequested, this, [checkout] {
        if (!checkout)
            return;
        const std::optional<QUrl> fallback =
            WebLinks::userWebURL(checkout->currentLogin(), QStringLiteral("settings/credits"));
        QPointer<CheckoutCoordinator> guarded(checkout);
        startDetached([guarded, fallback]() -> QCoro::Task<> {
            // Built before the await: g++ 12 destroys a temporary inside a co_await expression twice.
            const QString priceKey = QString::fromLatin1(PriceKeys::creditPack);
            if (guarded)
                co_await guarded->checkout(priceKey, fallback, BillingSync::Purchase::topUp);
        });
    });
    // Enabled when there is no coordinator; disabled while a checkout is working, then kept in
    // step by the isWorkingChanged connection.
    m_creditsCard->setTopUpEnabled(!checkout || !checkout->isWorking());

    QList<DailyCreditData> days;
    // Each day's date, credits and calls are copied into the chart's own type.
    for (const AiCreditDay &day : data->daily)
        days.append(DailyCreditData{day.date, day.credits, day.calls});
    m_chart = new CreditsByDayChart(days);
    m_chart->setMinimumHeight(190);
    auto *daily = new DashboardCard(DashboardCard::Header{tr("Daily Credits"), std::nullopt, dailyCardSubtitle()}, m_chart, true);
    daily->setObjectName(QStringLiteral("dailyCreditsCard"));

    auto *pair = new QWidget;
    pair->setObjectName(QStringLiteral("aiUsageCardPair"));
    // Side by side one to two while both keep 320 points; stacked in a narrower page.
    auto *pairLayout = new AlgorithmLayout(std::make_unique<InsightsCardPair>(320, 16, std::vector<double>{1, 2}), pair);
    pairLayout->addWidget(m_creditsCard);
    pairLayout->addWidget(daily);
    scroll->addSection(pair);

    std::vector<AiCallRow> calls;
    for (const auto &call : data->recentCalls)
        calls.push_back(AiCallRow::fromCall(call));
    // The card uses its default locale, like dailyCardSubtitle.
    m_recentCard = new RecentAiCallsCard(std::move(calls), m_store.period());
    scroll->addSection(m_recentCard);
    return scroll;
}

void AiUsageScreen::load()
{
    // Runs the store's full load, detached and skipped if the store is gone.
    startDetached(whileAlive(&m_store, [](AiUsageStore &store) { return store.load(); }));
}

void AiUsageScreen::refresh()
{
    // Re-fetches through the resource's refresh instead of a fresh load.
    startDetached(whileAlive(&m_store, refreshUsage));
}

// The profile is what Plan & Billing and the purchase watch read; when it was read after this
// page's data and holds another balance, or a check of the watch came later, the page is behind.
bool AiUsageScreen::isBehindAccount() const
{
    const AiUsageStore::Usage &resource = m_store.resource();
    const AiUsageData *data = resource.state().value();
    // Never behind while there is no status, no data or no load time, or while a refresh runs, so
    // a refresh in flight is not started again.
    if (!m_context.status || !data || resource.isRefreshing() || !resource.lastUpdated())
        return false;
    const QDateTime loaded = *resource.lastUpdated();
    // A purchase-watch check after this page's load means the page may be stale: data loaded at
    // 10:00 with a check at 10:05 gives true.
    if (const std::optional<QDateTime> checked = m_context.status->billing().lastSync(); checked && *checked > loaded)
        return true;
    const auto &profile = m_context.status->profile();
    const ProfileSummary *summary = profile.state().value();
    // A profile read at or before this page's load says nothing newer.
    if (!summary || !profile.lastUpdated() || *profile.lastUpdated() <= loaded)
        return false;
    const CreditBalance balance = creditBalanceOf(summary->user);
    // Behind only when the profile's quota, monthly use or bonus differs from the page's balance.
    return AiCreditBalance{balance.monthlyQuota, balance.monthlyUsed, balance.bonusBalance} != data->balance;
}

void AiUsageScreen::bindProfile()
{
    // Only called when m_context.status is set.
    LoadableResourceBase *profile = &m_context.status->profile();
    // The value is in place before the time of the load is.
    m_profileConnections.replace({
        connect(profile, &LoadableResourceBase::stateChanged, this, &AiUsageScreen::followAccountBalance),
        connect(profile, &LoadableResourceBase::lastUpdatedChanged, this, &AiUsageScreen::followAccountBalance),
    });
}

void AiUsageScreen::followAccountBalance()
{
    // A hidden page does not refresh; showEvent catches it up. Otherwise the page rebuilds only
    // when the reset date differs from the one shown.
    if (isVisible() && isBehindAccount())
        refresh();
    else if (nextReset() != m_shownReset)
        syncContent();
}

void AiUsageScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The first show loads through the frame; a later one catches up with the account.
    if (std::exchange(m_shownOnce, true) && isBehindAccount())
        refresh();
}

#include "moc_AiUsageScreen.cpp"
