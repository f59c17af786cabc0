#pragma once

#include "Stores/Devices/DeviceListItem.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

// The devices table's rows: an "Active" section with its rows, then an "Inactive" section with
// its rows, each section only when it has rows. Section title rows are not selectable. The
// Device and Tags columns are drawn by the table's delegate from the row's device.
class DevicesTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum class Column { device, lastUsed, lastIP, country, cliVersion, tags, added };
    static constexpr int columnCountValue = 7;
    enum Role { DeviceIdRole = Qt::UserRole + 1, IsSectionRole, IsDeletingRole };

    explicit DevicesTableModel(QObject *parent = nullptr);

    void setRows(std::vector<DeviceListItem> active, std::vector<DeviceListItem> inactive);
    // Rows whose deletion runs are drawn faded in the Device column.
    void setDeletingIds(const QSet<qint64> &ids);
    // The device of a row; null for a section title.
    const DeviceListItem *device(int row) const;
    // The row of a device id, if shown.
    std::optional<int> rowOf(qint64 id) const;
    bool isSection(int row) const;
    bool isDeleting(qint64 id) const { return m_deletingIds.contains(id); }

    // "device", "lastUsed", "lastIP", "country", "cliVersion", "tags", "added".
    static QStringList columnIds();
    static Column column(int section) { return Column(section); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct SectionTitle
    {
        QString title;
    };
    using Row = std::variant<SectionTitle, DeviceListItem>;

    QVariant deviceData(const DeviceListItem &device, Column column, int role) const;

    std::vector<Row> m_rows;
    QSet<qint64> m_deletingIds;
};
