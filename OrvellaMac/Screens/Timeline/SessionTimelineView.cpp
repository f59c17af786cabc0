#include "SessionTimelineView.h"

#include "Core/AppSettings.h"
#include "Core/Narrowing.h"
#include "TimelineCategoryChips.h"
#include "TimelineItemDelegate.h"
#include "TimelineSkeleton.h"

#include "Core/UserDefaults.h"
#include "Stores/Timeline/SessionTimelineStore.h"
#include "Stores/Timeline/SessionTimelineViewState.h"
#include "Stores/Timeline/TimelineRow.h"
#include "Stores/Timeline/TimelineTreeModel.h"
#include "UI/CommandShortcuts.h"
#include "UI/ContentUnavailableView.h"
#include "UI/DetachedTask.h"
#include "UI/ErrorBanner.h"
#include "UI/LoadStateView.h"
#include "UI/TableSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <qcorotimer.h>

#include <algorithm>

namespace {


// Minimum and starting widths in model order; the summary takes the width the others leave. The
// time is a row's main datum: its column never narrows below a whole clock time in a child row.
std::vector<ColumnWidth> columnWidths(int timeMinimum)
{
    return {{timeMinimum, std::max(118, timeMinimum)}, {110, 150}, {160, 280}, {80, 130}, {50, 70}, {50, 70}, {50, 70}, {40, 48}};
}

// The timeline's tree. Its delegate's size hints carry only the row heights, so a column
// resized to its contents (a double click on the header's divider) is measured here, over the
// rows on screen.
class TimelineTree : public QTreeView
{
public:
    TimelineTree()
    {
        // A resized column of a shown tree repaints the rows from it rightwards at once, in the
        // frame that resized it: the tree's own repaint waits for a timer, which fires after the
        // frame the rows land in (their first show fits the summary to the table) and painted
        // them again. A hidden tree keeps the timer, which gathers the resizes of its set-up.
        disconnect(header(), SIGNAL(sectionResized(int, int, int)), this, SLOT(columnResized(int, int, int)));
        connect(header(), &QHeaderView::sectionResized, this, [this](int logical, int oldSize, int newSize) {
            if (isVisible())
                repaintFrom(logical);
            else
                columnResized(logical, oldSize, newSize);
        });
    }

    void repaintFrom(int logical)
    {
        updateGeometries();
        const int x = columnViewportPosition(logical);
        const int height = viewport()->height();
        viewport()->update(isRightToLeft() ? QRect(0, 0, x + columnWidth(logical), height)
                                           : QRect(x, 0, viewport()->width() - x, height));
    }

    // Expands the turns with one layout of the rows after them, not one for each turn.
    void expandTogether(const std::vector<QModelIndex> &turns)
    {
        if (turns.empty())
            return;
        scheduleDelayedItemsLayout();
        for (const QModelIndex &turn : turns)
            expand(turn);
    }

    int sizeHintForColumn(int column) const override
    {
        const auto *delegate = qobject_cast<const TimelineItemDelegate *>(itemDelegate());
        if (!delegate)
            return QTreeView::sizeHintForColumn(column);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const int bottom = viewport()->height();
        int width = 0;
        for (QModelIndex row = indexAt(QPoint(1, 1)); row.isValid() && visualRect(row).top() < bottom;
             row = indexBelow(row)) {
            const int depth = row.parent().isValid() ? 2 : 1;
            width = std::max(width, delegate->textWidth(option, row.siblingAtColumn(column))
                                        + (column == 0 ? depth * indentation() : 0));
        }
        return width;
    }
};

// Set rows are expanded down to the ones on screen and this many turns further at once, the
// turns after them this many at a time, one batch a pass: each batch lays out the rows again.
constexpr std::size_t kTurnsExpandedAtOnce = 256;
constexpr std::size_t kTurnsExpandedInABatch = 512;

int turnRowOf(const QModelIndex &index)
{
    if (!index.isValid())
        return -1;
    return index.parent().isValid() ? index.parent().row() : index.row();
}

bool isBlankSearch(const QString &text)
{
    for (QChar c : text) {
        if (c != QLatin1Char('\t') && c.category() != QChar::Separator_Space)
            return false;
    }
    return true;
}

} // namespace

