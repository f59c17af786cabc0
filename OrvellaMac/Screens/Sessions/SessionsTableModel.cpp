#include "SessionsTableModel.h"

#include "Core/JsonNumber.h"

#include "UI/Formatters.h"
#include "UI/SymbolIcon.h"
#include "UI/TableCells.h"

#include <cmath>

namespace {

using Column = SessionsTableModel::Column;

QString columnId(Column column)
{
    switch (column) {
    case Column::agent: return QStringLiteral("agent");
    case Column::title: return QStringLiteral("title");
    case Column::project: return QStringLiteral("project");
    case Column::machine: return QStringLiteral("machine");
    case Column::terminal: return QStringLiteral("terminal");
    case Column::started: return QStringLiteral("started");
    case Column::duration: return QStringLiteral("duration");
    case Column::events: return QStringLiteral("events");
    case Column::tokens: return QStringLiteral("tokens");
    case Column::cost: return QStringLiteral("cost");
    }
    return {};
}

QString columnTitle(Column column)
{
    switch (column) {
    case Column::agent: return {};
    case Column::title: return SessionsTableModel::tr("Title");
    case Column::project: return SessionsTableModel::tr("Project");
    case Column::machine: return SessionsTableModel::tr("Machine");
    case Column::terminal: return SessionsTableModel::tr("Terminal");
    case Column::started: return SessionsTableModel::tr("Started");
    case Column::duration: return SessionsTableModel::tr("Duration");
    case Column::events: return SessionsTableModel::tr("Events");
    case Column::tokens: return SessionsTableModel::tr("Tokens");
    case Column::cost: return SessionsTableModel::tr("Cost");
    }
    return {};
}

bool isNumeric(Column column)
{
    return column == Column::duration || column == Column::events || column == Column::tokens || column == Column::cost;
}

qint64 roundedTokens(double tokens)
{
    return integerClamped<qint64>(std::round(tokens));
}

} // namespace

SessionsTableModel::SessionsTableModel(bool showsProjectColumn, QObject *parent) : QAbstractTableModel(parent)
{
    m_columns = {Column::agent, Column::title};
    if (showsProjectColumn)
        m_columns.push_back(Column::project);
    m_columns.insert(m_columns.end(), {Column::machine, Column::terminal, Column::started, Column::duration,
                                       Column::events, Column::tokens, Column::cost});
}

void SessionsTableModel::setRows(std::vector<SessionEdgeData> rows)
{
    const std::size_t old = m_rows.size();
    const bool extends = !m_rows.empty() && rows.size() > old && std::equal(m_rows.begin(), m_rows.end(), rows.begin());
    if (extends) {
        beginInsertRows({}, int(old), int(rows.size()) - 1);
        m_rows = std::move(rows);
        endInsertRows();
        return;
    }
    if (rows == m_rows)
        return;
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

std::optional<int> SessionsTableModel::section(Column column) const
{
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i] == column)
            return int(i);
    }
    return std::nullopt;
}

QStringList SessionsTableModel::columnIds() const
{
    QStringList ids;
    for (Column column : m_columns)
        ids << columnId(column);
    return ids;
}

bool SessionsTableModel::isHiddenByDefault(Column column)
{
    return column == Column::terminal || column == Column::events;
}

std::optional<SessionsQuery::SortField> SessionsTableModel::sortField(Column column)
{
    switch (column) {
    case Column::started: return SessionsQuery::SortField::startTime;
    case Column::duration: return SessionsQuery::SortField::duration;
    case Column::tokens: return SessionsQuery::SortField::tokens;
    case Column::cost: return SessionsQuery::SortField::cost;
    default: return std::nullopt;
    }
}

std::optional<Column> SessionsTableModel::columnFor(SessionsQuery::SortField field)
{
    switch (field) {
    case SessionsQuery::SortField::startTime: return Column::started;
    case SessionsQuery::SortField::duration: return Column::duration;
    case SessionsQuery::SortField::tokens: return Column::tokens;
    case SessionsQuery::SortField::cost: return Column::cost;
    }
    return std::nullopt;
}

int SessionsTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SessionsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant SessionsTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const SessionEdgeData &row = m_rows.at(std::size_t(index.row()));
    const Column column = m_columns.at(std::size_t(index.column()));
    switch (role) {
    case SessionIdRole:
        return row.sessionId;
    case RowIdRole:
        return row.id;
    case Qt::DisplayRole:
        return displayData(row, column);
    case Qt::ToolTipRole:
        return toolTipData(row, column);
    case Qt::TextAlignmentRole:
        return isNumeric(column) ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case TableCells::TableCellRole:
        switch (column) {
        case Column::agent:
            return QVariant::fromValue(TableCellValue(
                AgentCell{row.clientType ? AgentBrands::fromClientType(*row.clientType) : std::nullopt, std::nullopt}));
        case Column::started:
            return QVariant::fromValue(TableCellValue(TimestampCell{row.startTime, TimestampCell::Style::DateTime}));
        case Column::duration:
            return QVariant::fromValue(TableCellValue(DurationCell{row.durationSeconds()}));
        case Column::events:
            return QVariant::fromValue(TableCellValue(NumberCell{row.eventCount, false}));
        case Column::tokens:
            return QVariant::fromValue(TableCellValue(NumberCell{roundedTokens(row.totalTokens), true}));
        case Column::cost:
            return QVariant::fromValue(TableCellValue(CostCell{row.totalCost}));
        default:
            return {};
        }
    default:
        return {};
    }
}

QVariant SessionsTableModel::displayData(const SessionEdgeData &row, Column column) const
{
    switch (column) {
    case Column::title: return row.displayTitle();
    case Column::project: return row.projectName().value_or(QStringLiteral("—"));
    case Column::machine: return row.machineDisplayName().value_or(QStringLiteral("—"));
    case Column::terminal: return terminalDisplayName(row.terminalType);
    case Column::started: return TableCells::present(TimestampCell{row.startTime}, QDateTime::currentDateTime()).text;
    case Column::duration: return formatCompactDuration(row.durationSeconds());
    case Column::events: return formatGroupedInteger(row.eventCount);
    case Column::tokens: return formatCompactCount(roundedTokens(row.totalTokens));
    case Column::cost: return formatCostCentsUSD(row.totalCost);
    case Column::agent: return {};
    }
    return {};
}

QVariant SessionsTableModel::toolTipData(const SessionEdgeData &row, Column column) const
{
    // Plain text: the view escapes tooltips before showing them.
    switch (column) {
    case Column::agent:
        if (const auto brand = row.clientType ? AgentBrands::fromClientType(*row.clientType) : std::nullopt)
            return AgentBrands::displayName(*brand);
        return {};
    case Column::title: return row.summaryDescription.value_or(row.displayTitle());
    case Column::project: return row.projectPath.value_or(QString());
    case Column::machine: return row.machineName.value_or(QString());
    default: return {};
    }
}

QVariant SessionsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(m_columns.size()))
        return {};
    const Column column = m_columns.at(std::size_t(section));
    if (role == Qt::DisplayRole)
        return columnTitle(column);
    if (role == Qt::DecorationRole && column == Column::agent)
        return SymbolIcon::icon(QStringLiteral("sparkles"));
    if (role == Qt::AccessibleTextRole && column == Column::agent)
        return tr("Agent");
    if (role == Qt::TextAlignmentRole)
        return int((isNumeric(column) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}

#include "moc_SessionsTableModel.cpp"
