/*
 * Holds a two-level Qt item model over visible turns: top-level rows are turns, their children are
 * the turn's items, and each index's internal id is 0 for a turn or the parent turn's row + 1 for
 * an item. setTurns and setTurnsFrom extend the rows in place, with insert and dataChanged
 * signals, when the new list only adds to what is shown; otherwise they reset the model.
 * rearrangeTurns swaps in the whole list in one layout change and re-points persistent indexes by
 * turn and entry. takeTurns keeps m_turns, m_itemCounts, m_turnRows and m_itemRows the same
 * length. row() fills the row caches on demand, and replaceTurn clears one turn's caches.
 */
#include "TimelineTreeModel.h"

#include "Stores/WorkerRelease.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Top-level indexes carry 0; an item's index carries its turn's row + 1.
constexpr quintptr topLevel = 0;

} // namespace

// Listed in the order of the Column enum, so an id's position in the list is its column number.
QStringList TimelineTreeModel::columnIds()
{
    return {QStringLiteral("time"), QStringLiteral("event"), QStringLiteral("summary"), QStringLiteral("model"),
            QStringLiteral("duration"), QStringLiteral("tokens"), QStringLiteral("cost"), QStringLiteral("status")};
}

TimelineTreeModel::TimelineTreeModel(QObject *parent) : QAbstractItemModel(parent) {}

namespace {

// Builds one row per item, each tagged with the turn's id; row() calls this to fill all of a
// turn's item rows at once.
std::vector<TimelineRow> itemRowsOf(const TimelineFilter::VisibleTurn &turn)
{
    std::vector<TimelineRow> rows;
    rows.reserve(turn.items.size());
    for (const TimelineItem &item : turn.items)
        rows.push_back(TimelineRow::item(item, turn.turn.id));
    return rows;
}

// The same entry: the same shared event or tool call, or (a tool call joined anew from the
// same events) the same id.
bool sameEntry(const TimelineItem &a, const TimelineItem &b)
{
    // Pointers are compared only when both items hold the same alternative, since asEvent() is
    // null for a tool call; otherwise the ids decide, so an event and a tool call with matching
    // ids still count as one entry.
    if (a.value.index() == b.value.index()) {
        const bool sameObject = a.asEvent() ? a.asEvent() == b.asEvent() : a.asToolCall() == b.asToolCall();
        if (sameObject)
            return true;
    }
    return a.hasSameId(b);
}

} // namespace

TimelineTreeModel::TurnsUpdate TimelineTreeModel::setTurns(std::vector<TimelineFilter::VisibleTurn> turns)
{
    return setTurnsFrom(0, std::move(turns));
}

TimelineTreeModel::TurnsUpdate TimelineTreeModel::setTurnsFrom(std::size_t firstRow,
                                                               std::vector<TimelineFilter::VisibleTurn> tail)
{
    // A start past the shown rows becomes an append at the end: with 5 turns shown, firstRow 8
    // becomes 5.
    firstRow = std::min(firstRow, m_turns.size());
    // The in-place path needs rows to extend; with none shown, even a full list goes through a
    // reset.
    if (!m_turns.empty() && extendsShownTurns(firstRow, tail))
        return extendTurns(firstRow, std::move(tail));
    if (firstRow == 0) {
        resetTurns(std::move(tail));
        // A default TurnsUpdate reports replaced = true, so the view restores its expansion,
        // selection and scroll position.
        return {};
    }
    // The kept rows are copied before the tail is appended; their item lists are shared, not
    // duplicated.
    std::vector<TimelineFilter::VisibleTurn> turns(m_turns.begin(), m_turns.begin() + std::ptrdiff_t(firstRow));
    std::move(tail.begin(), tail.end(), std::back_inserter(turns));
    resetTurns(std::move(turns));
    return {};
}

void TimelineTreeModel::resetTurns(std::vector<TimelineFilter::VisibleTurn> turns)
{
    beginResetModel();
    takeTurns(std::move(turns));
    endResetModel();
}

