#pragma once

#include "API/Operations/FetchActivityCodingActivity.h"
#include "API/Operations/FetchActivityCodingAgents.h"
#include "API/Operations/FetchActivityOverview.h"
#include "Stores/ActivityWindow.h"
#include "Stores/KeyedResource.h"
#include "Stores/LoadableResource.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

class GraphQLClient;

// What the overview dashboard shows: the shell and editor overview, the coding agents' usage
// and the editor activity, all over the last 30 days.
struct OverviewData
{
    OrvellaAPI::FetchActivityOverviewQuery::Data::FetchUser overview;
    OrvellaAPI::FetchActivityCodingAgentsQuery::Data agents;
    OrvellaAPI::FetchActivityCodingActivityQuery::Data codingActivity;
};

using CodingActivityData = OrvellaAPI::FetchActivityCodingActivityQuery::Data;

namespace ActivityQueries {

// The window of the last `days` days ending at `now`, in the device's time zone.
ActivityWindow lastDays(int days, const QDateTime &now, const QTimeZone &zone = QTimeZone::systemTimeZone());
OrvellaAPI::ActivityFilter activityFilter(const ActivityWindow &window);
OrvellaAPI::FetchActivityCodingActivityQuery codingActivity(qint32 userId, const ActivityWindow &window);
OrvellaAPI::FetchActivityCodingAgentsQuery codingAgents(qint32 userId, const ActivityWindow &window);

} // namespace ActivityQueries

// The overview dashboard's data, loaded as one value from three queries that run side by side.
// The store registry owns it under "overview".
class OverviewStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "overview";
    using Clock = std::function<QDateTime()>;

    OverviewStore(std::optional<qint64> userId, GraphQLClient &client, Clock now = &QDateTime::currentDateTime,
                  QObject *parent = nullptr);

    LoadableResource<OverviewData> &overview() { return m_overview; }

private:
    LoadableResource<OverviewData> m_overview;
};

// The editor coding activity over the range the user picks (30 days at first); one resource
// per range. The store registry owns it under "codingActivity".
class CodingActivityStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "codingActivity";
    using Clock = std::function<QDateTime()>;
    using Ranges = KeyedResource<int, CodingActivityData>;

    CodingActivityStore(std::optional<qint64> userId, GraphQLClient &client, Clock now = &QDateTime::currentDateTime,
                        QObject *parent = nullptr);

    Ranges &ranges() { return m_ranges; }

private:
    Ranges m_ranges;
};
