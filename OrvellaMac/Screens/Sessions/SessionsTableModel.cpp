/*
 * Describes the sessions table's columns and hands them to VectorTableModel. describe() gives each
 * Column its id, header, display text, alignment, a fuller per-row text and an optional drawn
 * cell. shownColumns() fixes their order, and the constructor builds both the column table and
 * m_columns from that one list, so section numbers agree. setRows() chooses between appending,
 * doing nothing and resetting. The static helpers map columns to the query's sort fields and back,
 * and headerData() adds an icon and alignment to the base header.
 */
#include "SessionsTableModel.h"

#include "Core/JsonNumber.h"

#include "UI/Formatters.h"
#include "UI/SymbolIcon.h"
#include "UI/TableCells.h"
#include "UI/SharedVocabulary.h"

#include <cmath>

namespace {

using Column = SessionsTableModel::Column;

// The four count-like columns. headerData right-aligns their headers to match the numeric
// alignment their cells get in describe().
bool isNumeric(Column column)
{
    return column == Column::duration || column == Column::events || column == Column::tokens || column == Column::cost;
}

qint64 roundedTokens(double tokens)
{
    return integerClamped<qint64>(std::round(tokens));
}

using Row = SessionEdgeData;

QVariant cell(TableCellValue value)
{
    return QVariant::fromValue(std::move(value));
}

// A column whose cell draws `value` in place of the display text.
template<typename Value>
std::function<QVariant(const Row &, int)> drawn(Value value)
{
    // Only TableCellRole gets the drawn value; every other role gets an empty QVariant. The value
    // lambda is copied into the closure and runs on each request.
    return [value](const Row &row, int role) { return role == TableCells::TableCellRole ? cell(value(row)) : QVariant(); };
}

std::optional<AgentBrand> brand(const Row &row)
{
    // A row without a client type, or one for which fromClientType gives none, has no brand, and
    // the agent cell is then drawn without one.
    return row.clientType ? AgentBrands::fromClientType(*row.clientType) : std::nullopt;
}

// Tooltips are plain text: the view escapes them before showing them.
TableColumn<Row> describe(Column column)
{
    constexpr Qt::Alignment numeric = Qt::AlignRight | Qt::AlignVCenter;
    switch (column) {
    case Column::agent:
        // The agent column has an empty header title and no display text of its own. Its per-row
        // text is the brand's display name, empty when there is no brand.
        return {QStringLiteral("agent"), "", {}, {}, {},
                [](const Row &row) { return brand(row) ? QVariant(AgentBrands::displayName(*brand(row))) : QVariant(); },
                drawn([](const Row &row) { return TableCellValue(AgentCell{brand(row), std::nullopt}); })};
    case Column::title:
        return {QStringLiteral("title"), QT_TRANSLATE_NOOP("SessionsTableModel", "Title"),
                [](const Row &row) { return QVariant(row.displayTitle()); }, {}, {},
                [](const Row &row) { return QVariant(row.summaryDescription.value_or(row.displayTitle())); }};
    case Column::project:
        return {QStringLiteral("project"), QT_TRANSLATE_NOOP("SharedVocabulary", "Project"),
                [](const Row &row) { return QVariant(row.projectName().value_or(QStringLiteral("—"))); }, {}, {},
                [](const Row &row) { return QVariant(row.projectPath.value_or(QString())); }};
    case Column::machine:
        return {QStringLiteral("machine"), QT_TRANSLATE_NOOP("SessionsTableModel", "Machine"),
                [](const Row &row) { return QVariant(row.machineDisplayName().value_or(QStringLiteral("—"))); }, {}, {},
                [](const Row &row) { return QVariant(row.machineName.value_or(QString())); }};
    case Column::terminal:
        return {QStringLiteral("terminal"), QT_TRANSLATE_NOOP("SessionsTableModel", "Terminal"),
                [](const Row &row) { return QVariant(terminalDisplayName(row.terminalType)); }};
    case Column::started:
        return {QStringLiteral("started"), QT_TRANSLATE_NOOP("SharedVocabulary", "Started"),
                [](const Row &row) {
                    // The text form is worked out against the current time on each call, while the
                    // drawn cell uses the DateTime style.
                    return QVariant(TableCells::present(TimestampCell{row.startTime}, QDateTime::currentDateTime()).text);
                },
                {}, {}, {},
                drawn([](const Row &row) { return TableCellValue(TimestampCell{row.startTime, TimestampCell::Style::DateTime}); })};
    case Column::duration:
        return {QStringLiteral("duration"), QT_TRANSLATE_NOOP("SharedVocabulary", "Duration"),
                [](const Row &row) { return QVariant(formatCompactDuration(row.durationSeconds())); }, numeric, {}, {},
                drawn([](const Row &row) { return TableCellValue(DurationCell{row.durationSeconds()}); })};
    case Column::events:
        return {QStringLiteral("events"), QT_TRANSLATE_NOOP("SessionsTableModel", "Events"),
                [](const Row &row) { return QVariant(formatGroupedInteger(row.eventCount)); }, numeric, {}, {},
                drawn([](const Row &row) { return TableCellValue(NumberCell{row.eventCount, false}); })};
    case Column::tokens:
        return {QStringLiteral("tokens"), QT_TRANSLATE_NOOP("SharedVocabulary", "Tokens"),
                [](const Row &row) { return QVariant(formatCompactCount(roundedTokens(row.totalTokens))); }, numeric, {}, {},
                drawn([](const Row &row) { return TableCellValue(NumberCell{roundedTokens(row.totalTokens), true}); })};
    case Column::cost:
        return {QStringLiteral("cost"), QT_TRANSLATE_NOOP("SharedVocabulary", "Cost"),
                [](const Row &row) { return QVariant(formatCostCentsUSD(row.totalCost)); }, numeric, {}, {},
                drawn([](const Row &row) { return TableCellValue(CostCell{row.totalCost}); })};
    }
    // Reached only for a value outside the enum, which gets an empty description.
    return {};
}

// Ten columns with the project column and nine without. Every column after title shifts by one, so
// machine is section 3 in the first case and section 2 in the second.
std::vector<Column> shownColumns(bool showsProjectColumn)
{
    std::vector<Column> columns{Column::agent, Column::title};
    if (showsProjectColumn)
        columns.push_back(Column::project);
    columns.insert(columns.end(), {Column::machine, Column::terminal, Column::started, Column::duration, Column::events,
                                   Column::tokens, Column::cost});
    return columns;
}

std::vector<TableColumn<Row>> columnTable(const std::vector<Column> &columns)
{
    std::vector<TableColumn<Row>> table;
    for (Column column : columns)
        table.push_back(describe(column));
    return table;
}

} // namespace