SessionTimelineView::SessionTimelineView(SessionTimelineStore &store, SessionTimelineViewState &state,
                                         Context context, QWidget *parent)
    : QWidget(parent), m_store(store), m_state(state), m_context(std::move(context))
{
    setObjectName(QStringLiteral("sessionTimelineView"));
    if (!m_context.pause)
        m_context.pause = [](std::chrono::milliseconds duration) -> QCoro::Task<> { co_await QCoro::sleepFor(duration); };
    m_model = new TimelineTreeModel(this);
    m_model->setLocale(m_context.locale);
    m_searchWorker = new TimelineSearchWorker(m_context.searchRunner, this);
    connect(m_searchWorker, &TimelineSearchWorker::resultReady, this, [this] {
        // The rows came from the categories alone only for a category answer; after a search's,
        // a page filters every turn again.
        m_filtered = std::exchange(m_filtering, std::nullopt);
        showTurns(m_searchWorker->takeResult());
    });
    m_expandTimer = new QTimer(this);
    m_expandTimer->setSingleShot(true);
    connect(m_expandTimer, &QTimer::timeout, this, &SessionTimelineView::expandNextBatch);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());
    m_loadState = new LoadStateView(EmptyStatePreset::custom(tr("No Events"), QStringLiteral("list.bullet.rectangle"),
                                                             tr("This session has no timeline events.")),
                                    buildTableRegion(), new TimelineSkeleton);
    m_loadState->followState(&m_store.events());
    QPointer<SessionTimelineView> self(this);
    m_loadState->setRetry([self]() -> QCoro::Task<> {
        if (self)
            co_await self->m_store.events().refresh();
    });
    layout->addWidget(m_loadState, 1);

    SessionTimelineStore::Events &events = m_store.events();
    connect(&events, &LoadableResourceBase::stateChanged, this, &SessionTimelineView::requestRebuild);
    connect(&events, &PagedResourceBase::totalCountChanged, this, &SessionTimelineView::syncFooter);
    connect(&events, &PagedResourceBase::nextCursorChanged, this, [this] {
        syncFooter();
        syncNothingVisible();
    });
    connect(&events, &PagedResourceBase::isLoadingMoreChanged, this, [this] {
        syncFooter();
        syncNothingVisible();
    });
    connect(&events, &LoadableResourceBase::isRefreshingChanged, this, &SessionTimelineView::syncFooter);
    connect(&events, &PagedResourceBase::loadMoreErrorChanged, this, &SessionTimelineView::syncLoadMoreBanner);
    connect(&m_store, &SessionTimelineStore::enabledCategoriesChanged, this, &SessionTimelineView::requestRebuild);
    connect(&m_store, &SessionTimelineStore::derivedChanged, this, &SessionTimelineView::requestRebuild);
    connect(&m_store, &SessionTimelineStore::sessionStartChanged, this, &SessionTimelineView::syncTimeSettings);
    connect(&m_state, &SessionTimelineViewState::searchChanged, this, [this] {
        if (m_search->text() != m_state.search())
            m_search->setText(m_state.search());
        requestRebuild();
    });
    connect(&m_state, &SessionTimelineViewState::collapsedChanged, this, [this] {
        if (m_batching)
            return;
        applyExpansion();
        syncTrigger(true);
    });
    connect(&m_state, &SessionTimelineViewState::selectionChanged, this, [this] {
        if (!m_batching)
            applySelection();
    });
    connect(&m_state, &SessionTimelineViewState::focusPromptIdChanged, this, [this] {
        if (m_state.focusPromptId() && isVisible())
            startFocus();
    });
    if (m_context.defaults) {
        connect(m_context.defaults, &UserDefaults::valueChanged, this, [this](const QString &key) {
            if (key == AppSettings::timelineShowsOffsets.name())
                syncTimeSettings();
        });
    }
    syncTimeSettings();
    rebuild();
    syncLoadMoreBanner();
}

SessionTimelineView::~SessionTimelineView()
{
    if (m_focusStop)
        m_focusStop->request_stop();
}