void TimelineTreeModel::takeTurns(std::vector<TimelineFilter::VisibleTurn> turns)
{
    // The old lists are swapped out rather than cleared so they outlive the new ones being
    // installed and can be released afterwards.
    std::vector<TimelineFilter::VisibleTurn> shown = std::exchange(m_turns, std::move(turns));
    // The rows are made when first asked for: a view asks only for the rows it paints.
    std::vector<std::optional<TimelineRow>> turnRows = std::exchange(m_turnRows, {});
    std::vector<std::vector<TimelineRow>> itemRows = std::exchange(m_itemRows, {});
    // Room for the turns the list holds room for: the pages that fill it move no row either.
    m_turnRows.reserve(m_turns.capacity());
    m_itemRows.reserve(m_turns.capacity());
    m_turnRows.resize(m_turns.size());
    m_itemRows.resize(m_turns.size());
    m_itemCounts.clear();
    m_itemCounts.reserve(m_turns.capacity());
    for (const TimelineFilter::VisibleTurn &turn : m_turns)
        m_itemCounts.push_back(int(turn.items.size()));
    // A long session's turns and their rows are freed on a worker, after the frame the new rows
    // are laid out and painted in.
    if (shown.size() >= WorkerRelease::kOnWorkerFrom) {
        WorkerRelease::release(std::move(shown));
        WorkerRelease::release(std::move(turnRows));
        WorkerRelease::release(std::move(itemRows));
    }
}

TimelineTreeModel::Rearranged TimelineTreeModel::rearrangeTurns(std::vector<TimelineFilter::VisibleTurn> turns)
{
    const std::vector<int> newRows = newRowsOfShownTurns(turns);
    Rearranged rearranged;
    rearranged.dropped = std::size_t(std::count(newRows.begin(), newRows.end(), -1));
    // Marks each new row whose turn had visible entries before, so that only newly filled turns
    // count as opened.
    std::vector<bool> hadEntries(turns.size(), false);
    for (std::size_t row = 0; row < newRows.size(); ++row) {
        if (newRows[row] >= 0 && !m_turns[row].items.empty())
            hadEntries[std::size_t(newRows[row])] = true;
    }
    // For example, an old row 2 with no entries that becomes new row 1 with three entries adds 1
    // to opened; a turn that was not shown before and has entries is added as well.
    for (std::size_t row = 0; row < turns.size(); ++row) {
        if (!hadEntries[row] && !turns[row].items.empty())
            rearranged.opened.push_back(int(row));
    }
    // Persistent indexes are moved before takeTurns, while m_turns still holds the old turns,
    // because movePersistentIndexes reads the old entries from it.
    Q_EMIT layoutAboutToBeChanged();
    movePersistentIndexes(newRows, turns);
    takeTurns(std::move(turns));
    Q_EMIT layoutChanged();
    return rearranged;
}

// For each turn shown, its row among `turns`, or -1 when it is not among them. Both lists keep
// the session's order, so one walk matches them; lists out of that order match by id alone.
std::vector<int> TimelineTreeModel::newRowsOfShownTurns(const std::vector<TimelineFilter::VisibleTurn> &turns) const
{
    std::vector<int> newRows(m_turns.size(), -1);
    const auto inOrder = [](const std::vector<TimelineFilter::VisibleTurn> &list) {
        // Each turn's index must be strictly greater than the one before it; a repeated index
        // counts as out of order and sends the match through ids.
        return std::adjacent_find(list.begin(), list.end(), [](const auto &a, const auto &b) { return a.index >= b.index; })
            == list.end();
    };
    if (inOrder(m_turns) && inOrder(turns)) {
        std::size_t next = 0;
        for (std::size_t row = 0; row < m_turns.size(); ++row) {
            // A merge walk: with old indexes [1,3,5] and new indexes [1,2,5], newRows becomes
            // [0,-1,2].
            while (next < turns.size() && turns[next].index < m_turns[row].index)
                ++next;
            // Both the session index and the id must match, so a different turn at the same place
            // maps to -1.
            if (next < turns.size() && turns[next].index == m_turns[row].index && turns[next].turn.id == m_turns[row].turn.id)
                newRows[row] = int(next);
        }
        return newRows;
    }
    QHash<QString, int> rowOfId;
    rowOfId.reserve(qsizetype(turns.size()));
    for (std::size_t row = 0; row < turns.size(); ++row)
        rowOfId.insert(turns[row].turn.id, int(row));
    for (std::size_t row = 0; row < m_turns.size(); ++row)
        newRows[row] = rowOfId.value(m_turns[row].turn.id, -1);
    return newRows;
}

