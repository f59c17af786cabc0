/*
 * Shows the store's paged sessions in a table. The model mirrors the loaded rows, a footer reports
 * counts, sort and loading, and a sentinel calls loadMore for further pages. Sorting never happens
 * in the view: a header click writes a new query to the store, and the rows come back through
 * stateChanged and syncRows. The selection drives the inspector, the focused-window values,
 * copying and the context menu. Opening a session is only signalled, so the owner must connect
 * openRequested and openInWindowRequested. setInspectorSplit has to be called before any inspector
 * can show.
 */
#include "SessionsTable.h"

#include "SessionInspector.h"
#include "SessionsTableModel.h"
#include "SessionsTableSkeleton.h"

#include "Core/Narrowing.h"
#include "Platform/UrlOpener.h"
#include "UI/CopyButton.h"
#include "UI/CopyShortcut.h"
#include "UI/DetachedTask.h"
#include "UI/Layouts.h"
#include "UI/PagedFailureBanner.h"
#include "UI/FocusedValues.h"
#include "UI/InspectorKeys.h"
#include "UI/InspectorSplitView.h"
#include "UI/LoadStateView.h"
#include "UI/RowContextMenu.h"
#include "UI/TableCellDelegate.h"
#include "UI/TableSupport.h"
#include "UI/ShareMenu.h"
#include "UI/WhileAlive.h"
#include "UI/SharedVocabulary.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

#include <unordered_set>

namespace {

// Label for the footer's "Sorted by" line; a value outside the listed cases gives an empty string.
QString sortFieldName(SessionsQuery::SortField field)
{
    switch (field) {
    case SessionsQuery::SortField::startTime: return SessionsTable::tr("Start Time");
    case SessionsQuery::SortField::duration: return SharedVocabulary::duration();
    case SessionsQuery::SortField::tokens: return SharedVocabulary::tokens();
    case SessionsQuery::SortField::cost: return SharedVocabulary::cost();
    }
    return {};
}

// How far a column may shrink. Listed text columns can go below their ideal width (title 140 of
// 220, for example); every other column uses its ideal width as its minimum.
int minimumWidth(SessionsTableModel::Column column, int ideal)
{
    using Column = SessionsTableModel::Column;
    switch (column) {
    case Column::title: return 140;
    case Column::project:
    case Column::machine:
    case Column::terminal: return 80;
    case Column::started: return 124;
    default: return ideal;
    }
}

// Only columns the model actually has get widths and hidden flags. Without a title section,
// section 0 becomes the column that fills the leftover width.
void setColumnWidths(QTableView *view, const SessionsTableModel &model)
{
    using Column = SessionsTableModel::Column;
    const std::pair<Column, int> ideal[] = {{Column::agent, 28},   {Column::title, 220},   {Column::project, 110},
                                            {Column::machine, 110}, {Column::terminal, 100}, {Column::started, 136},
                                            {Column::duration, 66}, {Column::events, 70},   {Column::tokens, 66},
                                            {Column::cost, 66}};
    std::vector<ColumnWidth> widths(size_t(model.columnCount()));
    for (const auto &[column, width] : ideal) {
        if (const auto section = model.section(column)) {
            // The agent mark's column keeps its width, and so do the short figures; the texts
            // may give up part of theirs, the start time no more than its date and time need.
            widths[size_t(*section)] = ColumnWidth{minimumWidth(column, width), width,
                                                   column == Column::agent ? std::optional(width) : std::nullopt};
            if (SessionsTableModel::isHiddenByDefault(column))
                view->setColumnHidden(*section, true);
        }
    }
    // The title takes the width the other columns leave.
    new ColumnWidths(view->horizontalHeader(), std::move(widths), model.section(Column::title).value_or(0));
    if (const auto agent = model.section(Column::agent))
        view->horizontalHeader()->setSectionResizeMode(*agent, QHeaderView::Fixed);
}

} // namespace

