// The inbox's answers of the service double: FetchUserNotifications pages a set of 64
// notifications, newest first, by "pagination.lastId" (0 for the first page, else the
// notifications after that id) and "pagination.limit", keeps only unread ones for
// "filter.unreadOnly" and only one kind for "filter.type", and reports the total of the filter
// and the account's unread count. MarkNotificationAsRead and MarkAllNotificationsAsRead change
// what later answers report. The set holds every kind, report links, relative links, links to
// other hosts, a mail link, notifications without a link or a label, and some already read.

#include "BuiltInHandlers.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <array>

namespace {

constexpr int kNotificationCount = 64;
// Ids fall by 3 from this one as the index grows, so index 63 gets 8811.
constexpr qint64 kNewestId = 9000;

// A null actionUrl or actionText becomes JSON null in the answer.
struct Sample
{
    const char *type;
    const char *title;
    const char *content;
    const char *actionUrl;
    const char *actionText;
};

// Notifications cycle through these by index modulo 8, so index 9 repeats the second sample.
constexpr std::array<Sample, 8> kSamples = {{
    {"INFO", "Weekly report ready", "Your report for the past week is ready: commands, sessions and coding time.",
     "https://orvella.dev/users/maya/report/2026/w/50", "Open Report"},
    {"WARNING", "Quota at 80%", "Your coding agent has used 80% of its 5-hour window.", nullptr, nullptr},
    {"SUCCESS", "Export finished", "Your full history export is ready to download.", "/settings/downloads", nullptr},
    {"ERROR", "Webhook failing", "\"Deploy notifier\" returned 502 three times in a row.",
     "https://status.example.com/incidents/42", "View Status"},
    {"INFO", "Monthly report ready", "November at a glance: your busiest month so far.",
     "orvella://report/2026/m/11", nullptr},
    {"SUCCESS", "Team invitation accepted", "Jonas joined <b>Platform</b>.", "https://www.orvella.dev/teams",
     "Open Teams"},
    {"WARNING", "Sign-in from a new device", "A sign-in from Lisbon, PT was recorded.", "mailto:security@orvella.dev",
     "Contact Security"},
    {"INFO", "New CLI release", "Version 0.25.0 of the command-line tool is available.", nullptr, nullptr},
}};

QJsonValue optionalText(const char *text)
{
    return text ? QJsonValue(QString::fromUtf8(text)) : QJsonValue(QJsonValue::Null);
}

qint64 notificationId(int index)
{
    // Ids off this step, such as 8999, match no notification.
    return kNewestId - qint64(index) * 3;
}

bool isRead(int index, const QJsonObject &state)
{
    // After MarkAllNotificationsAsRead every notification stays read; nothing marks one unread
    // again.
    if (state.value(QStringLiteral("allRead")).toBool())
        return true;
    // Ids marked one by one are kept in the state's "read" array.
    if (state.value(QStringLiteral("read")).toArray().contains(QJsonValue(notificationId(index))))
        return true;
    // Every third notification after the first ten came in read.
    return index >= 10 && index % 3 == 0;
}

QJsonObject notification(int index, const QJsonObject &state)
{
    const Sample &sample = kSamples[std::size_t(index) % kSamples.size()];
    // Built afresh on each call from the current time, so dates and readAt move between answers.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Spread over about three weeks; the last one has lost its date.
    const QDateTime created = now.addSecs(-qint64(index) * 7 * 3600 - 600);
    const bool read = isRead(index, state);
    return QJsonObject{
        {"__typename", "Notification"},
        {"id", notificationId(index)},
        {"title", QString::fromUtf8(sample.title)},
        {"content", QString::fromUtf8(sample.content)},
        {"type", QString::fromUtf8(sample.type)},
        {"actionUrl", optionalText(sample.actionUrl)},
        {"actionText", optionalText(sample.actionText)},
        {"read", read},
        {"readAt", read ? QJsonValue(now.toString(Qt::ISODate)) : QJsonValue(QJsonValue::Null)},
        {"expiresAt", QJsonValue::Null},
        {"createdAt", index == kNotificationCount - 1 ? QString() : created.toString(Qt::ISODateWithMs)},
    };
}

int indexOfId(qint64 id)
{
    // Linear search over the 64 ids; -1 when none matches.
    for (int index = 0; index < kNotificationCount; ++index) {
        if (notificationId(index) == id)
            return index;
    }
    return -1;
}

const ServiceDoubleHandlers::Registration fetchNotifications("FetchUserNotifications", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    const QJsonObject pagination = call.variables.value(QStringLiteral("pagination")).toObject();
    // A missing lastId reads as 0 and starts at the newest; a missing limit reads as 50.
    const qint64 lastId = pagination.value(QStringLiteral("lastId")).toInteger(0);
    const qint64 limit = pagination.value(QStringLiteral("limit")).toInteger(50);
    const QJsonObject filter = call.variables.value(QStringLiteral("filter")).toObject();
    const bool unreadOnly = filter.value(QStringLiteral("unreadOnly")).toBool(false);
    // A missing type reads as empty and admits every kind.
    const QString type = filter.value(QStringLiteral("type")).toString();
    QJsonArray edges;
    qint64 total = 0;
    qint64 unread = 0;
    for (int index = 0; index < kNotificationCount; ++index) {
        const QJsonObject entry = notification(index, call.state);
        const bool read = entry.value(QStringLiteral("read")).toBool();
        // The unread count covers all 64 notifications, before the filter is applied.
        if (!read)
            ++unread;
        if ((unreadOnly && read) || (!type.isEmpty() && entry.value(QStringLiteral("type")).toString() != type))
            continue;
        // The total counts every filter match, whatever the page.
        ++total;
        const bool after = lastId == 0 || entry.value(QStringLiteral("id")).toInteger() < lastId;
        // Ids fall with the index, so the page is the first limit matches below lastId: with limit
        // 50 and no filter the first page ends at 8853, and lastId 8853 then gives the remaining
        // 14.
        if (after && edges.size() < limit)
            edges.append(entry);
    }
    const QJsonObject notifications{{"__typename", "NotificationConnection"}, {"edges", edges},
                                    {"totalCount", total}, {"unreadCount", unread}};
    // The user id echoes the "id" variable, or 1842 without one.
    return ServiceDoubleHandlers::dataAnswer(
        QStringLiteral("fetchUser"),
        QJsonObject{{"__typename", "User"}, {"id", call.variables.value(QStringLiteral("id")).toInteger(1842)},
                    {"notifications", notifications}});
}, "notifications");