// Points each persistent index at the same turn or entry among `turns`, or nowhere when it is
// not shown there. Only the indexes that move are changed.
void TimelineTreeModel::movePersistentIndexes(const std::vector<int> &newRows,
                                              const std::vector<TimelineFilter::VisibleTurn> &turns)
{
    QModelIndexList from;
    QModelIndexList to;
    const QModelIndexList persistent = persistentIndexList();
    for (const QModelIndex &index : persistent) {
        QModelIndex moved;
        // A turn row moves to its turn's new row and keeps its column; a dropped turn leaves moved
        // invalid.
        if (index.internalId() == topLevel) {
            if (const int row = newRows.at(std::size_t(index.row())); row >= 0)
                moved = createIndex(row, index.column(), topLevel);
        } else if (const int turn = newRows.at(std::size_t(index.internalId() - 1)); turn >= 0) {
            const TimelineFilter::VisibleTurn &shown = m_turns[std::size_t(index.internalId() - 1)];
            const TimelineTurnItems &items = turns[std::size_t(turn)].items;
            const TimelineItem &entry = shown.items[std::size_t(index.row())];
            // A shared item list keeps every entry at its row, so no search is needed; otherwise
            // the entry is searched for linearly with sameEntry.
            const auto found = items.isSharedWith(shown.items)
                ? items.begin() + index.row()
                : std::find_if(items.begin(), items.end(), [&entry](const TimelineItem &item) { return sameEntry(item, entry); });
            if (found != items.end())
                moved = createIndex(int(found - items.begin()), index.column(), quintptr(turn + 1));
        }
        // Indexes whose turn or entry is gone receive an invalid index, which invalidates them in
        // every view.
        if (moved != index) {
            from.append(index);
            to.append(moved);
        }
    }
    changePersistentIndexList(from, to);
}

// Whether `tail`, in place of the rows from `firstRow` on, keeps each of those turns in its row
// with its entries in front.
bool TimelineTreeModel::extendsShownTurns(std::size_t firstRow, const std::vector<TimelineFilter::VisibleTurn> &tail) const
{
    // The tail has to cover every shown row from firstRow on, because an extension never removes
    // rows: with 10 shown, firstRow 4 and a 5-turn tail, 9 < 10 rejects it.
    if (firstRow + tail.size() < m_turns.size())
        return false;
    for (std::size_t t = firstRow; t < m_turns.size(); ++t) {
        const TimelineFilter::VisibleTurn &shown = m_turns[t];
        const TimelineFilter::VisibleTurn &next = tail[t - firstRow];
        // Each kept turn needs the same id and at least as many entries, with the shown entries as
        // its prefix.
        if (next.turn.id != shown.turn.id || next.items.size() < shown.items.size())
            return false;
        for (std::size_t i = 0; i < shown.items.size(); ++i) {
            if (!sameEntry(next.items[i], shown.items[i]))
                return false;
        }
    }
    return true;
}

