#include "CommandsTable.h"

#include "UI/Palette.h"
#include "UI/TableSupport.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <limits>

QColor CommandsTableDelegate::dotColor(qint64 exitCode, bool emphasised, const QPalette &palette)
{
    if (emphasised)
        return Qt::white;
    return Palette::color(exitCode == 0 ? Palette::success : Palette::danger, palette);
}

void CommandsTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    if (index.column() != CommandsTableModel::Status) {
        TableCellDelegate::paint(painter, option, index);
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
    // A selected row of the focused table is drawn with the emphasised selection colour.
    const bool emphasised = (option.state & QStyle::State_Selected) && (option.state & QStyle::State_Active);
    const qint64 code = index.data(CommandsTableModel::ExitCodeRole).toLongLong();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(dotColor(code, emphasised, option.palette));
    const QPointF center = QRectF(option.rect).center();
    painter->drawEllipse(center, 3.5, 3.5);
    painter->restore();
}

bool CommandsTableDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                      const QModelIndex &index)
{
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

CommandsTable::CommandsTable(ResourceUsagePreference *resourceUsage, LoadMore loadMore, QWidget *parent)
    : QTableView(parent)
    , m_model(new CommandsTableModel(this))
{
    setObjectName(QStringLiteral("commandsTable"));
    setModel(m_model);
    setItemDelegate(new CommandsTableDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSortingEnabled(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideMiddle);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(28);
    horizontalHeader()->setHighlightSections(false);
    // A header shares the table's selection model, and paints each column's title after a
    // selection change by asking whether the whole column is selected, which Qt answers row by
    // row: after Select All over a million commands, a second or more per frame. The titles show
    // no selection, so the header is given one of its own that nothing selects.
    horizontalHeader()->setSelectionModel(new QItemSelectionModel(m_model, horizontalHeader()));
    horizontalHeader()->setStretchLastSection(false);
    applyDefaultColumns();
    m_sentinel = new LoadMoreSentinel(this, resourceUsage, std::move(loadMore));
    // The next page is asked for once the list's rows are all shown.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &CommandsTable::updateLoadingMore);
    connect(m_model, &QAbstractItemModel::modelReset, this, &CommandsTable::updateLoadingMore);
    connect(m_model, &QAbstractItemModel::rowsInserted, m_sentinel, &LoadMoreSentinel::evaluate);
    connect(m_model, &QAbstractItemModel::modelReset, m_sentinel, &LoadMoreSentinel::evaluate);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        forgetSelection();
        Q_EMIT selectedIdsChanged();
    });
    // The selection model keeps its ranges over changed rows without announcing it.
    connect(m_model, &QAbstractItemModel::modelReset, this, &CommandsTable::forgetSelection);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &CommandsTable::forgetSelection);
    for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, changed, this, &CommandsTable::forgetSelection);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        Q_EMIT primaryActionRequested(idsForContextMenuAt(index.row()));
    });
}

CommandsTable::~CommandsTable()
{
    // The scroll bars and the header report changes while the view is torn down; neither the
    // sentinel nor the column fitting may look at a half-destroyed view.
    delete m_sentinel;
    disconnect(horizontalHeader(), nullptr, this, nullptr);
}

void CommandsTable::bindColumns(const SceneStorage &storage, const QString &key)
{
    if (m_binder)
        return;
    m_binder = new ColumnStateBinder(horizontalHeader(), CommandsTableModel::columnIds(), storage, key);
    // The command line is what a row is about: its column can move but never hide.
    m_binder->setAlwaysShown({QStringLiteral("command")});
}

void CommandsTable::applyDefaultColumns()
{
    QHeaderView *header = horizontalHeader();
    std::vector<ColumnWidth> limits;
    for (int column = 0; column < CommandsTableModel::ColumnCount; ++column) {
        const QList<int> widths = CommandsTableModel::columnWidths(column);
        limits.push_back({widths.at(0), widths.at(1), widths.at(2) > 0 ? std::optional(widths.at(2)) : std::nullopt});
        header->setSectionHidden(column, CommandsTableModel::isHiddenByDefault(column));
    }
    // Every column starts at its ideal width and the user's widths are kept within the limits;
    // the command line takes the width the others leave (fitCommandColumn).
    new ColumnWidths(header, std::move(limits), -1);
    connect(header, &QHeaderView::sectionResized, this, [this](int logical) {
        if (logical != CommandsTableModel::Command)
            fitCommandColumn();
    });
    connect(header, &QHeaderView::geometriesChanged, this, &CommandsTable::fitCommandColumn);
}

