/*
 * Builds the per-period report query and gives ReportsStore a keyed set of resources, one per
 * ReportPeriod, each loading its period's report through the shared GraphQL client. The factory
 * passed to KeyedResource captures the user id, client and zone, and each resource's fetch also
 * captures its period, so every load asks for exactly that period. decodeReportJson turns the
 * report's JSON texts into values.
 */
#include "ReportsStore.h"

#include "API/ActivityVariables.h"
#include "Services/GraphQLClient.h"
#include "Stores/StoreError.h"
#include "Stores/UserQuery.h"

#include <QCoreApplication>
#include <QJsonDocument>

using namespace OrvellaAPI;

OrvellaAPI::FetchUserAggregatedRangeQuery ReportsStore::query(const ReportPeriod &period, qint32 userId,
                                                              const QTimeZone &zone)
{
    auto query = userQuery<FetchUserAggregatedRangeQuery>(userId);
    // The range is given by the day keys of the period's first and last day, e.g. the Monday and
    // Sunday of a week.
    query.range = DateRange{ActivityVariables::dayKey(period.firstDay()), ActivityVariables::dayKey(period.lastDay())};
    const bool weekly = period.kind == ReportPeriod::Kind::Week;
    query.reportFilter.type = QString(weekly ? ActivityVariables::weeklyReportType : ActivityVariables::monthlyReportType);
    query.reportFilter.number = qint32(period.number);
    query.reportFilter.year = qint32(period.year);
    // since is midnight at the start of the first day and until is midnight at the start of the
    // last day, both in the given zone, so the activity bounds move with the zone passed in.
    const ReportPeriod::Range range = period.range(zone);
    query.activityFilter.since = ActivityVariables::internetDateTime(range.start);
    query.activityFilter.until = ActivityVariables::internetDateTime(range.end.startOfDay(zone));
    return query;
}

ReportsStore::ReportsStore(std::optional<qint64> userId, GraphQLClient &client, ReportPeriod firstPeriod,
                           QTimeZone zone, QObject *parent)
    : QObject(parent)
    , m_reports(
          firstPeriod,
          [this, userId, &client, zone](const ReportPeriod &period) {
              // The period is captured by value, so each resource's loads keep asking for the
              // period it was made for.
              return std::make_unique<Reports::Resource>(
                  QStringLiteral("FetchUser"), nullptr,
                  [userId, &client, zone, period](FetchPolicy policy,
                                                  std::stop_token stop) -> QCoro::Task<std::optional<ReportData>> {
                      // Without a user id the load fails with this StoreError and no query is
                      // sent.
                      if (!userId)
                          throw StoreError(QCoreApplication::translate("ReportsStore", "No user information available."));
                      // Built before the await: a temporary with non-trivial members inside a
                      // co_await expression is destroyed twice by this compiler.
                      auto request = query(period, int32OrThrow(*userId), zone);
                      // The client is captured by reference, so it must outlive every resource and
                      // load of this store.
                      const auto data = co_await client.fetch(std::move(request), cachePolicy(policy), stop);
                      co_return data.fetchUser();
                  },
                  this);
          },
          this)
{
}

std::optional<QJsonValue> decodeReportJson(const std::optional<QString> &text)
{
    // An absent or empty text gives none without parsing.
    if (!text || text->isEmpty())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    // A top-level array stays an array; any other document that parsed is taken as its object.
    if (document.isArray())
        return QJsonValue(document.array());
    return QJsonValue(document.object());
}

#include "moc_ReportsStore.cpp"
