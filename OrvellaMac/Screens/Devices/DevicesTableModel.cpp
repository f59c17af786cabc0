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
    return {QStringLiteral("name"),    QStringLiteral("hostname"),   QStringLiteral("lastUsed"), QStringLiteral("ip"),
            QStringLiteral("country"), QStringLiteral("cliVersion"), QStringLiteral("tags")};
}

int DevicesTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int DevicesTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 7;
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
    return deviceData(device, column(index.column()), role);
}

QVariant DevicesTableModel::deviceData(const DeviceListItem &device, Column column, int role) const
{
    if (role == TableCells::TableCellRole) {
        switch (column) {
        case Column::lastUsed:
            return QVariant::fromValue(TableCellValue(TimestampCell{device.lastUsed}));
        case Column::hostname:
            return QVariant::fromValue(TableCellValue(MonoTextCell{device.hostname}));
        case Column::ip:
            return QVariant::fromValue(TableCellValue(MonoTextCell{device.lastIP}));
        case Column::country:
            return QVariant::fromValue(TableCellValue(
                CountryFlagCell{device.country.isEmpty() ? std::nullopt : std::optional(device.country.toUpper())}));
        default:
            return {};
        }
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case Column::name:
        return device.displayName();
    case Column::hostname:
        return device.hostname;
    case Column::lastUsed:
        return device.lastUsed;
    case Column::ip:
        return device.lastIP;
    case Column::country:
        return device.country.toUpper();
    case Column::cliVersion:
        return device.cliVersion;
    case Column::tags:
        return device.tagsText();
    }
    return {};
}

QVariant DevicesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (column(section)) {
    case Column::name: return tr("Name");
    case Column::hostname: return tr("Hostname");
    case Column::lastUsed: return tr("Last Used");
    case Column::ip: return tr("IP Address");
    case Column::country: return tr("Country");
    case Column::cliVersion: return tr("CLI Version");
    case Column::tags: return tr("Tags");
    }
    return {};
}

Qt::ItemFlags DevicesTableModel::flags(const QModelIndex &index) const
{
    if (isSection(index.row()))
        return Qt::ItemIsEnabled;
    return QAbstractTableModel::flags(index);
}