// The singular form passes 1 directly; plural counts go through countShown before formatting. For
// example, 1 gives "1 session" and 12 gives "12 sessions".
QString sessionCountText(qint64 count)
{
    return count == 1 ? SessionsTable::tr("%n session", nullptr, 1) : SessionsTable::tr("%n sessions", nullptr, countShown(count));
}

// With no total known, the loaded count stands in for it. For example, 50 loaded of 120 gives "120
// sessions · 50 loaded"; 120 of 120, or 50 with no total, gives only the count.
QString sessionsSummaryText(qint64 loaded, std::optional<qint64> totalCount)
{
    const qint64 total = totalCount.value_or(loaded);
    if (loaded < total)
        return SessionsTable::tr("%1 · %2 loaded").arg(sessionCountText(total)).arg(loaded);
    return sessionCountText(total);
}

// Builds the view, the load state and the footer, reads the sort from the store, and then connects
// to the resource. The final syncRows fills the model from whatever is already loaded, since the
// signals only report later changes.
SessionsTable::SessionsTable(SessionsStore &store, bool showsProjectColumn, EmptyStatePreset empty, Context context,
                             QWidget *parent)
    : QWidget(parent), m_store(store), m_context(std::move(context))
{
    setObjectName(QStringLiteral("sessionsTable"));
    // A modifier source given by the owner is kept. Otherwise the live keyboard state is read each
    // time a double click opens rows.
    if (!m_context.modifiers)
        m_context.modifiers = [] { return QGuiApplication::queryKeyboardModifiers(); };

    m_model = new SessionsTableModel(showsProjectColumn, this);
    m_view = new QTableView;
    m_view->setObjectName(QStringLiteral("sessionsTableView"));
    m_view->setModel(m_model);
    auto *delegate = new TableCellDelegate(m_view);
    delegate->setPlainToolTips(true);
    m_view->setItemDelegate(delegate);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->setWordWrap(false);
    // Copy puts the selected session ids on the pasteboard, one per line.
    new CopyShortcut(m_view, [this] { return copyText(); });
    QHeaderView *columnsHeader = m_view->horizontalHeader();
    columnsHeader->setSectionsMovable(true);
    columnsHeader->setSectionsClickable(true);
    columnsHeader->setSortIndicatorShown(true);
    columnsHeader->setStretchLastSection(false);
    columnsHeader->setMinimumSectionSize(28);
    setColumnWidths(m_view, *m_model);
    // Column state is stored only when a scene is given, under the storage prefix followed by
    // ".columns".
    if (m_context.scene)
        new ColumnStateBinder(columnsHeader, m_model->columnIds(), *m_context.scene,
                              m_context.storagePrefix + QStringLiteral(".columns"));

    auto *platter = new TablePlatter(m_view, TablePlatter::Leading | TablePlatter::Trailing | TablePlatter::Bottom);
    m_loadState = new LoadStateView(std::move(empty), platter, new SessionsTableSkeleton);
    m_loadState->setResource(&m_store.sessions());

    auto *footerHost = new QWidget;
    auto *footer = Layouts::column(footerHost, 0);
    // A failed refresh shows in the load state's banner.
    auto *loadMoreBanner = new PagedFailureBanner(&m_store.sessions());
    loadMoreBanner->setShowsRefreshFailure(false);
    loadMoreBanner->setBannerStyle(QStringLiteral("loadMoreBanner"), QMargins(8, 8, 8, 8));
    footer->addWidget(loadMoreBanner);
    m_statusBar = new TableStatusBar(footerHost);
    m_statusBar->setObjectName(QStringLiteral("sessionsStatusBar"));
    footer->addWidget(m_statusBar);

    auto *layout = Layouts::column(this, 0);
    layout->addWidget(m_loadState, 1);
    layout->addWidget(footerHost);

    QPointer<SessionsTable> self(this);
    // The sentinel's task holds only a QPointer, so a load that fires after the table is gone does
    // nothing. The stop token is passed on to loadMore.
    m_sentinel = new LoadMoreSentinel(m_view, m_context.resourceUsage, [self](std::stop_token stop) -> QCoro::Task<> {
        if (self)
            co_await self->m_store.sessions().loadMore(std::move(stop));
    });

    // The table's own record of the last sort chosen, which headerClicked uses to decide whether a
    // click flips the direction.
    m_sortField = m_store.query().sortField;
    m_sortAscending = m_store.query().ascending;
    applySortIndicator(m_store.query());

    SessionsStore::Sessions &sessions = m_store.sessions();
    // Row changes go through syncRows, which also refreshes the footer and the inspector. Every
    // other state the footer shows is connected straight to syncFooter.
    connect(&sessions, &LoadableResourceBase::stateChanged, this, &SessionsTable::syncRows);
    connect(&sessions, &PagedResourceBase::totalCountChanged, this, &SessionsTable::syncFooter);
    connect(&sessions, &PagedResourceBase::nextCursorChanged, this, &SessionsTable::syncFooter);
    connect(&sessions, &PagedResourceBase::isLoadingMoreChanged, this, &SessionsTable::syncFooter);
    connect(&sessions, &LoadableResourceBase::isRefreshingChanged, this, &SessionsTable::syncFooter);
    connect(&m_store, &SessionsStore::isApplyingQueryChanged, this, &SessionsTable::syncFooter);
    connect(&m_store, &SessionsStore::queryChanged, this, &SessionsTable::syncFooter);
    connect(columnsHeader, &QHeaderView::sectionClicked, this, &SessionsTable::headerClicked);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &SessionsTable::syncInspector);
    connect(m_view, &QTableView::doubleClicked, this,
            [this] { performPrimaryAction(selectedSessions(), m_context.modifiers()); });
    connect(m_view, &QTableView::customContextMenuRequested, this, [this](const QPoint &position) {
        RowContextMenu::show(m_view, position, [this] { return contextMenu(selectedSessions(), this); });
    });
    syncRows();
}

