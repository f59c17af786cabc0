/*
 * Serves a command list to the commands table, either borrowed by pointer (m_list) or owned in
 * m_owned, over twelve fixed columns. m_listed counts the list's rows, capped at the int range,
 * and m_count counts those the view is told about; m_count grows through fetchMore and
 * showRowsThrough, kRowsShownAtOnce at a time. setList resets the model unless the same list was
 * appended to at exactly m_listed, and reorder moves persistent indexes by command id. The
 * Announcing guard is held across each reset and insertion; while m_announcing is set,
 * showRowsThrough does nothing and canFetchMore answers false.
 */
#include "CommandsTableModel.h"

#include "CommandSearch.h"

#include "UI/Formatters.h"
#include "UI/Palette.h"
#include "UI/TableCells.h"

#include "Stores/WorkerRelease.h"

#include <QApplication>
#include <QPalette>
#include <QTextDocument>

#include <algorithm>
#include <limits>
#include <memory>
#include <unordered_map>
#include <utility>

namespace {

QString orDash(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("—") : text;
}

// These columns are drawn in the text colour at 60% opacity (see ForegroundRole in data).
bool isSecondaryColumn(int column)
{
    switch (column) {
    case CommandsTableModel::Time:
    case CommandsTableModel::Program:
    case CommandsTableModel::Shell:
    case CommandsTableModel::Host:
    case CommandsTableModel::Terminal:
    case CommandsTableModel::User:
    case CommandsTableModel::Multiplexer:
        return true;
    default:
        return false;
    }
}

} // namespace

CommandsTableModel::CommandsTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

CommandsTableModel::~CommandsTableModel() = default;

const QStringList &CommandsTableModel::columnIds()
{
    // One id per column, in the same order as headerData's titles; the table keeps the column it
    // names "command" from being hidden.
    static const QStringList ids{"time",     "status", "command", "program",     "duration", "shell",
                                 "host",     "terminal", "user",  "multiplexer", "country",  "session"};
    return ids;
}

bool CommandsTableModel::isHiddenByDefault(int column)
{
    // Columns numbered from User onwards start hidden.
    return column >= User;
}

QList<int> CommandsTableModel::columnWidths(int column)
{
    // Three widths per column, which the table reads as a column's limits: the first is also the
    // Command column's minimum in fitCommandColumn, and a third of 0 becomes no upper limit
    // (std::nullopt), so Status alone is capped, at 70.
    switch (column) {
    case Time: return {100, 120, 0};
    case Status: return {36, 44, 70};
    case Command: return {180, 380, 0};
    case Program: return {60, 90, 0};
    case Duration: return {56, 72, 0};
    case Shell: return {44, 56, 0};
    case Host: return {60, 110, 0};
    case Terminal: return {60, 90, 0};
    case User: return {50, 80, 0};
    case Multiplexer: return {60, 90, 0};
    case Country: return {50, 70, 0};
    case Session: return {60, 110, 0};
    default: return {0, 0, 0};
    }
}

void CommandsTableModel::setList(const CommandRows *rows, qsizetype appendedFrom)
{
    setAnyList(rows, appendedFrom);
}

void CommandsTableModel::setList(const std::vector<CommandListItem> *rows, qsizetype appendedFrom)
{
    setAnyList(rows, appendedFrom);
}

template<typename List>
void CommandsTableModel::setAnyList(const List *rows, qsizetype appendedFrom)
{
    // Anything else is a reset. This includes a null list, another list, or appendedFrom not equal
    // to m_listed; the default of -1 never matches, so a plain setList always resets.
    if (!rows || rows != m_list || appendedFrom != m_listed) {
        const Announcing announcing(m_announcing);
        beginResetModel();
        showList(rows);
        endResetModel();
        return;
    }
    // Rows were appended in place: those known are unchanged, but may have moved. They are
    // shown at once when the list was shown whole, else when the view reaches them.
    m_first = firstOf(*rows);
    // Read before m_listed grows. For example, with 100 of 100 rows shown and a page appended to
    // make 200, all 200 are shown; with 50 of 100 shown, the new rows wait for fetchMore.
    const bool wholeShown = m_count == m_listed;
    m_listed = shownCount(rows->size());
    if (wholeShown)
        showAllRows();
}

void CommandsTableModel::showRowsThrough(int row)
{
    // Clamped to the list's last row; with an empty list the row becomes -1, which is below
    // m_count, so nothing happens.
    row = std::min(row, m_listed - 1);
    // Rows already shown need no insertion, and none may start while a reset or insertion is being
    // announced.
    if (row < m_count || m_announcing)
        return;
    const Announcing announcing(m_announcing);
    beginInsertRows({}, m_count, row);
    m_count = row + 1;
    endInsertRows();
}

bool CommandsTableModel::canFetchMore(const QModelIndex &parent) const
{
    // The table enables loading the next page only while this answers false, that is, once every
    // listed row is shown.
    return !parent.isValid() && !m_announcing && m_count < m_listed;
}

