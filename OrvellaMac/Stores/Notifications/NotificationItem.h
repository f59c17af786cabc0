#pragma once

#include "API/Operations/FetchUserNotifications.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QUrl>

#include <array>
#include <optional>
#include <vector>

// One notification of the user's inbox, made from one notification edge. A plain value; its id
// is the inbox's row identity.
struct NotificationItem
{
    using Edge = OrvellaAPI::FetchUserNotificationsQuery::Data::FetchUser::Notifications::Edge;

    enum class Kind { info, success, warning, error };
    static constexpr std::array<Kind, 4> allKinds = {Kind::info, Kind::success, Kind::warning, Kind::error};

    qint64 id = 0;
    QString title;
    QString content;
    Kind kind = Kind::info;
    std::optional<QString> actionURLString; // none for a missing or empty link
    std::optional<QString> actionText;      // none for a missing or empty label
    bool isRead = false;
    std::optional<QDateTime> createdAt;

    static NotificationItem fromEdge(const Edge &edge);

    // The link the notification's action may open: an absolute http, https, mailto or orvella
    // link as given; a link without a scheme resolved against the web site's root; none for
    // any other scheme, a web link without a host, or when there is no link.
    std::optional<QUrl> actionURL(const QUrl &webRoot) const;

    friend bool operator==(const NotificationItem &, const NotificationItem &) = default;
};

// "info", "success", "warning", "error".
QString notificationKindRawValue(NotificationItem::Kind kind);
std::optional<NotificationItem::Kind> notificationKindFromRawValue(const QString &raw);

// A run of notifications of one day, in the order given. Runs of the same day that are not
// adjacent stay apart and share their id.
struct NotificationDayGroup
{
    std::optional<QDateTime> day; // the start of the day; none for undated notifications
    std::vector<NotificationItem> items;

    // "undated", or the day's start in seconds since 2001-01-01 UTC ("786585600.0").
    QString id() const;

    friend bool operator==(const NotificationDayGroup &, const NotificationDayGroup &) = default;
};

// Splits the items, in their order, into runs of the same calendar day in the time zone.
std::vector<NotificationDayGroup> groupNotificationsByDay(const QTimeZone &zone,
                                                          const std::vector<NotificationItem> &items);
