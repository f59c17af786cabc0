#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QTimeZone>

#include <optional>

// The date range of an activity query and the time zone in which the service cuts it into
// days. Loaders turn it into the filter input objects of the activity queries.
struct ActivityWindow
{
    QDateTime since;
    QDateTime until;
    std::optional<QTimeZone> timeZone;

    // The last `days` calendar days ending at `end`, cut in `zone`; `since` is `end` itself when
    // the calendar cannot go that far back.
    static ActivityWindow lastDays(int days, const QDateTime &end, const QTimeZone &zone = QTimeZone::systemTimeZone());

    // The fields of the ActivityFilter input object: "since" and "until" as UTC timestamps to
    // the second ("2024-04-30T22:00:00Z"), "timezone" the zone's identifier when there is one.
    // Fields left unset are absent (not null).
    QJsonObject activityFilter() const;
    // The fields of the AICodeAnalyticsFilter input object: "since" and "until".
    QJsonObject aiCodeAnalyticsFilter() const;

    friend bool operator==(const ActivityWindow &, const ActivityWindow &) = default;
};
