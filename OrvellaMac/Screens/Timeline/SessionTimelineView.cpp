#include "SessionTimelineView.h"

#include "TimelineCategoryChips.h"
#include "TimelineHeader.h"
#include "TimelineNothingVisibleView.h"
#include "TimelineSkeleton.h"
#include "TimelineTableRegion.h"
#include "TimelineTree.h"

#include "Core/AppSettings.h"
#include "Core/UserDefaults.h"
#include "Stores/Timeline/SessionTimelineStore.h"
#include "Stores/Timeline/SessionTimelineViewState.h"
#include "Stores/Timeline/TimelineRow.h"
#include "Stores/Timeline/TimelineTreeModel.h"
#include "UI/DetachedTask.h"
#include "UI/LoadStateView.h"
#include "UI/TableSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <qcorotimer.h>

#include <algorithm>

namespace {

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
    m_header = new TimelineHeader(m_store, m_state, m_context.defaults, this);
    layout->addWidget(m_header);
    m_table = new TimelineTableRegion(m_store, m_model, m_context);
    m_tree = m_table->tree();
    m_loadState = new LoadStateView(EmptyStatePreset::custom(tr("No Events"), QStringLiteral("list.bullet.rectangle"),
                                                             tr("This session has no timeline events.")),
                                    m_table, new TimelineSkeleton);
    m_loadState->followState(&m_store.events());
    QPointer<SessionTimelineView> self(this);
    m_loadState->setRetry([self]() -> QCoro::Task<> {
        if (self)
            co_await self->m_store.events().refresh();
    });
    layout->addWidget(m_loadState, 1);
    connectTree();
    connectStore();
    syncTimeSettings();
    rebuild();
}

void SessionTimelineView::connectStore()
{
    SessionTimelineStore::Events &events = m_store.events();
    connect(&events, &LoadableResourceBase::stateChanged, this, &SessionTimelineView::requestRebuild);
    // The table region keeps its footer in step with these first.
    connect(&events, &PagedResourceBase::nextCursorChanged, this, &SessionTimelineView::syncNothingVisible);
    connect(&events, &PagedResourceBase::isLoadingMoreChanged, this, &SessionTimelineView::syncNothingVisible);
    connect(&m_store, &SessionTimelineStore::enabledCategoriesChanged, this, &SessionTimelineView::requestRebuild);
    connect(&m_store, &SessionTimelineStore::derivedChanged, this, &SessionTimelineView::requestRebuild);
    connect(&m_store, &SessionTimelineStore::sessionStartChanged, this, &SessionTimelineView::syncTimeSettings);
    // The header shows a new search in its field first.
    connect(&m_state, &SessionTimelineViewState::searchChanged, this, &SessionTimelineView::requestRebuild);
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
}

// What the user does in the tree goes to the view state, never what a rebuild does to it.
void SessionTimelineView::connectTree()
{
    m_tree->installEventFilter(this);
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
}

SessionTimelineView::~SessionTimelineView()
{
    if (m_focusStop)
        m_focusStop->request_stop();
}

int SessionTimelineView::columnsWidth() const
{
    return m_table->columnsWidth();
}

QTreeView *SessionTimelineView::tree() const
{
    return m_tree;
}

QLineEdit *SessionTimelineView::searchField() const
{
    return m_header->searchField();
}

TimelineCategoryChips *SessionTimelineView::chips() const
{
    return m_header->chips();
}

QToolButton *SessionTimelineView::viewOptionsButton() const
{
    return m_header->viewOptionsButton();
}

TableStatusBar *SessionTimelineView::statusBar() const
{
    return m_table->statusBar();
}

ErrorBanner *SessionTimelineView::loadMoreBanner() const
{
    return m_table->loadMoreBanner();
}

QWidget *SessionTimelineView::nothingVisibleView() const
{
    return m_table->notice();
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
    for (QWidget *widget = m_header->chips(); widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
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
    m_tree->expandTogether(expand);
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
    m_tree->expandTogether(expand);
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
        m_table->sentinel()->evaluate();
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
    m_table->sentinel()->setTriggerIndex(lastRowIndex(), rearm || changed);
    syncFooter();
}

void SessionTimelineView::syncChips()
{
    m_header->chips()->setCounts(m_store.derived().counts);
    m_header->chips()->setEnabledCategories(m_store.enabledCategories());
}

void SessionTimelineView::syncNothingVisible()
{
    // What shows stays until the worker's turns land: the rows say nothing of the events yet.
    if (m_store.isDeriving())
        return;
    m_table->setNotice(nullptr);
    // The rows are not rebuilt while the view is hidden, so their count says nothing yet; the
    // rebuild on show comes back here. (Made for every page loaded behind another tab, the views
    // would pile up until the event loop deleted them.)
    if (m_rebuildPending)
        return;
    const SessionTimelineStore::Events &events = m_store.events();
    if (!events.state().hasValue() || m_model->rowCount() > 0)
        return;
    const QString search = m_state.search();
    auto *notice = new TimelineNothingVisibleView(
        TimelineNothingVisibleView::reasonFor(events.nextCursor().has_value(), search), search, events.isLoadingMore());
    connect(notice, &TimelineNothingVisibleView::loadMoreRequested, this,
            [this] { detachWithAlert(m_store.events().loadMore(), this); });
    connect(notice, &TimelineNothingVisibleView::showAllCategoriesRequested, this, [this] {
        m_store.setEnabledCategories(TimelineCategorySet{TimelineCategory::Prompts, TimelineCategory::Tools,
                                                         TimelineCategory::Api, TimelineCategory::Errors,
                                                         TimelineCategory::System});
    });
    m_table->setNotice(notice);
}

void SessionTimelineView::syncFooter()
{
    m_table->syncFooter();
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
    m_table->sentinel()->evaluate();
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