void CommandsTable::fitCommandColumn()
{
    // The other columns keep their widths: where the window is too narrow for all of them, the
    // table scrolls sideways rather than cutting every column's text short.
    QHeaderView *header = horizontalHeader();
    if (m_fitting || header->isSectionHidden(CommandsTableModel::Command) || !isVisible())
        return;
    int others = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (column != CommandsTableModel::Command && !header->isSectionHidden(column))
            others += header->sectionSize(column);
    }
    const int minimum = CommandsTableModel::columnWidths(CommandsTableModel::Command).at(0);
    const int width = std::max(minimum, viewport()->width() - others);
    if (header->sectionSize(CommandsTableModel::Command) == width)
        return;
    m_fitting = true;
    header->resizeSection(CommandsTableModel::Command, width);
    m_fitting = false;
}

bool CommandsTable::viewportEvent(QEvent *event)
{
    // The viewport's width changes with the window and with the vertical scroll bar.
    if (event->type() == QEvent::Resize)
        fitCommandColumn();
    return QTableView::viewportEvent(event);
}

void CommandsTable::setList(const CommandRows *rows, qsizetype appendedFrom)
{
    setAnyList(rows, appendedFrom);
}

void CommandsTable::setList(const std::vector<CommandListItem> *rows, qsizetype appendedFrom)
{
    setAnyList(rows, appendedFrom);
}

template<typename List>
void CommandsTable::setAnyList(const List *rows, qsizetype appendedFrom)
{
    if (rows && appendedFrom >= 0 && appendedFrom == m_model->listedCount()) {
        // An appended page: the model inserts its rows (or shows them later), the selection is
        // not touched.
        m_model->setList(rows, appendedFrom);
        return;
    }
    replaceKeepingSelection(rows, [&] { m_model->setList(rows, appendedFrom); });
}

void CommandsTable::setRows(std::vector<CommandListItem> &&rows)
{
    replaceKeepingSelection(&rows, [&] { m_model->setRows(std::move(rows)); });
}

template<typename List, typename Replace>
void CommandsTable::replaceKeepingSelection(const List *next, Replace &&replace)
{
    // Worked out before the replacement, while the rows selected still exist.
    const std::vector<int> kept = next ? rowsStillSelectedIn(*next) : std::vector<int>();
    replace();
    // A replaced list (a refresh) keeps the commands that are still in it selected.
    if (!kept.empty() && !selectionModel()->hasSelection())
        selectRows(kept);
}

