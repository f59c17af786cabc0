#pragma once

#include "Stores/Notifications/NotificationItem.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <optional>
#include <variant>
#include <vector>

// The texts of the inbox's rows and section headers, worked out against a given moment.
namespace NotificationListText {

// The hour (with the day-period marker where the locale uses one) and the minute.
QString hourAndMinute(const QTime &time, const QLocale &locale);

// Today and yesterday: the time of day; other days: the abbreviated month and the day.
QString rowTime(const QDateTime &date, const QDateTime &now, const QTimeZone &zone, const QLocale &locale);
// "Earlier" without a day, "Today", "Yesterday", "Monday, December 7" in this year,
// "December 7, 2025" in another.
QString dayHeader(const std::optional<QDateTime> &day, const QDateTime &now, const QTimeZone &zone,
                  const QLocale &locale);

} // namespace NotificationListText

// The inbox list's rows: a header row for each run of one day, the notifications of that run,
// and, while another page exists, one load-more row at the end. Only notification rows can be
// selected. A change that keeps every row's identity (a read flag) updates the rows in place,
// so the selection and an open menu stay.
class NotificationListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum class RowKind { header, notification, loadMore };
    enum Role { RowKindRole = Qt::UserRole + 1, ItemIdRole };

    struct Header
    {
        std::optional<QDateTime> day;
        QString id;
        QString title;
        bool operator==(const Header &) const = default;
    };
    struct LoadMore
    {
        bool operator==(const LoadMore &) const = default;
    };
    using Row = std::variant<Header, NotificationItem, LoadMore>;

    explicit NotificationListModel(QObject *parent = nullptr);

    // The moment and zone that days and times are worked out against; tests fix them.
    void setClock(std::function<QDateTime()> now, QTimeZone zone);

    // Day sections in list order, then the load-more row when `hasMore`.
    void setItems(const std::vector<NotificationItem> &items, bool hasMore);
    // Rows without sections (the loading skeleton).
    void setPlainItems(const std::vector<NotificationItem> &items);

    const NotificationItem *item(int row) const;
    const Header *header(int row) const;
    RowKind rowKind(int row) const;
    int rowOfId(qint64 id) const;
    QDateTime now() const { return m_now(); }
    QTimeZone zone() const { return m_zone; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    static bool sameIdentity(const Row &a, const Row &b);
    void apply(std::vector<Row> rows);

    std::vector<Row> m_rows;
    std::function<QDateTime()> m_now;
    QTimeZone m_zone;
};