QWidget *SessionTimelineView::buildHeader()
{
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("timelineHeader"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(20, 12, 20, 10);
    row->setSpacing(10);

    m_chips = new TimelineCategoryChips;
    connect(m_chips, &TimelineCategoryChips::enabledCategoriesRequested, &m_store,
            &SessionTimelineStore::setEnabledCategories);
    const auto shortcut = [](int number) { return CommandShortcuts::shownText(CommandShortcuts::timelineFilter(number)); };
    m_chips->setToolTip(tr("Event Categories (%1–%2)").arg(shortcut(1), shortcut(5)).toHtmlEscaped());
    m_chips->setParent(header);
    row->addWidget(m_chips, 1);
    row->addSpacing(8);

    m_search = new QLineEdit(header);
    m_search->setObjectName(QStringLiteral("timelineSearch"));
    m_search->setPlaceholderText(tr("Filter loaded events"));
    m_search->setClearButtonEnabled(true);
    m_search->setMaximumWidth(240);
    m_search->setText(m_state.search());
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) { m_state.setSearch(text); });
    // Room to spare goes to the field as much as to the chips: its placeholder is longer in
    // some languages than the field's own width.
    row->addWidget(m_search, 1);

    m_viewOptions = new QToolButton(header);
    m_viewOptions->setObjectName(QStringLiteral("timelineViewOptions"));
    m_viewOptions->setText(tr("View Options"));
    m_viewOptions->setAccessibleName(tr("View Options"));
    m_viewOptions->setToolTip(tr("View Options"));
    // The bundled icon set has no slider symbol: the title stands in for it.
    m_viewOptions->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_viewOptions->setPopupMode(QToolButton::InstantPopup);
    m_viewOptions->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    auto *menu = new QMenu(m_viewOptions);
    QAction *offsets = menu->addAction(tr("Show Time Offsets"));
    offsets->setObjectName(QStringLiteral("showTimeOffsets"));
    offsets->setCheckable(true);
    connect(menu, &QMenu::aboutToShow, offsets, [this, offsets] { offsets->setChecked(showsOffsets()); });
    connect(offsets, &QAction::toggled, this, [this](bool on) {
        if (m_context.defaults)
            AppSettings::timelineShowsOffsets.write(*m_context.defaults, on);
    });
    menu->addSeparator();
    QAction *expandAll = menu->addAction(tr("Expand All Turns"));
    expandAll->setObjectName(QStringLiteral("expandAllTurns"));
    connect(expandAll, &QAction::triggered, this, [this] { m_state.setCollapsed({}); });
    QAction *collapseAll = menu->addAction(tr("Collapse All Turns"));
    collapseAll->setObjectName(QStringLiteral("collapseAllTurns"));
    connect(collapseAll, &QAction::triggered, this, [this] {
        QSet<QString> ids;
        for (const TimelineTurn &turn : m_store.derived().turns)
            ids.insert(turn.id);
        m_state.setCollapsed(ids);
    });
    m_viewOptions->setMenu(menu);
    row->addWidget(m_viewOptions);
    return header;
}

QWidget *SessionTimelineView::buildTableRegion()
{
    auto *region = new QWidget;
    auto *column = new QVBoxLayout(region);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_tree = new TimelineTree;
    m_tree->setObjectName(QStringLiteral("timelineTable"));
    m_tree->setModel(m_model);
    m_tree->setItemDelegate(new TimelineItemDelegate(m_tree));
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setUniformRowHeights(false);
    m_tree->setAllColumnsShowFocus(true);
    m_tree->setWordWrap(false);
    m_tree->setSortingEnabled(false);
    m_tree->installEventFilter(this);
    QHeaderView *header = m_tree->header();
    header->setSectionsMovable(true);
    new ColumnWidths(header,
                     columnWidths(TimelineItemDelegate::timeColumnMinimum(m_tree->font(), m_tree->indentation(),
                                                                          m_context.locale)),
                     TimelineTreeModel::Summary);
    // Hidden only once the widths turned the stretched last section off: a header that stretches
    // a section keeps a hidden section's width in its layout, an unlabeled gap before Duration.
    header->setSectionHidden(TimelineTreeModel::Model, true);
    if (m_context.windowStorage)
        m_columns = new ColumnStateBinder(header, TimelineTreeModel::columnIds(), *m_context.windowStorage,
                                          m_context.columnsKey);

    connect(m_tree, &QTreeView::expanded, this, [this](const QModelIndex &index) {
        if (m_rebuilding)
            return;
        QSet<QString> collapsed = m_state.collapsed();
        collapsed.remove(index.data(TimelineTreeModel::RowIdRole).toString());
        m_state.setCollapsed(collapsed);
    });
    connect(m_tree, &QTreeView::collapsed, this, [this](const QModelIndex &index) {
        if (m_rebuilding)
            return;
        QSet<QString> collapsed = m_state.collapsed();
        collapsed.insert(index.data(TimelineTreeModel::RowIdRole).toString());
        m_state.setCollapsed(collapsed);
    });
    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_rebuilding)
            return;
        const QModelIndexList rows = m_tree->selectionModel()->selectedRows();
        m_state.setSelection(rows.isEmpty() ? std::nullopt
                                            : std::optional(rows.first().data(TimelineTreeModel::RowIdRole).toString()));
    });

    QPointer<SessionTimelineView> self(this);
    m_sentinel = new LoadMoreSentinel(m_tree, m_context.resourceUsage, [self](std::stop_token stop) -> QCoro::Task<> {
        if (self)
            co_await self->m_store.events().loadMore(std::move(stop));
    });

    m_tableHost = new QWidget;
    auto *stack = new QGridLayout(m_tableHost);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_tree, 0, 0);
    column->addWidget(m_tableHost, 1);

    auto *footerHost = new QWidget;
    footerHost->setObjectName(QStringLiteral("timelineFooter"));
    m_footer = new QVBoxLayout(footerHost);
    m_footer->setContentsMargins(0, 0, 0, 0);
    m_footer->setSpacing(0);
    m_statusBar = new TableStatusBar(footerHost);
    m_statusBar->setObjectName(QStringLiteral("timelineStatusBar"));
    m_footer->addWidget(m_statusBar);
    column->addWidget(footerHost);
    return region;
}

