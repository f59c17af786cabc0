/*
 * Builds and sends the usage query for one month and shapes the answer. fetch takes the month's
 * bounds in the zone and sends them as UTC timestamps. It turns each daily entry's day key into a
 * local midnight, keeps the first ten calls across all call groups, and passes the parsed days to
 * dailySeries so that days without activity appear with zeros. The helpers are static and share no
 * state.
 */
#include "AiUsageLoader.h"

#include "Services/GraphQLClient.h"
#include "Stores/StoreError.h"
#include "Stores/UserQuery.h"
#include "Core/LogCategory.h"

#include <QStringList>

#include <map>

Q_LOGGING_CATEGORY(lcAiUsageLoader, "AiUsageLoader")

AiUsageLoader::MonthBounds AiUsageLoader::monthBounds(const QDateTime &dateInMonth, const QTimeZone &zone)
{
    // The month is read from the date as seen in the zone, so an instant late on a month's last
    // UTC day can belong to the next local month.
    const QDate local = dateInMonth.toTimeZone(zone).date();
    const QDate first(local.year(), local.month(), 1);
    // Both ends are local midnights of a month's first day. startOfDay gives the first valid time
    // when a clock change skips midnight in the zone.
    return {first.startOfDay(zone), first.addMonths(1).startOfDay(zone)};
}

QString AiUsageLoader::utcTimestamp(const QDateTime &date)
{
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

std::optional<QDateTime> AiUsageLoader::dateFromDayKey(const QString &key, const QTimeZone &zone)
{
    QList<int> numbers;
    // Non-numeric and empty parts are dropped rather than rejecting the key, so only the count of
    // numeric parts decides.
    for (const QString &part : key.split(QLatin1Char('-'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = part.toInt(&ok, 10);
        if (ok)
            numbers.append(value);
    }
    if (numbers.size() != 3)
        return std::nullopt;
    const QDate day(numbers[0], numbers[1], numbers[2]);
    // Out-of-range numbers, such as month 13 or day 31 of a thirty-day month, make an invalid date
    // and give no entry.
    if (!day.isValid())
        return std::nullopt;
    return day.startOfDay(zone);
}

std::vector<AiCreditDay> AiUsageLoader::dailySeries(const std::vector<AiCreditDay> &entries,
                                                        const QDateTime &start, const QDateTime &end,
                                                        const QTimeZone &zone)
{
    // Days are matched by their exact instant in milliseconds, so only entries at the zone's local
    // midnight line up with the series.
    std::map<qint64, const AiCreditDay *> byDate;
    for (const AiCreditDay &entry : entries)
        byDate.try_emplace(entry.date.toMSecsSinceEpoch(), &entry); // the first one wins

    std::vector<AiCreditDay> series;
    QDate day = start.toTimeZone(zone).date();
    QDateTime moment = start;
    // An invalid moment ends the loop instead of letting it spin.
    while (moment.isValid() && moment < end) {
        const auto found = byDate.find(moment.toMSecsSinceEpoch());
        series.push_back(found != byDate.end() ? *found->second : AiCreditDay{moment, 0, 0});
        // Calendar days, so every entry stays at local midnight across a clock change.
        day = day.addDays(1);
        moment = day.startOfDay(zone);
    }
    return series;
}

QCoro::Task<AiUsageData> AiUsageLoader::fetch(GraphQLClient &client, qint64 userId, QDateTime dateInMonth,
                                              QTimeZone zone, FetchPolicy policy, std::stop_token stop)
{
    const MonthBounds bounds = monthBounds(dateInMonth, zone);
    const QString startTime = utcTimestamp(bounds.start);
    const QString endTime = utcTimestamp(bounds.end.addSecs(-1)); // the month's last second

    auto query = userQuery<OrvellaAPI::FetchUserAiUsageQuery>(userId);
    // The time range and the daily filter get the same pair of strings.
    query.timeRange = {startTime, endTime};
    query.dailyFilter.startTime = startTime;
    query.dailyFilter.endTime = endTime;
    query.dailyFilter.timezone = QString::fromUtf8(zone.id());
    const auto data = co_await client.fetch(std::move(query), cachePolicy(policy), std::move(stop));
    const auto user = data.fetchUser();

    std::vector<AiCreditDay> entries;
    // Entries whose day key does not parse are dropped without a trace.
    for (const auto &day : user.aiCallsDaily()) {
        if (const auto date = dateFromDayKey(day.date(), zone))
            entries.push_back({*date, day.credits(), day.calls()});
    }
    AiUsageData usage;
    for (const auto &group : user.aiCalls()) {
        for (const auto &call : group.list()) {
            // The loop still walks every call after the limit is reached; only the first ten, in
            // answer order across groups, are kept.
            if (usage.recentCalls.size() < recentCallLimit)
                usage.recentCalls.append(call);
        }
    }
    // The day count logged is of parsed answer entries, before the month is filled in.
    logDebug(lcAiUsageLoader, "AI usage loaded: %lld active days, %lld recent calls",
            static_cast<long long>(entries.size()), static_cast<long long>(usage.recentCalls.size()));

    const auto balance = user.creditBalance();
    usage.balance = {balance.monthlyQuota(), balance.monthlyUsed(), balance.bonusBalance()};
    // The series covers the local month from its start up to the next month's start, whatever days
    // the answer held.
    usage.daily = dailySeries(entries, bounds.start, bounds.end, zone);
    usage.rangeStart = bounds.start;
    usage.rangeEnd = bounds.end;
    co_return usage;
}
