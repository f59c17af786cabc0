#pragma once

#include "API/Operations/FetchUserAggregatedRange.h"
#include "Stores/KeyedResource.h"
#include "Stores/ReportPeriod.h"

#include <QObject>
#include <QTimeZone>

#include <optional>

class GraphQLClient;

using ReportData = OrvellaAPI::FetchUserAggregatedRangeQuery::Data::FetchUser;

// The weekly and monthly reports of the signed-in user: one loadable report per period, made
// the first time the period is shown and kept. The store registry owns it under "reports".
class ReportsStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "reports";
    using Reports = KeyedResource<ReportPeriod, ReportData>;

    ReportsStore(std::optional<qint64> userId, GraphQLClient &client, ReportPeriod firstPeriod,
                 QTimeZone zone = QTimeZone::systemTimeZone(), QObject *parent = nullptr);

    Reports &reports() { return m_reports; }

    // The query for a period: its first and last day, "weekly" or "monthly" with the period's
    // number and year, and the activity between the period's first and last day.
    static OrvellaAPI::FetchUserAggregatedRangeQuery query(const ReportPeriod &period, qint32 userId,
                                                          const QTimeZone &zone);

private:
    Reports m_reports;
};

// Decodes one of the report's JSON texts (a distribution or breakdown); none when it is absent
// or does not decode, so the card that shows it stays empty.
std::optional<QJsonValue> decodeReportJson(const std::optional<QString> &text);
