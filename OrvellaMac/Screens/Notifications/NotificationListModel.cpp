/*
 * Turns a list of notifications into flat rows for the inbox. Notifications are grouped by day in
 * the model's zone. Each group gets a header titled against the model's clock, and a load-more row
 * may follow. apply compares the new rows with the current ones by identity: a change of shape
 * resets the model, otherwise only rows whose contents differ emit dataChanged. The delegate reads
 * item, header, rowKind, now and zone to paint, while views use data for text, accessibility and
 * ids.
 */
#include "NotificationListModel.h"

#include "Core/DateTimeFormat.h"

#include <QCoreApplication>

namespace NotificationListText {

QString hourAndMinute(const QTime &time, const QLocale &locale)
{
    return DateTimeFormat::formatTime(QDateTime(QDate(2000, 1, 1), time), DateTimeFormat::Time::minutes, locale);
}

QString rowTime(const QDateTime &date, const QDateTime &now, const QTimeZone &zone, const QLocale &locale)
{
    // Both the notification and the current moment are converted into the same zone before their
    // dates are compared. So a notification at 23:30 UTC can fall on today or yesterday, depending
    // on the zone.
    const QDateTime local = date.toTimeZone(zone);
    const QDate today = now.toTimeZone(zone).date();
    // Yesterday's rows also show only the time; their section header names the day.
    if (local.date() == today || local.date() == today.addDays(-1))
        return hourAndMinute(local.time(), locale);
    return DateTimeFormat::formatDay(local.date(), DateTimeFormat::Kind::monthDay, locale);
}

QString dayHeader(const std::optional<QDateTime> &day, const QDateTime &now, const QTimeZone &zone,
                  const QLocale &locale)
{
    // A group without a day is titled Earlier.
    if (!day)
        return QCoreApplication::translate("Notifications", "Earlier");
    const QDate date = day->toTimeZone(zone).date();
    const QDate today = now.toTimeZone(zone).date();
    if (date == today)
        return QCoreApplication::translate("Notifications", "Today");
    if (date == today.addDays(-1))
        return QCoreApplication::translate("Notifications", "Yesterday");
    // This year's days with their weekday ("Monday, December 14"), older ones with their year.
    using namespace DateTimeFormat;
    // For example, if today is 2026-01-03, a date of 2025-12-30 is in another year and gets the
    // long date with its year.
    if (date.year() == today.year())
        return formatDay(date, Kind::weekdayDate, locale, today);
    return formatDay(date, Kind::longDate, locale, today);
}

} // namespace NotificationListText

// By default the clock reads the system's current time and zone; setClock replaces both.
NotificationListModel::NotificationListModel(QObject *parent)
    : QAbstractListModel(parent), m_now(&QDateTime::currentDateTime), m_zone(QTimeZone::systemTimeZone())
{
}

void NotificationListModel::setClock(std::function<QDateTime()> now, QTimeZone zone)
{
    // The new clock takes effect at the next setItems. Headers that were already built keep their
    // titles until then, while the delegate calls now() on every paint.
    m_now = std::move(now);
    m_zone = std::move(zone);
}

void NotificationListModel::setItems(const std::vector<NotificationItem> &items, bool hasMore)
{
    std::vector<Row> rows;
    // The clock is read once, so every header in one rebuild uses the same moment, even if the
    // rebuild crosses midnight.
    const QDateTime now = m_now();
    // A default-constructed QLocale is the application's default locale at the moment of the call.
    const QLocale locale;
    for (const NotificationDayGroup &group : groupNotificationsByDay(m_zone, items)) {
        rows.emplace_back(Header{group.day, group.id(), NotificationListText::dayHeader(group.day, now, m_zone, locale)});
        for (const NotificationItem &item : group.items)
            rows.emplace_back(item);
    }
    if (hasMore)
        rows.emplace_back(LoadMore{});
    apply(std::move(rows));
}

void NotificationListModel::setPlainItems(const std::vector<NotificationItem> &items)
{
    // There are no headers and no load-more row: every row is a notification.
    apply(std::vector<Row>(items.begin(), items.end()));
}