TimelineTreeModel::TurnsUpdate TimelineTreeModel::extendTurns(std::size_t firstRow,
                                                              std::vector<TimelineFilter::VisibleTurn> tail)
{
    const std::size_t shownCount = m_turns.size();
    const std::size_t count = firstRow + tail.size();
    // Starting firstChangedTurn at count means an update with no change reports the turn count.
    TurnsUpdate update{false, int(count)};
    for (std::size_t t = firstRow; t < shownCount; ++t) {
        TimelineFilter::VisibleTurn &next = tail[t - firstRow];
        // Shared events compare by address, so an unchanged turn costs a few comparisons.
        if (next == m_turns[t])
            continue;
        update.firstChangedTurn = std::min(update.firstChangedTurn, int(t));
        const QModelIndex parent = createIndex(int(t), 0, topLevel);
        const int shownItems = int(m_turns[t].items.size());
        const int items = int(next.items.size());
        // extendsShownTurns guarantees at least as many entries, so the other branch covers equal
        // counts and inserts nothing.
        if (items > shownItems) {
            beginInsertRows(parent, shownItems, items - 1);
            // The turn is replaced between beginInsertRows and endInsertRows so the views see the
            // new child count only once the insertion is announced.
            replaceTurn(t, std::move(next));
            endInsertRows();
        } else {
            replaceTurn(t, std::move(next));
        }
        // The turn's row changes in every column; its existing children are announced too, because
        // replaceTurn dropped their cached rows, while new children are covered by the insertion.
        Q_EMIT dataChanged(parent, createIndex(int(t), ColumnCount - 1, topLevel));
        if (shownItems > 0)
            Q_EMIT dataChanged(index(0, 0, parent), index(shownItems - 1, ColumnCount - 1, parent));
    }
    // Turns beyond the shown ones are appended as new top-level rows.
    if (count > shownCount) {
        update.firstChangedTurn = std::min(update.firstChangedTurn, int(shownCount));
        beginInsertRows({}, int(shownCount), int(count) - 1);
        // A list grown past its capacity moves every turn: it grows to twice what it holds, and
        // the rows made of the turns with it.
        if (count > m_turns.capacity()) {
            // For example, count 300 over a capacity of 256 reserves 600; the caches are reserved
            // to match so later resizes stay within room.
            m_turns.reserve(2 * count);
            m_turnRows.reserve(m_turns.capacity());
            m_itemRows.reserve(m_turns.capacity());
            m_itemCounts.reserve(m_turns.capacity());
        }
        for (std::size_t t = shownCount; t < count; ++t) {
            m_itemCounts.push_back(int(tail[t - firstRow].items.size()));
            m_turns.push_back(std::move(tail[t - firstRow]));
        }
        // The new cache slots start empty and row() fills them when a view asks.
        m_turnRows.resize(m_turns.size());
        m_itemRows.resize(m_turns.size());
        endInsertRows();
    }
    return update;
}

void TimelineTreeModel::replaceTurn(std::size_t row, TimelineFilter::VisibleTurn turn)
{
    // Clears the turn's cached rows so that row() builds them again from the new turn.
    m_turnRows[row].reset();
    m_itemRows[row].clear();
    m_itemCounts[row] = int(turn.items.size());
    m_turns[row] = std::move(turn);
}

void TimelineTreeModel::setTimeSettings(std::optional<QDateTime> sessionStart, bool showsOffsets)
{
    // Unchanged settings send no signals.
    if (sessionStart == m_sessionStart && showsOffsets == m_showsOffsets)
        return;
    m_sessionStart = std::move(sessionStart);
    m_showsOffsets = showsOffsets;
    // Only the Time cells' display text is announced, for each turn row and for its children.
    for (int turn = 0; turn < rowCount(); ++turn) {
        const QModelIndex parent = index(turn, Time);
        Q_EMIT dataChanged(parent, parent, {Qt::DisplayRole});
        if (const int children = rowCount(parent); children > 0)
            Q_EMIT dataChanged(index(0, Time, parent), index(children - 1, Time, parent), {Qt::DisplayRole});
    }
}

void TimelineTreeModel::setLocale(const QLocale &locale)
{
    // The locale feeds text in many columns, so the whole model is reset.
    beginResetModel();
    m_locale = locale;
    endResetModel();
}

