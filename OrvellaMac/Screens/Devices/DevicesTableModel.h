#pragma once

#include "Stores/Devices/DeviceListItem.h"

#include "UI/VectorTableModel.h"

#include <QSet>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

// A row of the devices table: a section's title or a device.
struct DevicesTableSection
{
    QString title;
};
using DevicesTableRow = std::variant<DevicesTableSection, DeviceListItem>;

// The devices table's rows: an "Active" section with its rows, then an "Inactive" section with
// its rows, each section only when it has rows. Section title rows are not selectable. The
// Device and Tags columns are drawn by the table's delegate from the row's device.
class DevicesTableModel : public VectorTableModel<DevicesTableRow>
{
    Q_OBJECT

public:
    enum class Column { device, lastUsed, lastIP, country, cliVersion, tags, added };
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

private:
    static std::vector<TableColumn<DevicesTableRow>> columns();
    QVariant rowRole(const DevicesTableRow &row, int role) const;

    QSet<qint64> m_deletingIds;
};