// shownColumns() runs twice with the same flag, once for the base's column table and once for
// m_columns, so column(section) and the base's descriptions name the same column.
SessionsTableModel::SessionsTableModel(bool showsProjectColumn, QObject *parent)
    : VectorTableModel("SessionsTableModel", columnTable(shownColumns(showsProjectColumn)), parent)
    , m_columns(shownColumns(showsProjectColumn))
{
    // Two extra roles expose the session id and the row id; every other row-level role is empty.
    setRowRole([](const SessionEdgeData &row, int role) -> QVariant {
        if (role == SessionIdRole)
            return row.sessionId;
        if (role == RowIdRole)
            return row.id;
        return {};
    });
}

void SessionsTableModel::setRows(std::vector<SessionEdgeData> rows)
{
    const std::vector<SessionEdgeData> &shown = items();
    // An extension means three things hold: something is already shown, the new list is longer,
    // and the shown rows are its prefix element by element. For example, if 50 rows are shown and
    // 100 arrive whose first 50 compare equal, the last 50 are appended.
    const bool extends = !shown.empty() && rows.size() > shown.size() && std::equal(shown.begin(), shown.end(), rows.begin());
    if (extends) {
        const auto first = rows.begin() + std::ptrdiff_t(shown.size());
        appendItems(std::vector<SessionEdgeData>(std::make_move_iterator(first), std::make_move_iterator(rows.end())));
        return;
    }
    // Equal lists change nothing. Any other change replaces all items: a shorter list, a reordered
    // one, one of the same length with an edited row, or a first load into an empty model.
    if (rows == shown)
        return;
    setItems(std::move(rows));
}

// Linear search over the shown columns. It gives none when the column isn't shown, as happens for
// project when the model was built without it.
std::optional<int> SessionsTableModel::section(Column column) const
{
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i] == column)
            return int(i);
    }
    return std::nullopt;
}

bool SessionsTableModel::isHiddenByDefault(Column column)
{
    return column == Column::terminal || column == Column::events;
}

// Only started, duration, tokens and cost map to a sort field; every other column gives none.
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

QVariant SessionsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(m_columns.size()))
        return {};
    const Column column = m_columns.at(std::size_t(section));
    if (role == Qt::DisplayRole)
        return VectorTableModel::headerData(section, orientation, role);
    if (role == Qt::DecorationRole && column == Column::agent)
        return SymbolIcon::icon(QStringLiteral("sparkles"));
    if (role == Qt::AccessibleTextRole && column == Column::agent)
        return tr("Agent");
    // Numeric headers align right like their cells, and all others align left; both are centred
    // vertically.
    if (role == Qt::TextAlignmentRole)
        return int((isNumeric(column) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}

#include "moc_SessionsTableModel.cpp"