int SessionTimelineView::columnsWidth() const
{
    const QHeaderView *header = m_tree->header();
    const auto *sizing = header->findChild<ColumnWidths *>(QString(), Qt::FindDirectChildrenOnly);
    int total = 2 * m_tree->frameWidth() + m_tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tree);
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        if (column == TimelineTreeModel::Summary)
            total += columnWidths(0)[std::size_t(column)].minimum;
        else
            total += sizing ? sizing->preferredWidth(column) : header->sectionSize(column);
    }
    return total;
}

bool SessionTimelineView::isCategoryOn(TimelineCategory category) const
{
    return m_store.enabledCategories().contains(category);
}

void SessionTimelineView::toggleCategory(TimelineCategory category)
{
    m_store.toggleCategory(category);
}

void SessionTimelineView::requestRebuild()
{
    // A hidden view (another tab is shown) rebuilds once when it comes on screen, not once per
    // loaded page: deriving and laying out a long session's rows is what takes the time.
    if (m_batching || !isVisible()) {
        m_rebuildPending = true;
        // The turns themselves are kept current page by page (each page re-derives only the
        // turns it joins), so showing the tab groups nothing of the session anew.
        if (!m_batching)
            m_store.derived();
        return;
    }
    rebuild();
}

void SessionTimelineView::rebuild()
{
    m_rebuildPending = false;
    rebuildRows();
    syncLoadState();
    settleLayout();
}

// New counts can wrap the chips onto another line, which makes the header taller and the table
// shorter. Each level's layout request would come in a later round of the event loop, and the
// table was painted once per round, the first times at a size about to change: laid out here,
// from the chips up to the window, the frame paints it once.
void SessionTimelineView::settleLayout()
{
    if (!isVisible())
        return;
    for (QWidget *widget = m_chips; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (QLayout *layout = widget->layout())
            layout->activate();
    }
}

void SessionTimelineView::syncLoadState()
{
    // Events of one long answer are grouped on a worker: until their first turns land the
    // table would stand empty, so the loading state stays. Later derivations keep the rows.
    const SessionTimelineStore::Events &events = m_store.events();
    if (m_store.isDeriving() && m_store.derived().key.count == 0)
        m_loadState->setState(PageStateKind::Loading);
    else if (m_loadState->stateKind() == PageStateKind::Loading && events.stateKind() != PageStateKind::Loading)
        m_loadState->setState(events.stateKind(), events.stateErrorMessage());
}

void SessionTimelineView::rebuildRows()
{
    const TimelineCategorySet categories = m_store.enabledCategories();
    const QString search = m_state.search();
    m_filtering.reset();
    if (!search.trimmed().isEmpty()) {
        // Searched on a worker, which reads every loaded event: the rows shown stay until its
        // answer replaces them.
        m_searchWorker->start({m_store.sharedDerived(), categories, search, m_context.locale});
        syncChips();
        syncFooter();
        return;
    }
    // The texts a search made are kept only while one is typed.
    m_searchWorker->dropTexts();
    const SessionTimelineStore::Derived &derived = m_store.derived();
    if (showChangedTurns(derived, categories))
        return;
    if (m_model->rowCount() > 0 && derived.turns.size() >= m_context.filterOnWorkerFrom) {
        // Filtered on a worker, which reads every turn: the rows shown stay until its answer
        // replaces them, and a newer change drops it.
        m_filtering = Filtered{derived.generation, categories};
        m_searchWorker->start({m_store.sharedDerived(), categories, QString(), m_context.locale});
        syncChips();
        syncFooter();
        return;
    }
    showTurns(TimelineFilter::visibleTurns(derived.turns, categories));
    m_filtered = Filtered{derived.generation, categories};
}

// Filters only the turns from the first one the store changed, when the rows shown were
// filtered from the turns just before these with the same categories.
bool SessionTimelineView::showChangedTurns(const SessionTimelineStore::Derived &derived, TimelineCategorySet categories)
{
    if (!m_filtered || m_filtered->categories != categories || derived.generation > m_filtered->generation + 1)
        return false;
    const std::size_t from = derived.generation == m_filtered->generation ? derived.turns.size() : derived.firstChangedTurn;
    const auto &shown = m_model->turns();
    const auto firstRow = std::lower_bound(shown.begin(), shown.end(), from,
                                           [](const TimelineFilter::VisibleTurn &turn, std::size_t index) {
                                               return turn.index < index;
                                           });
    m_filtered->generation = derived.generation;
    showTurnsFrom(std::size_t(firstRow - shown.begin()), TimelineFilter::visibleTurns(derived.turns, categories, from));
    return true;
}