SessionsTable::~SessionsTable() = default;

// Until this is called, m_split is null: syncInspector only publishes focused values, and the
// inspector accessors below must not be used.
void SessionsTable::setInspectorSplit(InspectorSplitView *split)
{
    m_split = split;
    // Escape clears the selection before it closes the inspector.
    auto *keys = new InspectorKeys(m_view, m_split);
    keys->closeOnEscape([this] {
        if (!m_view->selectionModel()->hasSelection())
            return false;
        m_view->clearSelection();
        return true;
    });
    keys->setPrimaryAction([this](Qt::KeyboardModifiers modifiers) { performPrimaryAction(selectedSessions(), modifiers); });
    syncInspector();
}

void SessionsTable::setEmptyPreset(EmptyStatePreset empty)
{
    m_loadState->setEmptyPreset(std::move(empty));
}

// Any state without a value, such as loading or failure, empties the model. The footer and
// inspector follow, because both read the model's rows.
void SessionsTable::syncRows()
{
    const auto &state = m_store.sessions().state();
    m_model->setRows(state.hasValue() ? *state.value() : std::vector<SessionEdgeData>());
    syncFooter();
    syncInspector();
}

void SessionsTable::syncFooter()
{
    const SessionsStore::Sessions &sessions = m_store.sessions();
    // Counts the rows in the model, not the store, so the figure matches what the table shows.
    const qint64 loaded = qint64(m_model->rows().size());
    m_statusBar->setSummary(sessionsSummaryText(loaded, sessions.totalCount()));
    const SessionsQuery &query = m_store.query();
    m_statusBar->setDetail(tr("Sorted by %1 %2")
                               .arg(sortFieldName(query.sortField),
                                    query.ascending ? QStringLiteral("↑") : QStringLiteral("↓")));
    // The spinner shows while a page, a refresh or a new query is in flight.
    m_statusBar->setLoading(sessions.isLoadingMore() || sessions.isRefreshing() || m_store.isApplyingQuery());
    m_statusBar->setLoadMoreOf(m_store.sessions());
    // The sentinel may load only while another page exists and none is in flight, so at most one
    // loadMore runs at a time.
    m_sentinel->setLoadingEnabled(sessions.nextCursor().has_value() && !sessions.isLoadingMore());
}

