#pragma once

#include "Stores/Devices/DeviceListItem.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

// The devices table's rows: an "Active" section with its rows, then an "Inactive" section with
// its rows, each section only when it has rows. Section title rows are not selectable.
class DevicesTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum class Column { name, hostname, lastUsed, ip, country, cliVersion, tags };
    enum Role { DeviceIdRole = Qt::UserRole + 1, IsSectionRole };

    explicit DevicesTableModel(QObject *parent = nullptr);

    void setRows(std::vector<DeviceListItem> active, std::vector<DeviceListItem> inactive);
    // The device of a row; null for a section title.
    const DeviceListItem *device(int row) const;
    // The row of a device id, if shown.
    std::optional<int> rowOf(qint64 id) const;
    bool isSection(int row) const;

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
};