template<typename List>
std::vector<int> CommandsTable::rowsStillSelectedIn(const List &next) const
{
    // The smaller side is looked up in a hash, the other read once: a refresh's first page
    // against a long selection reads the selected ids without building a set of them.
    const qsizetype selected = selectedCount();
    const int nextCount = int(std::min<size_t>(next.size(), size_t(std::numeric_limits<int>::max())));
    std::vector<int> rows;
    if (selected == 0 || nextCount == 0)
        return rows;
    if (selected <= nextCount) {
        QSet<qint64> ids;
        ids.reserve(selected);
        for (const RowSpan &span : selectedSpans()) {
            for (int row = span.first; row <= span.last; ++row)
                ids.insert(m_model->row(row).id);
        }
        for (int row = 0; row < nextCount && !ids.isEmpty(); ++row) {
            if (ids.remove(next[size_t(row)].id))
                rows.push_back(row);
        }
        return rows;
    }
    QHash<qint64, int> nextRows;
    nextRows.reserve(nextCount);
    // A refresh's new commands are never found, so every selected row is read: most are not in
    // the next list, which a bit per id's hash tells before the hash is asked (4096 bits; a
    // first page of 100 sets about one in forty).
    std::array<quint64, 64> nextBits{};
    const auto bitOf = [](qint64 id) { return std::size_t((quint64(id) * 0x9E3779B97F4A7C15ULL) >> 52); };
    // Backwards, so that an id's first row is the one kept.
    for (int row = nextCount - 1; row >= 0; --row) {
        const qint64 id = next[size_t(row)].id;
        nextRows.insert(id, row);
        nextBits[bitOf(id) / 64] |= quint64(1) << (bitOf(id) % 64);
    }
    for (const RowSpan &span : selectedSpans()) {
        for (int row = span.first; row <= span.last && !nextRows.isEmpty(); ++row) {
            const qint64 id = m_model->row(row).id;
            if (!(nextBits[bitOf(id) / 64] & (quint64(1) << (bitOf(id) % 64))))
                continue;
            const auto found = nextRows.constFind(id);
            if (found != nextRows.constEnd()) {
                rows.push_back(*found);
                nextRows.erase(found);
            }
        }
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CommandsTable::setHasMore(bool hasMore)
{
    m_hasMore = hasMore;
    updateLoadingMore();
}

void CommandsTable::updateLoadingMore()
{
    m_sentinel->setLoadingEnabled(m_hasMore && !m_model->canFetchMore({}));
}

void CommandsTable::forgetSelection()
{
    m_spans.reset();
    m_ids.reset();
}

const std::vector<CommandsTable::RowSpan> &CommandsTable::selectedSpans() const
{
    if (m_spans)
        return *m_spans;
    // The table selects whole rows: a row is selected where a range covers it.
    std::vector<RowSpan> spans;
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        if (range.isValid())
            spans.push_back({range.top(), range.bottom()});
    }
    std::sort(spans.begin(), spans.end(), [](const RowSpan &a, const RowSpan &b) { return a.first < b.first; });
    std::vector<RowSpan> merged;
    for (const RowSpan &span : spans) {
        if (!merged.empty() && span.first <= merged.back().last + 1)
            merged.back().last = std::max(merged.back().last, span.last);
        else
            merged.push_back(span);
    }
    m_spans = std::move(merged);
    return *m_spans;
}

qsizetype CommandsTable::selectedCount() const
{
    qsizetype count = 0;
    for (const RowSpan &span : selectedSpans())
        count += span.last - span.first + 1;
    return count;
}

std::optional<qint64> CommandsTable::singleSelectedId() const
{
    const std::vector<RowSpan> &spans = selectedSpans();
    if (spans.size() != 1 || spans.front().first != spans.front().last)
        return std::nullopt;
    return m_model->row(spans.front().first).id;
}

QList<qint64> CommandsTable::selectedIds() const
{
    if (m_ids)
        return *m_ids;
    QList<qint64> ids;
    ids.reserve(selectedCount());
    for (const RowSpan &span : selectedSpans()) {
        for (int row = span.first; row <= span.last; ++row)
            ids.append(m_model->row(row).id);
    }
    ++m_idsBuilt;
    m_ids = ids;
    return ids;
}

QList<qint64> CommandsTable::idsForContextMenuAt(int row) const
{
    if (row < 0 || row >= m_model->rowCount())
        return {};
    if (selectionModel()->isRowSelected(row, {}))
        return selectedIds();
    return {m_model->rows()[size_t(row)].id};
}

void CommandsTable::selectIds(const QList<qint64> &ids)
{
    // One pass over the list's rows, shown or not (an id's first row, as rowOfId finds it).
    QSet<qint64> wanted(ids.begin(), ids.end());
    std::vector<int> found;
    for (int row = 0; row < m_model->listedCount() && !wanted.isEmpty(); ++row) {
        if (wanted.remove(m_model->row(row).id))
            found.push_back(row);
    }
    selectRows(found);
}

void CommandsTable::selectRows(const std::vector<int> &rows)
{
    // Rows not shown yet are shown; neighbouring rows become one range.
    if (!rows.empty())
        m_model->showRowsThrough(rows.back());
    QItemSelection selection;
    for (size_t first = 0; first < rows.size();) {
        size_t last = first;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            ++last;
        selection.select(m_model->index(rows[first], 0), m_model->index(rows[last], CommandsTableModel::ColumnCount - 1));
        first = last + 1;
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void CommandsTable::selectAll()
{
    m_model->showAllRows();
    QTableView::selectAll();
}

QModelIndex CommandsTable::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // The end (Ctrl+End) is the list's last row, not the last one shown so far, whether a row is
    // current or not (Qt moves from no current row to the first).
    if (cursorAction == MoveEnd && (modifiers & Qt::ControlModifier)) {
        m_model->showAllRows();
        if (!currentIndex().isValid() && m_model->rowCount() > 0) {
            const QHeaderView *header = horizontalHeader();
            for (int visual = header->count() - 1; visual >= 0; --visual) {
                const int column = header->logicalIndex(visual);
                if (!header->isSectionHidden(column))
                    return m_model->index(m_model->rowCount() - 1, column);
            }
        }
    }
    return QTableView::moveCursor(cursorAction, modifiers);
}

void CommandsTable::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        Q_EMIT spacePressed();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        Q_EMIT copyRequested();
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        Q_EMIT primaryActionRequested(selectedIds());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void CommandsTable::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    Q_EMIT contextMenuRequested(index.isValid() ? index.row() : -1, event->globalPos());
    event->accept();
}

void CommandsTable::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    fitCommandColumn();
    m_sentinel->evaluate();
}

#include "moc_CommandsTable.cpp"