void CommandsTableModel::fetchMore(const QModelIndex &parent)
{
    // Shows the next kRowsShownAtOnce rows; showRowsThrough clamps the last one to the list's end.
    if (!parent.isValid())
        showRowsThrough(m_count + kRowsShownAtOnce - 1);
}

void CommandsTableModel::setRows(std::vector<CommandListItem> &&rows)
{
    const Announcing announcing(m_announcing);
    beginResetModel();
    keepRows(std::move(rows));
    endResetModel();
}

void CommandsTableModel::keepRows(std::vector<CommandListItem> &&rows)
{
    // The old owned rows are taken out before the new ones move in, and they are released only
    // after m_list points at the new rows.
    std::vector<CommandListItem> replaced = std::exchange(m_owned, std::move(rows));
    m_list = &m_owned;
    m_first = firstOf(m_owned);
    m_listed = shownCount(m_owned.size());
    // A new list starts with at most one step of rows shown.
    m_count = std::min(m_listed, kRowsShownAtOnce);
    release(std::move(replaced));
}

template<typename List>
void CommandsTableModel::showList(const List *list)
{
    // A borrowed list leaves nothing owned.
    std::vector<CommandListItem> replaced = std::exchange(m_owned, {});
    m_list = list;
    m_first = list ? firstOf(*list) : First();
    m_listed = list ? shownCount(list->size()) : 0;
    m_count = std::min(m_listed, kRowsShownAtOnce);
    release(std::move(replaced));
}

void CommandsTableModel::release(std::vector<CommandListItem> &&rows)
{
    // Large vectors are handed to WorkerRelease; smaller ones are destroyed here when `rows` goes
    // out of scope.
    if (rows.size() >= WorkerRelease::kOnWorkerFrom)
        WorkerRelease::release(std::move(rows));
}

int CommandsTableModel::shownCount(size_t size)
{
    // More rows than an int counts cannot be shown (nor held: they would take 200 GB).
    return int(std::min<size_t>(size, size_t(std::numeric_limits<int>::max())));
}

void CommandsTableModel::reorder(std::vector<CommandListItem> &&rows)
{
    // Every row is shown before the layout change, so the row count is the same on both sides of
    // it; m_count is set back to m_listed after keepRows lowers it.
    showAllRows();
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes are remapped by command id, not by row number.
    const QModelIndexList persistent = persistentIndexList();
    const std::vector<int> newRows = newPersistentRows(persistent, rows);
    QModelIndexList moved;
    moved.reserve(persistent.size());
    for (qsizetype i = 0; i < persistent.size(); ++i) {
        const int row = newRows[size_t(i)];
        // An index whose command is not in the new order becomes invalid.
        moved.append(row < 0 ? QModelIndex() : createIndex(row, persistent[i].column()));
    }
    // This must come after newPersistentRows, which reads the old rows through row().
    keepRows(std::move(rows));
    // The same rows, all shown as before.
    m_count = m_listed;
    changePersistentIndexList(persistent, moved);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::vector<int> CommandsTableModel::newPersistentRows(const QModelIndexList &persistent,
                                                       const std::vector<CommandListItem> &rows) const
{
    // Only the rows that persistent indexes point at are looked up (usually the current row
    // and the selection), in one pass over the new order; a few ids are compared directly.
    std::unordered_map<qint64, int> newRowById;
    // Duplicate ids collapse into one entry because emplace keeps the first.
    for (const QModelIndex &index : persistent)
        newRowById.emplace(row(index.row()).id, -1);
    size_t unplaced = newRowById.size();
    // Up to eight distinct ids are compared directly in flat arrays; a current row plus three
    // selected rows gives four ids scanned per new row. More ids go through the hash.
    if (unplaced > 0 && unplaced <= 8) {
        qint64 ids[8];
        int found[8];
        size_t count = 0;
        for (const auto &entry : newRowById) {
            ids[count] = entry.first;
            found[count++] = -1;
        }
        const CommandListItem *data = rows.data();
        const size_t size = rows.size();
        // The scan stops as soon as every id has a row.
        for (size_t i = 0; i < size && unplaced > 0; ++i) {
            const qint64 id = data[i].id;
            for (size_t k = 0; k < count; ++k) {
                // The found[k] < 0 check keeps an id's first row in the new order.
                if (ids[k] == id && found[k] < 0) {
                    found[k] = int(i);
                    --unplaced;
                }
            }
        }
        for (size_t k = 0; k < count; ++k)
            newRowById[ids[k]] = found[k];
    } else {
        for (size_t i = 0; i < rows.size() && unplaced > 0; ++i) {
            const auto entry = newRowById.find(rows[i].id);
            // The entry->second < 0 check keeps an id's first row here too.
            if (entry != newRowById.end() && entry->second < 0) {
                entry->second = int(i);
                --unplaced;
            }
        }
    }
    std::vector<int> newRows;
    newRows.reserve(size_t(persistent.size()));
    for (const QModelIndex &index : persistent)
        newRows.push_back(newRowById.at(row(index.row()).id));
    return newRows;
}

int CommandsTableModel::rowOfId(qint64 id) const
{
    // Only rows already shown are searched; a command further down the list gives -1.
    for (int i = 0; i < m_count; ++i) {
        if (row(i).id == id)
            return int(i);
    }
    return -1;
}

int CommandsTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : m_count;
}

int CommandsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString CommandsTableModel::text(const CommandListItem &row, int column) const
{
    switch (column) {
    case Time: return QLocale().toString(row.startedAt.toLocalTime(), QLocale::ShortFormat);
    case Status: return QString();
    case Command: return row.command;
    case Program: return row.program;
    case Duration: return formatCommandDuration(row.runTimeSeconds());
    // Named when shown rather than when loaded, so an unknown shell reads in the current language.
    case Shell: return shellDisplayName(OrvellaAPI::EnumValue<OrvellaAPI::Shell>(row.origin().shellName));
    case Host: return row.hostLabel();
    // An empty terminal shows a dash; any other goes through terminalDisplayName.
    case Terminal: return row.origin().terminal.isEmpty() ? QStringLiteral("—") : terminalDisplayName(row.origin().terminal);
    case User: return row.origin().username;
    case Multiplexer: return orDash(row.origin().multiplexer);
    case Country: return orDash(row.origin().country);
    // sessionId is formatted with no decimals, so 42.0 reads "42".
    case Session: return QString::asprintf("%.0f", row.sessionId);
    default: return QString();
    }
}

QVariant CommandsTableModel::cellValue(const CommandListItem &row, int column) const
{
    switch (column) {
    // Only Time, Command, Country and Session carry a typed cell value; the other columns return
    // an empty QVariant.
    case Time: return QVariant::fromValue(TableCellValue(TimestampCell{row.startedAt.toLocalTime()}));
    case Command: return QVariant::fromValue(TableCellValue(MonoTextCell{row.command}));
    case Country:
        // An empty country gives a cell with no country (std::nullopt).
        return QVariant::fromValue(TableCellValue(
            CountryFlagCell{row.origin().country.isEmpty() ? std::nullopt : std::optional<QString>(row.origin().country)}));
    case Session: return QVariant::fromValue(TableCellValue(MonoTextCell{text(row, column)}));
    default: return {};
    }
}

QVariant CommandsTableModel::toolTip(const CommandListItem &row, int column) const
{
    switch (column) {
    case Time: return formatRelativeDate(row.startedAt.toLocalTime());
    // The exit code is passed to exitStatusLabel as its decimal string.
    case Status: return CommandSearch::exitStatusLabel(QString::number(row.exitCode));
    // Service text: marked as rich text that holds it escaped, so it shows verbatim.
    case Command: return Qt::convertFromPlainText(row.command, Qt::WhiteSpaceNoWrap);
    case Host: return Qt::convertFromPlainText(row.origin().hostname, Qt::WhiteSpaceNoWrap);
    default: return {};
    }
}

QVariant CommandsTableModel::data(const QModelIndex &index, int role) const
{
    // Rows in the list but not shown yet return nothing.
    if (!index.isValid() || index.row() >= m_count)
        return {};
    const CommandListItem &row = this->row(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: return text(row, column);
    case TableCells::TableCellRole: return cellValue(row, column);
    case Qt::ToolTipRole: return toolTip(row, column);
    case Qt::AccessibleTextRole:
        // Status shows no text, so screen readers get words instead: exit code 0 reads
        // "Succeeded", and 2 reads "Exit code 2".
        if (column == Status)
            return row.exitCode == 0 ? tr("Succeeded") : tr("Exit code %1").arg(row.exitCode);
        return text(row, column);
    case Qt::TextAlignmentRole:
        // Durations are right-aligned so their ends line up.
        if (column == Duration)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (isSecondaryColumn(column)) {
            // The colour comes from the application palette, not from the view's palette.
            QColor color = QApplication::palette().color(QPalette::Text);
            color.setAlphaF(0.6f);
            return color;
        }
        return {};
    case IdRole: return row.id;
    // The delegate reads this to choose the Status dot's colour.
    case ExitCodeRole: return row.exitCode;
    default: return {};
    }
}

QVariant CommandsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Time: return tr("Time");
    case Status: return tr("Status");
    case Command: return tr("Command");
    case Program: return tr("Program");
    case Duration: return tr("Duration");
    case Shell: return tr("Shell");
    case Host: return tr("Host");
    case Terminal: return tr("Terminal");
    case User: return tr("User");
    case Multiplexer: return tr("Multiplexer");
    case Country: return tr("Country");
    case Session: return tr("Session");
    default: return {};
    }
}

#include "moc_CommandsTableModel.cpp"