// Every row anew. Rows that only grow are extended; others shown are rearranged in place, so
// what the tree keeps of them (their expansion, the selection, the top row) follows them
// without a look-up over every row.
void SessionTimelineView::showTurns(std::vector<TimelineFilter::VisibleTurn> turns)
{
    if (m_model->rowCount() == 0 || m_model->extendsShownTurns(turns))
        showTurnsFrom(0, std::move(turns));
    else
        rearrangeRows(std::move(turns));
}

void SessionTimelineView::showTurnsFrom(std::size_t firstRow, std::vector<TimelineFilter::VisibleTurn> tail)
{
    finishExpansion();
    const QString topId = topRowId();
    m_rebuilding = true;
    const TimelineTreeModel::TurnsUpdate update = m_model->setTurnsFrom(firstRow, std::move(tail));
    if (update.replaced) {
        showReplacedRows(topId);
    } else {
        // A loaded page extended the rows in place: the selection and the scroll position
        // stayed, and only the turns it touched need their expansion.
        expandTurnsFrom(update.firstChangedTurn);
    }
    m_rebuilding = false;
    syncAfterRows();
}

void SessionTimelineView::rearrangeRows(std::vector<TimelineFilter::VisibleTurn> turns)
{
    finishExpansion();
    const QModelIndex topIndex = m_tree->indexAt(QPoint(1, 1));
    const QPersistentModelIndex top(topIndex);
    const QPersistentModelIndex topTurn(topIndex.parent().isValid() ? topIndex.parent() : topIndex);
    m_rebuilding = true;
    const std::size_t shownBefore = m_model->turns().size();
    const TimelineTreeModel::Rearranged rearranged = m_model->rearrangeTurns(std::move(turns));
    const QSet<QString> collapsed = m_state.collapsed();
    const auto &shown = m_model->turns();
    std::vector<QModelIndex> expand;
    for (const int row : rearranged.opened) {
        if (!collapsed.contains(shown[std::size_t(row)].turn.id))
            expand.push_back(m_model->index(row, 0));
    }
    // The tree holds each expanded turn by a persistent index, and keeps the index of a turn no
    // longer shown, invalid, until its rows are reset. Once the turns dropped since they were
    // set reach half the turns shown (a search that narrowed the rows), it starts over from the
    // turns shown now.
    m_droppedTurns += rearranged.dropped;
    if (2 * m_droppedTurns >= std::max<std::size_t>(shownBefore, 1)) {
        m_droppedTurns = 0;
        for (std::size_t row = 0; row < shown.size(); ++row) {
            if (m_tree->isExpanded(m_model->index(int(row), 0)))
                expand.push_back(m_model->index(int(row), 0));
        }
        m_tree->collapseAll();
    }
    static_cast<TimelineTree *>(m_tree)->expandTogether(expand);
    // The top row stays on top; when it is no longer shown, its turn does.
    const QModelIndex shownTop = top.isValid() ? QModelIndex(top) : QModelIndex(topTurn);
    if (shownTop.isValid())
        m_tree->scrollTo(shownTop, QAbstractItemView::PositionAtTop);
    // The selection stayed with its row when that row is shown again; looked up only otherwise.
    const std::optional<QString> id = m_state.selection();
    const QModelIndex current = m_tree->selectionModel()->currentIndex();
    const bool kept = id && m_tree->selectionModel()->isSelected(current)
        && current.data(TimelineTreeModel::RowIdRole).toString() == *id;
    if (!kept)
        applySelection(!shownTop.isValid());
    m_rebuilding = false;
    syncAfterRows();
}

// After a reset: the top row comes back, then the selection. Looked up over every row, only
// when there is one (a view shown for the first time has no top row). The top row comes back
// before the selection, which then neither scrolls nor measures the rows between the top and a
// selection far from it. The turns down to those rows are expanded now, the ones after them a
// batch a pass later: rows expanded below the screen move nothing on it.
void SessionTimelineView::showReplacedRows(const QString &topId)
{
    m_droppedTurns = 0;
    const QModelIndex top = topId.isEmpty() ? QModelIndex() : m_model->indexOfId(topId);
    const std::optional<QString> id = m_state.selection();
    const QModelIndex selected = id ? m_model->indexOfId(*id) : QModelIndex();
    const std::size_t count = m_model->turns().size();
    const int placed = std::max(turnRowOf(top), top.isValid() ? -1 : turnRowOf(selected));
    const std::size_t now = std::min(count, std::size_t(placed + 1) + kTurnsExpandedAtOnce);
    expandTurns(0, now);
    m_expandFrom.reset();
    if (now < count) {
        m_expandFrom = now;
        m_expandTimer->start(0);
    }
    if (top.isValid())
        m_tree->scrollTo(top, QAbstractItemView::PositionAtTop);
    selectRow(selected, !top.isValid());
}