// Selected rows are turned into row ids through RowIdRole; selectedRows() returns a row once,
// however many of its cells are selected.
QStringList SessionsTable::selectedIds() const
{
    QStringList ids;
    for (const QModelIndex &index : m_view->selectionModel()->selectedRows())
        ids << index.data(SessionsTableModel::RowIdRole).toString();
    return ids;
}

// Rows come back in model order, not in the order of the ids. Ids that are no longer in the model
// are dropped.
std::vector<SessionEdgeData> SessionsTable::rowsForIds(const QStringList &ids) const
{
    const std::unordered_set<QString> wanted(ids.begin(), ids.end());
    std::vector<SessionEdgeData> rows;
    for (const SessionEdgeData &row : m_model->rows()) {
        if (wanted.count(row.id))
            rows.push_back(row);
    }
    return rows;
}

std::vector<SessionEdgeData> SessionsTable::selectedSessions() const
{
    return rowsForIds(selectedIds());
}

QWidget *SessionsTable::inspectorColumn() const
{
    return m_split->column();
}

QWidget *SessionsTable::inspectorContent() const
{
    return m_split->inspector();
}

InspectorToggle *SessionsTable::inspectorToggle() const
{
    return m_split->toggle();
}

void SessionsTable::syncInspector()
{
    if (m_split)
        showInspector(selectedSessions());
    publishFocusedValues();
}

// A new inspector is built on every call. The row is copied into the open callbacks, so they act
// on the session shown rather than on a later selection.
void SessionsTable::showInspector(const std::vector<SessionEdgeData> &selected)
{
    if (selected.size() == 1) {
        const SessionEdgeData row = selected.front();
        auto *inspector = new SessionInspector(row, webURL(row), m_context.opener, m_context.siteHost);
        connect(inspector, &SessionInspector::openRequested, this, [this, row] { openInMain(row, SessionTab::summary); });
        connect(inspector, &SessionInspector::openInWindowRequested, this, [this, row] { openInWindows({row}); });
        m_split->setInspector(inspector);
    } else if (selected.size() > 1) {
        m_split->setInspector(new SessionsSelectionInspector(selected));
    } else {
        m_split->showPlaceholder(false, tr("Select a session to see its details."));
    }
}

void SessionsTable::publishFocusedValues()
{
    // Until the table is in its window, the values would land on the wrong window.
    if (!isVisible())
        return;
    const std::vector<SessionEdgeData> selected = selectedSessions();
    // The copy-link action is published only for a single selected row that has a web link;
    // otherwise the empty value withdraws it.
    std::optional<CopyLinkCommandAction> copyLink;
    if (selected.size() == 1) {
        if (const auto url = webURL(selected.front()))
            copyLink = CopyLinkCommandAction{*url};
    }
    FocusedValues::of(this)->publishCopyLinkAction(this, copyLink);
    // "Open in New Window" opens the one selected session.
    FocusedValues::of(this)->publishSelectedSession(
        this, selected.size() == 1 ? std::optional(SelectedSessionValue{selected.front().sessionId}) : std::nullopt);
}

