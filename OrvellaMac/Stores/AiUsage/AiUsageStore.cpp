/*
 * Holds the usage page's month and the resource of the month last loaded. The constructor sets the
 * month from the clock and makes the first resource. setPeriod only records a month. load swaps in
 * a fresh resource when the recorded month differs from the loaded one, then loads. Each
 * resource's fetch captures its period and zone by value, so it always asks for the month it was
 * made for.
 */
#include "AiUsageStore.h"

#include "AiUsageLoader.h"

#include "Core/PropertyChange.h"

#include <QPointer>

namespace {

QCoro::Task<std::optional<AiUsageData>> fetchUsage(GraphQLClient *client, std::optional<qint64> userId,
                                                   ReportPeriod period, QTimeZone zone, FetchPolicy policy,
                                                   std::stop_token stop)
{
    // Without an account nothing is asked: the page shows its empty state.
    if (!userId)
        co_return std::nullopt;
    // The period's start picks the month; the loader works the bounds out again from it.
    const QDateTime start = period.range(zone).start;
    co_return co_await AiUsageLoader::fetch(*client, *userId, start, zone, policy, std::move(stop));
}

} // namespace

AiUsageStore::AiUsageStore(GraphQLClient &client, std::optional<qint64> userId, Clock clock, QTimeZone zone,
                           QObject *parent)
    : QObject(parent), m_client(client), m_userId(userId), m_clock(std::move(clock)), m_zone(std::move(zone))
{
    m_period = ReportPeriod::containing(ReportPeriod::Kind::Month, now(), m_zone);
    // Both periods start equal, so the first load uses this resource instead of replacing it.
    m_loadedPeriod = m_period;
    m_resource = makeResource(m_period);
}

AiUsageStore::~AiUsageStore() = default;

QDateTime AiUsageStore::now() const
{
    // An empty clock falls back to the current local time.
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

void AiUsageStore::setPeriod(const ReportPeriod &period)
{
    assignProperty(this, m_period, period, &AiUsageStore::periodChanged);
}

std::unique_ptr<AiUsageStore::Usage> AiUsageStore::makeResource(const ReportPeriod &period) const
{
    return std::make_unique<Usage>(
        QStringLiteral("AiUsageData"), nullptr,
        [client = &m_client, userId = m_userId, period, zone = m_zone](FetchPolicy policy, std::stop_token stop) {
            return fetchUsage(client, userId, period, zone, policy, std::move(stop));
        });
}

QCoro::Task<> AiUsageStore::load()
{
    // Only a change of month makes a new resource; the same month reuses the resource, which
    // loadIfNeeded skips once it holds a value.
    if (!(m_period == m_loadedPeriod)) {
        ResourceSupport::replaceResource(m_resource, makeResource(m_period));
        m_loadedPeriod = m_period;
        // Emitted after the swap, so views can rebind to the new resource before its load begins.
        Q_EMIT resourceChanged();
    }
    co_await m_resource->loadIfNeeded();
}

#include "moc_AiUsageStore.cpp"