void SessionTimelineView::syncAfterRows()
{
    syncTrigger(false);
    syncChips();
    syncNothingVisible();
    syncFooter();
}

void SessionTimelineView::applyExpansion()
{
    const bool wasRebuilding = m_rebuilding;
    m_rebuilding = true;
    // One pass over the tree, then only the collapsed turns: a long session has thousands.
    m_expandFrom.reset();
    m_expandTimer->stop();
    m_tree->expandAll();
    const QSet<QString> collapsed = m_state.collapsed();
    const auto &turns = m_model->turns();
    for (std::size_t row = 0; !collapsed.isEmpty() && row < turns.size(); ++row) {
        if (collapsed.contains(turns[row].turn.id))
            m_tree->collapse(m_model->index(int(row), 0));
    }
    m_rebuilding = wasRebuilding;
}

void SessionTimelineView::expandTurnsFrom(int firstTurn)
{
    const QSet<QString> collapsed = m_state.collapsed();
    const auto &turns = m_model->turns();
    for (std::size_t row = std::size_t(firstTurn); row < turns.size(); ++row) {
        if (!collapsed.contains(turns[row].turn.id) && !turns[row].items.empty())
            m_tree->expand(m_model->index(int(row), 0));
    }
}

// Expands the turns of rows [from, to) that have entries and are not collapsed.
void SessionTimelineView::expandTurns(std::size_t from, std::size_t to)
{
    const QSet<QString> collapsed = m_state.collapsed();
    const auto &turns = m_model->turns();
    std::vector<QModelIndex> expand;
    for (std::size_t row = from; row < std::min(to, turns.size()); ++row) {
        if (!turns[row].items.empty() && !collapsed.contains(turns[row].turn.id))
            expand.push_back(m_model->index(int(row), 0));
    }
    const bool wasRebuilding = m_rebuilding;
    m_rebuilding = true;
    static_cast<TimelineTree *>(m_tree)->expandTogether(expand);
    m_rebuilding = wasRebuilding;
}

void SessionTimelineView::expandNextBatch()
{
    if (!m_expandFrom)
        return;
    const std::size_t from = *m_expandFrom;
    const std::size_t to = std::min(m_model->turns().size(), from + kTurnsExpandedInABatch);
    expandTurns(from, to);
    m_expandFrom.reset();
    if (to < m_model->turns().size()) {
        m_expandFrom = to;
        m_expandTimer->start(0);
    } else {
        m_sentinel->evaluate();
    }
}

// Expands the turns still waiting for their batch, before the rows change under them.
void SessionTimelineView::finishExpansion()
{
    if (!m_expandFrom)
        return;
    m_expandTimer->stop();
    const std::size_t from = *m_expandFrom;
    m_expandFrom.reset();
    expandTurns(from, m_model->turns().size());
}

void SessionTimelineView::applySelection(bool reveal)
{
    const std::optional<QString> id = m_state.selection();
    selectRow(id ? m_model->indexOfId(*id) : QModelIndex(), reveal);
}

void SessionTimelineView::selectRow(const QModelIndex &index, bool reveal)
{
    const bool wasRebuilding = m_rebuilding;
    m_rebuilding = true;
    if (index.isValid()) {
        // The tree places a row it repaints by adding up the heights of the rows from the top
        // one to it, measuring each row it has not measured since the rows were set: the row is
        // scrolled into view first, so only a screenful is measured, not every row above it.
        if (reveal && m_tree->isVisible())
            m_tree->scrollTo(index);
        const bool autoScroll = m_tree->hasAutoScroll();
        m_tree->setAutoScroll(false);
        m_tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_tree->setAutoScroll(autoScroll);
    } else
        m_tree->selectionModel()->clearSelection();
    m_rebuilding = wasRebuilding;
}

bool SessionTimelineView::showsOffsets() const
{
    return m_context.defaults && AppSettings::timelineShowsOffsets.read(*m_context.defaults);
}

void SessionTimelineView::syncTimeSettings()
{
    m_model->setTimeSettings(m_store.sessionStart(), showsOffsets());
}

