#include "ShellAliasesTableModel.h"

#include "UI/TableCells.h"


ShellAliasesTableModel::ShellAliasesTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void ShellAliasesTableModel::setRows(std::vector<ShellAliasListItem> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void ShellAliasesTableModel::setDisablingIds(QSet<qint64> ids)
{
    if (ids == m_disablingIds)
        return;
    m_disablingIds = std::move(ids);
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {IsDisablingRole});
}

const ShellAliasListItem *ShellAliasesTableModel::alias(int row) const
{
    return row >= 0 && std::size_t(row) < m_rows.size() ? &m_rows[std::size_t(row)] : nullptr;
}

std::optional<int> ShellAliasesTableModel::rowOf(qint64 id) const
{
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row].id == id)
            return int(row);
    }
    return std::nullopt;
}

QStringList ShellAliasesTableModel::columnIds()
{
    return {QStringLiteral("alias"),   QStringLiteral("value"), QStringLiteral("shell"),
            QStringLiteral("type"),    QStringLiteral("status"), QStringLiteral("host"),
            QStringLiteral("country"), QStringLiteral("cliVersion"), QStringLiteral("updated")};
}

int ShellAliasesTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ShellAliasesTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 9;
}

QVariant ShellAliasesTableModel::data(const QModelIndex &index, int role) const
{
    const ShellAliasListItem *row = index.isValid() ? alias(index.row()) : nullptr;
    if (!row)
        return {};
    const Column column = this->column(index.column());
    switch (role) {
    case AliasIdRole:
        return row->id;
    case IsDisablingRole:
        return m_disablingIds.contains(row->id);
    case ToneRole:
        if (column == Column::value || column == Column::shell || column == Column::host)
            return 1;
        return column == Column::cliVersion && row->cliVersion.isEmpty() ? 2 : 0;
    case TableCells::TableCellRole:
        return cellValue(*row, column);
    case Qt::DisplayRole:
        return displayText(*row, column);
    case Qt::ToolTipRole:
        if (column == Column::host)
            return row->hostname.toHtmlEscaped();
        return {};
    default:
        return {};
    }
}

QVariant ShellAliasesTableModel::cellValue(const ShellAliasListItem &alias, Column column) const
{
    switch (column) {
    case Column::key:
        return QVariant::fromValue(TableCellValue(MonoTextCell{alias.key}));
    case Column::value:
        return QVariant::fromValue(TableCellValue(MonoTextCell{alias.value}));
    case Column::status:
        return QVariant::fromValue(TableCellValue(
            StatusBadgeCell{alias.isActive ? StatusBadge::Kind::Active : StatusBadge::Kind::Disabled}));
    case Column::country:
        return QVariant::fromValue(TableCellValue(
            CountryFlagCell{alias.country.isEmpty() ? std::nullopt : std::optional(alias.country)}));
    case Column::updated:
        return QVariant::fromValue(TableCellValue(TimestampCell{alias.updatedAt}));
    default:
        return {};
    }
}

QVariant ShellAliasesTableModel::displayText(const ShellAliasListItem &alias, Column column) const
{
    switch (column) {
    case Column::key: return alias.key;
    case Column::value: return alias.value;
    case Column::shell: return alias.shell;
    case Column::type: return alias.isFunction ? tr("Function") : tr("Alias");
    case Column::status: return alias.isActive ? tr("Active") : tr("Disabled");
    case Column::host: return alias.hostname;
    case Column::country: return alias.country.toUpper();
    case Column::cliVersion: return alias.cliVersion.isEmpty() ? QStringLiteral("—") : alias.cliVersion;
    case Column::updated: return alias.updatedAt;
    }
    return {};
}

QVariant ShellAliasesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (column(section)) {
    case Column::key: return tr("Alias");
    case Column::value: return tr("Expands To");
    case Column::shell: return tr("Shell");
    case Column::type: return tr("Type");
    case Column::status: return tr("Status");
    case Column::host: return tr("Host");
    case Column::country: return tr("Country");
    case Column::cliVersion: return tr("CLI Version");
    case Column::updated: return tr("Updated");
    }
    return {};
}

#include "moc_ShellAliasesTableModel.cpp"