bool NotificationListModel::sameIdentity(const Row &a, const Row &b)
{
    // Rows of different alternatives, such as a header and a notification, never share an
    // identity.
    if (a.index() != b.index())
        return false;
    if (const auto *item = std::get_if<NotificationItem>(&a))
        return item->id == std::get<NotificationItem>(b).id;
    // Headers compare in full, title included. When a header's title changes (Today becoming
    // Yesterday), the rows count as reshaped and the model resets.
    return a == b;
}

void NotificationListModel::apply(std::vector<Row> rows)
{
    // Rows keep their place only when the count is the same and every position keeps its identity.
    // Any insert, removal or reorder leads to a reset.
    const bool sameRows = rows.size() == m_rows.size()
        && std::equal(rows.begin(), rows.end(), m_rows.begin(), &NotificationListModel::sameIdentity);
    if (!sameRows) {
        beginResetModel();
        // A reset makes attached views drop their selection and current index.
        m_rows = std::move(rows);
        endResetModel();
        return;
    }
    for (size_t row = 0; row < rows.size(); ++row) {
        // Rows that are equal in full emit nothing, so a refresh with unchanged data repaints
        // nothing.
        if (rows[row] == m_rows[row])
            continue;
        m_rows[row] = std::move(rows[row]);
        const QModelIndex changed = index(int(row));
        // One signal is emitted per changed row. For example, marking the notification at row 3 as
        // read emits dataChanged(3, 3) only.
        Q_EMIT dataChanged(changed, changed);
    }
}

const NotificationItem *NotificationListModel::item(int row) const
{
    if (row < 0 || size_t(row) >= m_rows.size())
        return nullptr;
    // Returns null both for an out-of-range row and for a header or load-more row.
    return std::get_if<NotificationItem>(&m_rows[size_t(row)]);
}

const NotificationListModel::Header *NotificationListModel::header(int row) const
{
    if (row < 0 || size_t(row) >= m_rows.size())
        return nullptr;
    return std::get_if<Header>(&m_rows[size_t(row)]);
}

NotificationListModel::RowKind NotificationListModel::rowKind(int row) const
{
    // An out-of-range row also falls through to loadMore, because both lookups return null for it.
    // Callers must check the range first.
    if (header(row))
        return RowKind::header;
    if (item(row))
        return RowKind::notification;
    return RowKind::loadMore;
}

int NotificationListModel::rowOfId(qint64 id) const
{
    // A linear scan: the first notification with the id wins, and -1 means none was found.
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (const auto *found = std::get_if<NotificationItem>(&m_rows[row]); found && found->id == id)
            return int(row);
    }
    return -1;
}

int NotificationListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: no row has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant NotificationListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= m_rows.size())
        return {};
    const int row = index.row();
    // RowKindRole answers for every kind of row, so it is checked before the per-kind roles.
    if (role == RowKindRole)
        return int(rowKind(row));
    if (const Header *section = header(row))
        return role == Qt::DisplayRole || role == Qt::AccessibleTextRole ? QVariant(section->title) : QVariant();
    const NotificationItem *notification = item(row);
    // The load-more row answers only the display role.
    if (!notification)
        return role == Qt::DisplayRole ? QVariant(QCoreApplication::translate("Notifications", "Loading more"))
                                       : QVariant();
    switch (role) {
    case ItemIdRole:
        return notification->id;
    case Qt::DisplayRole:
        return notification->title;
    case Qt::AccessibleTextRole:
        return notification->title + QStringLiteral(", ") + notification->content;
    case Qt::AccessibleDescriptionRole:
        // A read notification gives an empty string rather than a null QVariant.
        return notification->isRead ? QString() : QCoreApplication::translate("Notifications", "Unread");
    default:
        return {};
    }
}

Qt::ItemFlags NotificationListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Headers and the load-more row are enabled but not selectable, so only notifications can be
    // selected.
    if (rowKind(index.row()) == RowKind::notification)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled;
}

#include "moc_NotificationListModel.cpp"