const ServiceDoubleHandlers::Registration markRead("MarkNotificationAsRead", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    const qint64 id = call.variables.value(QStringLiteral("id")).toInteger();
    const int index = indexOfId(id);
    // An unknown id changes nothing and answers an error.
    if (index < 0)
        return QJsonObject{{"data", QJsonValue::Null},
                           {"errors", QJsonArray{QJsonObject{{"message", "Notification not found"}}}}};
    QJsonArray read = call.state.value(QStringLiteral("read")).toArray();
    // An id marked twice is listed twice, which isRead's contains check ignores.
    read.append(id);
    call.state.insert(QStringLiteral("read"), read);
    // Rebuilt after the state changes, so the answer shows it read.
    QJsonObject entry = notification(index, call.state);
    // These fields are dropped from the mutation's answer.
    for (const char *unselected : {"actionUrl", "actionText", "expiresAt"})
        entry.remove(QString::fromLatin1(unselected));
    return ServiceDoubleHandlers::dataAnswer(QStringLiteral("markNotificationAsRead"), entry);
}, "notifications");

const ServiceDoubleHandlers::Registration markAllRead("MarkAllNotificationsAsRead", [](ServiceDouble::OperationCall &call)
    -> std::optional<QJsonObject> {
    // A flag only; the read array is left as it is.
    call.state.insert(QStringLiteral("allRead"), true);
    return ServiceDoubleHandlers::dataAnswer(QStringLiteral("markAllNotificationsAsRead"), true);
}, "notifications");

} // namespace
