#include "NotificationItem.h"

#include "Core/EnumFromText.h"
#include "Stores/ServiceDates.h"

#include <QLocale>

namespace {

constexpr std::array<const char *, 4> kindRawValues = {"info", "success", "warning", "error"};

std::optional<QString> nonEmpty(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

NotificationItem::Kind kindOfType(const OrvellaAPI::EnumValue<OrvellaAPI::NotificationType> &type)
{
    using OrvellaAPI::NotificationType;
    switch (type.knownCase().value_or(NotificationType::info)) {
    case NotificationType::warning:
        return NotificationItem::Kind::warning;
    case NotificationType::error:
        return NotificationItem::Kind::error;
    case NotificationType::success:
        return NotificationItem::Kind::success;
    case NotificationType::info:
        break;
    }
    return NotificationItem::Kind::info;
}

bool isAcceptedScheme(const QString &scheme)
{
    const QString lower = scheme.toLower();
    return lower == QLatin1String("http") || lower == QLatin1String("https") || lower == QLatin1String("mailto")
        || lower == QLatin1String("orvella");
}

} // namespace

NotificationItem NotificationItem::fromEdge(const Edge &edge)
{
    NotificationItem item;
    item.id = edge.id();
    item.title = edge.title();
    item.content = edge.content();
    item.kind = kindOfType(edge.type());
    item.actionURLString = nonEmpty(edge.actionUrl());
    item.actionText = nonEmpty(edge.actionText());
    item.isRead = edge.read();
    item.createdAt = parseInternetDate(edge.createdAt());
    return item;
}

std::optional<QUrl> NotificationItem::actionURL(const QUrl &webRoot) const
{
    if (!actionURLString)
        return std::nullopt;
    const QUrl url(*actionURLString, QUrl::StrictMode);
    // A link with a scheme stands as given; anything else is taken as a path on the web site.
    const QUrl link = url.isValid() && !url.scheme().isEmpty()
                          ? url
                          : webRoot.resolved(QUrl(*actionURLString, QUrl::TolerantMode));
    // The scheme is checked on the result, not only on a link that parsed: a text that is no
    // valid link (a space, a control character) still names a scheme of its own when read
    // tolerantly. No fallback for another scheme: a script or file link opens nothing.
    if (!link.isValid() || link.isRelative() || !isAcceptedScheme(link.scheme()))
        return std::nullopt;
    const QString scheme = link.scheme().toLower();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && link.host().isEmpty())
        return std::nullopt;
    return link;
}

QString notificationKindRawValue(NotificationItem::Kind kind)
{
    return QString::fromLatin1(kindRawValues[size_t(kind)]);
}

std::optional<NotificationItem::Kind> notificationKindFromRawValue(const QString &raw)
{
    return enumFromText(
        NotificationItem::allKinds,
        [](NotificationItem::Kind kind) { return QLatin1StringView(kindRawValues[size_t(kind)]); }, raw);
}

QString NotificationDayGroup::id() const
{
    if (!day)
        return QStringLiteral("undated");
    // The reference date of the service's other clients: 2001-01-01T00:00:00Z.
    constexpr qint64 referenceMSecs = 978307200000;
    const double seconds = double(day->toMSecsSinceEpoch() - referenceMSecs) / 1000.0;
    QString text = QString::number(seconds, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

std::vector<NotificationDayGroup> groupNotificationsByDay(const QTimeZone &zone,
                                                          const std::vector<NotificationItem> &items)
{
    std::vector<NotificationDayGroup> groups;
    NotificationDayGroup run;
    for (const NotificationItem &item : items) {
        std::optional<QDateTime> day;
        if (item.createdAt)
            day = item.createdAt->toTimeZone(zone).date().startOfDay(zone);
        if (!run.items.empty() && day != run.day) {
            groups.push_back(std::move(run));
            run = {};
        }
        run.day = day;
        run.items.push_back(item);
    }
    if (!run.items.empty())
        groups.push_back(std::move(run));
    return groups;
}