const TimelineRow *TimelineTreeModel::row(const QModelIndex &index) const
{
    // An index from another model yields null, not a row of this one.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    if (index.internalId() == topLevel) {
        const std::size_t turn = std::size_t(index.row());
        // Built on first request and kept until replaceTurn or takeTurns clears it; the returned
        // pointer stays valid until then.
        std::optional<TimelineRow> &row = m_turnRows.at(turn);
        if (!row)
            row = TimelineRow::turn(m_turns.at(turn));
        return &*row;
    }
    const std::size_t turn = std::size_t(index.internalId() - 1);
    std::vector<TimelineRow> &rows = m_itemRows.at(turn);
    // An empty vector means the rows are not built yet; a turn with no entries has no children to
    // ask for.
    if (rows.empty())
        rows = itemRowsOf(m_turns.at(turn));
    return &rows.at(std::size_t(index.row()));
}

QModelIndex TimelineTreeModel::indexOfId(const QString &id) const
{
    // Checks each turn's id, then its items' ids, in row order; the first match wins, at a cost
    // linear in all the entries shown.
    for (std::size_t t = 0; t < m_turns.size(); ++t) {
        if (m_turns[t].turn.id == id)
            return createIndex(int(t), 0, topLevel);
        const auto &items = m_turns[t].items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].hasId(id))
                return createIndex(int(i), 0, quintptr(t + 1));
        }
    }
    return {};
}

QModelIndex TimelineTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // Asked for every row of each layout: the bounds are read here, without the virtual calls
    // hasIndex() makes.
    if (row < 0 || column < 0 || column >= ColumnCount || row >= TimelineTreeModel::rowCount(parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, column, topLevel);
    // Children carry their parent's row + 1, which parent() and row() decode.
    return createIndex(row, column, quintptr(parent.row() + 1));
}

QModelIndex TimelineTreeModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == topLevel)
        return {};
    // An item's parent is column 0 of its turn's row.
    return createIndex(int(child.internalId() - 1), 0, topLevel);
}

int TimelineTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(m_turns.size());
    // Only column 0 of a turn row has children; items have none.
    if (parent.internalId() != topLevel || parent.column() != 0)
        return 0;
    // Reads the side array, not the turn itself.
    return m_itemCounts.at(std::size_t(parent.row()));
}

bool TimelineTreeModel::hasChildren(const QModelIndex &parent) const
{
    // The qualified call skips virtual dispatch.
    return TimelineTreeModel::rowCount(parent) > 0;
}

int TimelineTreeModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant TimelineTreeModel::data(const QModelIndex &index, int role) const
{
    using namespace TimelineCells;
    const TimelineRow *r = row(index);
    if (!r)
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: return displayData(*r, column);
    case PlainToolTipRole: return toolTipData(*r, column);
    // Wraps the escaped text in a paragraph that keeps its line breaks and spaces; empty text
    // gives no tooltip.
    case Qt::ToolTipRole: {
        const QString text = toolTipData(*r, column).toString();
        return text.isEmpty() ? QVariant()
                              : QVariant(QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped()
                                         + QStringLiteral("</p>"));
    }
    // The Status cell shows no display text, so its accessible text is the status text.
    case Qt::AccessibleTextRole:
        if (column == Status) {
            if (const auto s = status(*r))
                return s->text;
        }
        return displayData(*r, column);
    case RowIdRole: return r->id();
    // Tones are returned as ints; columns without their own tone are Secondary.
    case ToneRole:
        switch (column) {
        case Time: return int(timeTone(*r));
        case Event: return int(eventTone(*r));
        case Summary: return int(r->asTurn() ? Tone::Secondary : itemSummary(*r, m_locale).tone);
        case Status: return status(*r) ? int(status(*r)->tone) : int(Tone::Secondary);
        default: return int(Tone::Secondary);
        }
    case TintedRole:
        // Time, Event and Status always follow the selection; Summary does so only for items whose
        // summary asks for it.
        return column == Time || column == Event || column == Status
            || (column == Summary && r->asItem() && itemSummary(*r, m_locale).tinted);
    case SymbolRole:
        if (column == Status) {
            if (const auto s = status(*r))
                return s->symbol;
        }
        return {};
    case EventCountRole: return r->asTurn() ? QVariant(qint64(r->asTurn()->items.size())) : QVariant();
    case ErrorCountRole: return r->asTurn() ? QVariant(r->asTurn()->turn.stats.errors) : QVariant();
    case MonospacedRole:
        // Only tool-call summaries can be monospaced, besides the Time column.
        return column == Time || (column == Summary && r->asToolCall() && itemSummary(*r, m_locale).monospaced);
    case IndentRole: return column == Event && isIndented(*r) ? entryIndent : 0;
    // Numeric columns are right-aligned and Status is centred, matching headerData.
    case Qt::TextAlignmentRole:
        if (column == Duration || column == Tokens || column == Cost)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (column == Status)
            return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant TimelineTreeModel::displayData(const TimelineRow &row, int column) const
{
    using namespace TimelineCells;
    switch (column) {
    case Time: return timeText(row, m_sessionStart, m_showsOffsets, m_locale);
    case Event: return eventText(row);
    case Summary: return row.asTurn() ? turnTitle(row.asTurn()->turn, m_locale) : itemSummary(row, m_locale).text;
    // A missing value gives an empty QVariant, so the cell stays blank.
    case Model: return modelText(row) ? modelText(row)->text : QVariant();
    case Duration: return durationText(row) ? *durationText(row) : QVariant();
    case Tokens: return tokensText(row) ? *tokensText(row) : QVariant();
    case Cost: return costText(row) ? *costText(row) : QVariant();
    default: return {};
    }
}

QVariant TimelineTreeModel::toolTipData(const TimelineRow &row, int column) const
{
    using namespace TimelineCells;
    switch (column) {
    case Time: return timeToolTip(row, m_locale);
    case Summary: return row.asTurn() ? turnToolTip(row.asTurn()->turn) : itemSummary(row, m_locale).toolTip;
    case Model: return modelText(row) ? modelText(row)->toolTip : QVariant();
    case Tokens: return tokensToolTip(row) ? *tokensToolTip(row) : QVariant();
    case Status: return status(row) ? status(row)->text : QVariant();
    default: return {};
    }
}

QVariant TimelineTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal headers have content.
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole) {
        if (section == Duration || section == Tokens || section == Cost)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (section == Status)
            return int(Qt::AlignCenter);
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    // QT_TRANSLATE_NOOP only marks the titles for extraction; translate() below looks them up. The
    // order matches Column.
    static constexpr const char *titles[]{
        QT_TRANSLATE_NOOP("Timeline", "Time"),     QT_TRANSLATE_NOOP("Timeline", "Event"),
        QT_TRANSLATE_NOOP("Timeline", "Summary"),  QT_TRANSLATE_NOOP("Timeline", "Model"),
        QT_TRANSLATE_NOOP("Timeline", "Duration"), QT_TRANSLATE_NOOP("Timeline", "Tokens"),
        QT_TRANSLATE_NOOP("Timeline", "Cost"),     QT_TRANSLATE_NOOP("Timeline", "Status"),
    };
    // Checked before titles is indexed, which is also why ColumnCount itself is rejected.
    if (section < 0 || section >= ColumnCount)
        return {};
    return QCoreApplication::translate("Timeline", titles[section]);
}

Qt::ItemFlags TimelineTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Entries never have children: the tree neither lays them out as parents nor, when it
    // expands everything, keeps a persistent index for each of a long session's entries.
    if (index.internalId() != topLevel)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // Turn rows can have children, so the flag is left off for them.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

#include "moc_TimelineTreeModel.cpp"