std::optional<QString> SessionTimelineView::lastRowId() const
{
    const auto &turns = m_model->turns();
    if (turns.empty())
        return std::nullopt;
    const TimelineFilter::VisibleTurn &last = turns.back();
    if (!m_state.collapsed().contains(last.turn.id) && !last.items.empty())
        return last.items.back().id();
    return last.turn.id;
}

QString SessionTimelineView::topRowId() const
{
    return m_tree->indexAt(QPoint(1, 1)).data(TimelineTreeModel::RowIdRole).toString();
}

QModelIndex SessionTimelineView::lastRowIndex() const
{
    const auto &turns = m_model->turns();
    if (turns.empty())
        return {};
    const QModelIndex turn = m_model->index(int(turns.size()) - 1, 0);
    const TimelineFilter::VisibleTurn &last = turns.back();
    if (!m_state.collapsed().contains(last.turn.id) && !last.items.empty())
        return m_model->index(int(last.items.size()) - 1, 0, turn);
    return turn;
}

void SessionTimelineView::syncTrigger(bool rearm)
{
    const std::optional<QString> id = lastRowId();
    const bool changed = id != m_lastRowId;
    m_lastRowId = id;
    // The last row is found from the last turn, not by its id over every row.
    m_sentinel->setTriggerIndex(lastRowIndex(), rearm || changed);
    syncFooter();
}

void SessionTimelineView::syncChips()
{
    m_chips->setCounts(m_store.derived().counts);
    m_chips->setEnabledCategories(m_store.enabledCategories());
}

void SessionTimelineView::syncNothingVisible()
{
    // What shows stays until the worker's turns land: the rows say nothing of the events yet.
    if (m_store.isDeriving())
        return;
    // Replaced, possibly from inside one of its own buttons' signals: never deleted at once.
    if (m_nothingVisible) {
        m_nothingVisible->hide();
        m_nothingVisible->deleteLater();
        m_nothingVisible = nullptr;
    }
    // The rows are not rebuilt while the view is hidden, so their count says nothing yet; the
    // rebuild on show comes back here. (Made for every page loaded behind another tab, the views
    // would pile up until the event loop deleted them.)
    if (m_rebuildPending)
        return;
    const SessionTimelineStore::Events &events = m_store.events();
    if (!events.state().hasValue() || m_model->rowCount() > 0)
        return;
    const QString search = m_state.search();
    QPointer<SessionTimelineView> self(this);
    ContentUnavailableView *view = nullptr;
    if (events.nextCursor()) {
        view = new ContentUnavailableView(tr("No Matching Events Loaded Yet"),
                                          QStringLiteral("line.3.horizontal.decrease.circle"),
                                          tr("Only part of the timeline is loaded. Load more events to keep looking."));
        auto *loadMore = new QPushButton(tr("Load More"), view);
        loadMore->setObjectName(QStringLiteral("nothingVisibleLoadMore"));
        loadMore->setEnabled(!events.isLoadingMore());
        connect(loadMore, &QPushButton::clicked, this, [self] {
            if (self)
                detachWithAlert(self->m_store.events().loadMore(), self);
        });
        view->addAction(loadMore);
    } else if (!isBlankSearch(search)) {
        view = new ContentUnavailableView(tr("No Results for “%1”").arg(search), QStringLiteral("magnifyingglass"),
                                          tr("Check the spelling or try a new search."));
    } else {
        view = new ContentUnavailableView(tr("No Events in These Categories"),
                                          QStringLiteral("line.3.horizontal.decrease.circle"), std::nullopt);
        auto *showAll = new QPushButton(tr("Show All Categories"), view);
        showAll->setObjectName(QStringLiteral("showAllCategories"));
        connect(showAll, &QPushButton::clicked, this, [self] {
            if (self)
                self->m_store.setEnabledCategories(TimelineCategorySet{
                    TimelineCategory::Prompts, TimelineCategory::Tools, TimelineCategory::Api,
                    TimelineCategory::Errors, TimelineCategory::System});
        });
        view->addAction(showAll);
    }
    view->setObjectName(QStringLiteral("timelineNothingVisible"));
    static_cast<QGridLayout *>(m_tableHost->layout())->addWidget(view, 0, 0, Qt::AlignCenter);
    view->show();
    m_nothingVisible = view;
}

QString SessionTimelineView::loadedCountText(qint64 loaded, std::optional<qint64> total)
{
    // Grouped as the category chips' counts are ("3,400 of 20,000").
    const qint64 all = total.value_or(loaded);
    if (loaded < all)
        return tr("%L1 of %Ln events loaded", nullptr, countShown(all)).arg(loaded);
    return all == 1 ? tr("1 event") : tr("%Ln events", nullptr, countShown(all));
}