// Sort fields that have no column, or whose column the model lacks, leave the indicator where it
// is.
void SessionsTable::applySortIndicator(const SessionsQuery &query)
{
    const auto column = SessionsTableModel::columnFor(query.sortField);
    const auto section = column ? m_model->section(*column) : std::nullopt;
    if (section)
        m_view->horizontalHeader()->setSortIndicator(*section, query.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// Qt's header moves the indicator itself on a click, so it is always set again here from the sort
// the table tracks. Example: a first click on Cost asks for cost descending, a second asks
// ascending, and a click on Tokens then asks tokens descending.
void SessionsTable::headerClicked(int section)
{
    const auto field = SessionsTableModel::sortField(m_model->column(section));
    if (!field) {
        // Unsortable columns keep the indicator where the sort is.
        SessionsQuery shown = m_store.query();
        if (m_sortField)
            shown.sortField = *m_sortField;
        shown.ascending = m_sortAscending;
        applySortIndicator(shown);
        return;
    }
    // A first click on a column asks for descending order, further clicks flip it.
    m_sortAscending = m_sortField == field ? !m_sortAscending : false;
    m_sortField = field;
    SessionsQuery query = m_store.query();
    query.sortField = *field;
    query.ascending = m_sortAscending;
    applySortIndicator(query);
    // The indicator changes at once, while the store applies the query without waiting; the rows
    // update when the resource reports its new state.
    startDetached(whileAlive(&m_store, [query](SessionsStore &store) { return store.applyQuery(query); }));
}

// Without a link function there is no URL, which means no share items, no inspector share control
// and no copy-link action.
std::optional<QUrl> SessionsTable::webURL(const SessionEdgeData &row) const
{
    return m_context.webURL ? m_context.webURL(row) : std::nullopt;
}

void SessionsTable::openInMain(const SessionEdgeData &row, SessionTab tab)
{
    Q_EMIT openRequested(row.sessionId, tab);
}

void SessionsTable::openInWindows(const std::vector<SessionEdgeData> &rows)
{
    for (const SessionEdgeData &row : rows)
        Q_EMIT openInWindowRequested(row.sessionId);
}

// Example: one row opens on the summary tab in the main window; one row with Alt/Option held, or
// several rows, opens each in its own window. An empty selection does nothing.
void SessionsTable::performPrimaryAction(const std::vector<SessionEdgeData> &rows, Qt::KeyboardModifiers modifiers)
{
    if (rows.empty())
        return;
    if (rows.size() == 1 && !(modifiers & Qt::AltModifier))
        openInMain(rows.front(), SessionTab::summary);
    else
        openInWindows(rows);
}

// The selected session ids, one per line; empty when nothing is selected.
QString SessionsTable::copyText() const
{
    QStringList ids;
    for (const SessionEdgeData &row : selectedSessions())
        ids << row.sessionId;
    return ids.join(QLatin1Char('\n'));
}

// No rows gives no menu. Several rows get only window opening and id copying. A single row gets
// open, new window, timeline, the project and machine filters when the screen set them and the row
// has the data, id copying, and share items when it has a web link. Actions capture copies of the
// rows, so they act on the rows the menu was built for.
QMenu *SessionsTable::contextMenu(const std::vector<SessionEdgeData> &rows, QWidget *parent)
{
    if (rows.empty())
        return nullptr;
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("sessionsContextMenu"));
    QPointer<SessionsTable> self(this);
    if (rows.size() > 1) {
        menu->addAction(tr("Open in New Windows"), this, [self, rows] {
            if (self)
                self->openInWindows(rows);
        });
        menu->addSeparator();
        menu->addAction(tr("Copy Session IDs"), this, [rows] {
            QStringList ids;
            for (const SessionEdgeData &row : rows)
                ids << row.sessionId;
            copyStringToPasteboard(ids.join(QLatin1Char('\n')));
        });
        return menu;
    }
    const SessionEdgeData row = rows.front();
    menu->addAction(tr("Open"), this, [self, row] {
        if (self)
            self->openInMain(row, SessionTab::summary);
    });
    menu->addAction(SharedVocabulary::openInNewWindow(), this, [self, row] {
        if (self)
            self->openInWindows({row});
    });
    menu->addAction(tr("Show Timeline"), this, [self, row] {
        if (self)
            self->openInMain(row, SessionTab::timeline);
    });
    if (m_showProject || m_showMachine)
        menu->addSeparator();
    if (m_showProject && row.projectId())
        menu->addAction(tr("Show Sessions in This Project"), this, [action = m_showProject, row] { action(row); });
    if (m_showMachine && row.machineName && !row.machineName->isEmpty())
        menu->addAction(tr("Show Sessions on This Machine"), this, [action = m_showMachine, row] { action(row); });
    menu->addSeparator();
    menu->addAction(tr("Copy Session ID"), this, [row] { copyStringToPasteboard(row.sessionId); });
    if (const auto url = webURL(row)) {
        ShareMenu::addLinkItems(menu, *url, m_context.opener, m_context.siteHost);
    }
    return menu;
}

#include "moc_SessionsTable.cpp"
