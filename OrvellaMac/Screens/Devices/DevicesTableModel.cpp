#include "DevicesTableModel.h"

#include "UI/Formatters.h"
#include "UI/TableCells.h"

#include <QFont>

DevicesTableModel::DevicesTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void DevicesTableModel::setRows(std::vector<DeviceListItem> active, std::vector<DeviceListItem> inactive)
{
    beginResetModel();
    m_rows.clear();
    if (!active.empty()) {
        m_rows.emplace_back(SectionTitle{tr("Active")});
        for (DeviceListItem &item : active)
            m_rows.emplace_back(std::move(item));
    }
    if (!inactive.empty()) {
        m_rows.emplace_back(SectionTitle{tr("Inactive")});
        for (DeviceListItem &item : inactive)
            m_rows.emplace_back(std::move(item));
    }
    endResetModel();
}

const DeviceListItem *DevicesTableModel::device(int row) const
{
    if (row < 0 || size_t(row) >= m_rows.size())
        return nullptr;
    return std::get_if<DeviceListItem>(&m_rows[size_t(row)]);
}

std::optional<int> DevicesTableModel::rowOf(qint64 id) const
{
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (const auto *item = std::get_if<DeviceListItem>(&m_rows[row]); item && item->id == id)
            return int(row);
    }
    return std::nullopt;
}

bool DevicesTableModel::isSection(int row) const
{
    return row >= 0 && size_t(row) < m_rows.size() && std::holds_alternative<SectionTitle>(m_rows[size_t(row)]);
}

QStringList DevicesTableModel::columnIds()
{
    return {QStringLiteral("device"),  QStringLiteral("lastUsed"),   QStringLiteral("lastIP"), QStringLiteral("country"),
            QStringLiteral("cliVersion"), QStringLiteral("tags"), QStringLiteral("added")};
}

void DevicesTableModel::setDeletingIds(const QSet<qint64> &ids)
{
    if (m_deletingIds == ids)
        return;
    m_deletingIds = ids;
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

int DevicesTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int DevicesTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columnCountValue;
}

QVariant DevicesTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= m_rows.size())
        return {};
    const Row &row = m_rows[size_t(index.row())];
    if (const auto *section = std::get_if<SectionTitle>(&row)) {
        if (role == IsSectionRole)
            return true;
        if (index.column() != 0)
            return {};
        if (role == Qt::DisplayRole)
            return section->title;
        if (role == Qt::FontRole) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    }
    const DeviceListItem &device = std::get<DeviceListItem>(row);
    if (role == DeviceIdRole)
        return device.id;
    if (role == IsSectionRole)
        return false;
    if (role == IsDeletingRole)
        return m_deletingIds.contains(device.id);
    // The Device cell reads as one element whose value is the device's state.
    if (role == Qt::AccessibleDescriptionRole && column(index.column()) == Column::device)
        return device.isActive ? tr("Active") : tr("Inactive");
    return deviceData(device, column(index.column()), role);
}

QVariant DevicesTableModel::deviceData(const DeviceListItem &device, Column column, int role) const
{
    if (role == TableCells::TableCellRole) {
        switch (column) {
        case Column::lastUsed:
            return QVariant::fromValue(TableCellValue(TimestampCell{device.lastUsed}));
        case Column::added:
            return QVariant::fromValue(TableCellValue(TimestampCell{device.createdAt}));
        case Column::lastIP:
            return QVariant::fromValue(TableCellValue(MonoTextCell{device.lastIP}));
        case Column::country:
            return QVariant::fromValue(TableCellValue(
                CountryFlagCell{device.country.isEmpty() ? std::nullopt : std::optional(device.country)}));
        default:
            return {};
        }
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case Column::device:
        return device.displayName();
    case Column::lastUsed:
        return device.lastUsed;
    case Column::lastIP:
        return device.lastIP;
    case Column::country:
        return device.country;
    case Column::cliVersion:
        return device.cliVersion;
    case Column::tags:
        return device.tagsText();
    case Column::added:
        return device.createdAt;
    }
    return {};
}

QVariant DevicesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (column(section)) {
    case Column::device: return tr("Device");
    case Column::lastUsed: return tr("Last Use");
    case Column::lastIP: return tr("Last IP");
    case Column::country: return tr("Country");
    case Column::cliVersion: return tr("CLI Version");
    case Column::tags: return tr("Tags");
    case Column::added: return tr("Added");
    }
    return {};
}

Qt::ItemFlags DevicesTableModel::flags(const QModelIndex &index) const
{
    if (isSection(index.row()))
        return Qt::ItemIsEnabled;
    return QAbstractTableModel::flags(index);
}

#include "moc_DevicesTableModel.cpp"