void SessionTimelineView::syncFooter()
{
    const SessionTimelineStore::Events &events = m_store.events();
    // The events the turns shown were derived from: while a worker groups a long answer, the
    // rows and the chips' counts are still those of the events before.
    const qint64 loaded = m_store.derived().key.count;
    m_statusBar->setSummary(loadedCountText(loaded, events.totalCount()));
    m_statusBar->setLoading(events.isLoadingMore() || events.isRefreshing());
    QPointer<SessionTimelineView> self(this);
    if (events.nextCursor())
        m_statusBar->setLoadMore([self]() -> QCoro::Task<> {
            if (self)
                co_await self->m_store.events().loadMore();
        });
    else
        m_statusBar->setLoadMore({});
    m_sentinel->setLoadingEnabled(events.nextCursor().has_value() && !events.isLoadingMore());
}

void SessionTimelineView::syncLoadMoreBanner()
{
    const std::optional<StoreError> error = m_store.events().loadMoreError();
    if (!error) {
        if (m_loadMoreBanner) {
            m_loadMoreBanner->hide();
            m_loadMoreBanner->deleteLater();
            m_loadMoreBanner = nullptr;
        }
        return;
    }
    if (m_loadMoreBanner) {
        m_loadMoreBanner->setMessage(error->message());
        return;
    }
    QPointer<SessionTimelineView> self(this);
    m_loadMoreBanner = new ErrorBanner(
        error->message(),
        [self]() -> QCoro::Task<> {
            if (self)
                co_await self->m_store.events().loadMore();
        },
        [self] {
            if (self)
                self->m_store.events().setLoadMoreError(std::nullopt);
        });
    m_loadMoreBanner->setObjectName(QStringLiteral("timelineLoadMoreBanner"));
    m_loadMoreBanner->setContentsMargins(8, 8, 8, 8);
    m_footer->insertWidget(0, m_loadMoreBanner);
    m_loadMoreBanner->show();
}

ErrorBanner *SessionTimelineView::loadMoreBanner() const
{
    return m_loadMoreBanner;
}

void SessionTimelineView::copySelection()
{
    const std::optional<QString> id = m_state.selection();
    if (!id)
        return;
    const std::optional<TimelineRow> row = TimelineRow::find(*id, m_store.derived().turns);
    if (!row)
        return;
    const QString text = row->copyText(m_context.locale);
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

bool SessionTimelineView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tree && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy)) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                copySelection();
            return event->type() == QEvent::KeyPress;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SessionTimelineView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_rebuildPending)
        rebuild();
    detachWithAlert(m_store.events().loadIfNeeded(), this);
    if (m_state.focusPromptId())
        startFocus();
    m_sentinel->evaluate();
}

void SessionTimelineView::startFocus()
{
    if (m_focusStop)
        m_focusStop->request_stop();
    m_focusStop.emplace();
    detachWithAlert(focusPrompt(m_focusStop->get_token()), this);
}

QCoro::Task<> SessionTimelineView::focusPrompt(std::stop_token stop)
{
    QPointer<SessionTimelineView> self(this);
    const std::optional<QString> promptId = m_state.focusPromptId();
    if (!promptId)
        co_return;
    co_await m_store.events().loadIfNeeded(stop);
    if (!self || stop.stop_requested())
        co_return;
    const std::optional<QString> turnId = co_await m_store.turnIdForPrompt(*promptId, focusPageLimit, stop);
    if (!self || stop.stop_requested())
        co_return;
    if (!turnId) {
        m_state.setFocusPromptId(std::nullopt);
        co_return;
    }
    // The five changes land together, with one rebuild after them.
    m_batching = true;
    m_state.setSearch(QString());
    TimelineCategorySet categories = m_store.enabledCategories();
    categories.insert(TimelineCategory::Prompts);
    m_store.setEnabledCategories(categories);
    QSet<QString> collapsed = m_state.collapsed();
    collapsed.remove(*turnId);
    m_state.setCollapsed(collapsed);
    m_state.setSelection(*turnId);
    m_state.setFocusPromptId(std::nullopt);
    m_batching = false;
    rebuild();
    // The rows may only have grown (a search still running kept them), which leaves the
    // expansion and selection as they were: the batch's are applied here.
    applyExpansion();
    applySelection();

    const std::function<QCoro::Task<>(std::chrono::milliseconds)> pause = m_context.pause;
    co_await pause(std::chrono::milliseconds(100));
    if (!self)
        co_return;
    if (const QModelIndex index = m_model->indexOfId(*turnId); index.isValid())
        m_tree->scrollTo(index, QAbstractItemView::PositionAtTop);
}

#include "moc_SessionTimelineView.cpp"
