/*
 * Defines the five columns of the recent sessions table and hands them, with the rows, to the
 * generic vector table model. Each column is written as a key, a translatable title and a set of
 * per-row functions. Columns wrapped by `drawn` answer only the table-cell role, with a typed cell
 * value for the delegate, and return an empty QVariant for every other role. The project column
 * instead gives its text directly and a foreground colour for rows without a project. The rows are
 * set once, in the constructor.
 */
#include "RecentSessionsTableModel.h"

#include "UI/TableCells.h"
#include "UI/SharedVocabulary.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

using Row = RecentSessionSummary;

// A column whose cell the delegate draws from `value` in place of the display text.
template<typename Value>
std::function<QVariant(const Row &, int)> drawn(Value value)
{
    // The lambda keeps its own copy of `value`, so the column function stays valid after `drawn`
    // returns.
    return [value](const Row &row, int role) {
        return role == TableCells::TableCellRole ? value(row) : QVariant();
    };
}

// Wraps one typed cell (agent, timestamp, number or cost) in a QVariant, moving it in instead of
// copying it.
QVariant cell(TableCellValue value)
{
    return QVariant::fromValue(std::move(value));
}

} // namespace

// Listed in the same order as the header's Column enum: session, project, started, tokens, cost.
std::vector<TableColumn<RecentSessionSummary>> RecentSessionsTableModel::columns()
{
    // Only the tokens and cost columns use this, so their figures line up on the right edge.
    constexpr Qt::Alignment numeric = Qt::AlignRight | Qt::AlignVCenter;
    return {
        {QStringLiteral("session"), QT_TRANSLATE_NOOP("RecentSessionsTableModel", "Session"), {}, {}, {},
         [](const Row &row) { return QVariant(row.displayTitle()); },
         drawn([](const Row &row) { return cell(AgentCell{row.agent, row.displayTitle()}); })},
        {QStringLiteral("project"), QT_TRANSLATE_NOOP("SharedVocabulary", "Project"),
         [](const Row &row) { return QVariant(row.projectName.value_or(QStringLiteral("—"))); }, {}, {}, {},
         [](const Row &row, int role) {
             // A session without a project shows a dash in the placeholder colour.
             return role == Qt::ForegroundRole && !row.projectName
                        ? QVariant(QGuiApplication::palette().color(QPalette::PlaceholderText))
                        : QVariant();
         }},
        {QStringLiteral("started"), QT_TRANSLATE_NOOP("SharedVocabulary", "Started"), {}, {},
         [](const Row &row) { return row.startTime ? QVariant(*row.startTime) : QVariant(); }, {},
         drawn([](const Row &row) {
             // A session with no start time gets an empty QVariant rather than a timestamp cell,
             // so that row's cell is left blank.
             return row.startTime ? cell(TimestampCell{row.startTime, TimestampCell::Style::DateTime}) : QVariant();
         })},
        {QStringLiteral("tokens"), QT_TRANSLATE_NOOP("SharedVocabulary", "Tokens"), {}, numeric,
         [](const Row &row) { return QVariant(row.tokens); }, {},
         drawn([](const Row &row) { return cell(NumberCell{row.tokens, true}); })},
        {QStringLiteral("cost"), QT_TRANSLATE_NOOP("SharedVocabulary", "Cost"), {}, numeric,
         [](const Row &row) { return QVariant(row.costUsd); }, {},
         drawn([](const Row &row) { return cell(CostCell{row.costUsd}); })},
    };
}

// `columns()` is static, so it can build the column list in the base initializer before any member
// exists.
RecentSessionsTableModel::RecentSessionsTableModel(std::vector<RecentSessionSummary> sessions, QObject *parent)
    : VectorTableModel("RecentSessionsTableModel", columns(), parent)
{
    // The rows are moved in. `sessions()` later returns them through the base class's `items()`.
    setItems(std::move(sessions));
}

#include "moc_RecentSessionsTableModel.cpp"
