#pragma once

#include "AiUsageData.h"
#include "Stores/FetchPolicy.h"

#include <QCoroTask>
#include <QDateTime>
#include <QTimeZone>

#include <optional>
#include <stop_token>
#include <vector>

class GraphQLClient;

// Fetches one calendar month of AI usage and turns the answer into AiUsageData. The month is
// counted in the given time zone and sent as UTC bounds.
class AiUsageLoader
{
public:
    static constexpr qsizetype recentCallLimit = 10;

    struct MonthBounds
    {
        QDateTime start; // the first instant of the month
        QDateTime end;   // the first instant of the next month
    };

    // The month that contains the date, in the zone.
    static MonthBounds monthBounds(const QDateTime &dateInMonth, const QTimeZone &zone);
    // "2025-05-31T22:00:00Z": UTC, whole seconds.
    static QString utcTimestamp(const QDateTime &date);
    // The local midnight of a "year-month-day" key: exactly three decimal parts; else none.
    static std::optional<QDateTime> dateFromDayKey(const QString &key, const QTimeZone &zone);
    // One entry per calendar day from start until end, the entry of the answer where there is
    // one (the first for a repeated day), zeros elsewhere.
    static std::vector<AiCreditDay> dailySeries(const std::vector<AiCreditDay> &entries,
                                                    const QDateTime &start, const QDateTime &end,
                                                    const QTimeZone &zone);

    // The month of `dateInMonth`. Throws what the client throws, or StoreError for a user id
    // outside 32 bits.
    static QCoro::Task<AiUsageData> fetch(GraphQLClient &client, qint64 userId, QDateTime dateInMonth,
                                          QTimeZone zone, FetchPolicy policy, std::stop_token stop = {});
};
