#pragma once

#include "App/Model/SceneStorage.h"
#include "Stores/Timeline/SessionTimelineStore.h"
#include "Stores/Timeline/TimelineCategory.h"
#include "Stores/Timeline/TimelineSearchWorker.h"

#include <QCoroTask>
#include <QLocale>
#include <QModelIndex>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>

class ErrorBanner;
class LoadStateView;
class QLineEdit;
class QTimer;
class QToolButton;
class QTreeView;
class ResourceUsagePreference;
class SessionTimelineStore;
class SessionTimelineViewState;
class TableStatusBar;
class TimelineCategoryChips;
class TimelineHeader;
class TimelineTableRegion;
class TimelineTree;
class TimelineTreeModel;
class UserDefaults;

// The Timeline tab of a session: the category chips and View Options over the session's events,
// grouped into turns in a table whose turn rows disclose their entries, with a search over the
// loaded events, paging when the last row comes into view, Copy of the selected row and focus
// on a prompt. What the user chose lives in the view state its creator owns; the categories,
// events and derived turns live in the store. Rows are rebuilt when one of those inputs changes,
// and expansion, selection and the top row survive a rebuild: rows shown again keep them, set
// rows get them back by id. A long session's categories are filtered on the search's worker.
// The header and the table region with its footer and notices are parts of their own; the view
// keeps the rows in step with the store and the view state.
class SessionTimelineView : public QWidget
{
    Q_OBJECT

public:
    struct Context
    {
        UserDefaults *defaults = nullptr; // "timeline.showsOffsets", app-wide
        // The window's storage, where the columns are kept (`columnsKey`); none: not kept.
        std::optional<SceneStorage> scene;
        ResourceUsagePreference *resourceUsage = nullptr;
        // The pause before a focused turn is scrolled to; a test injects its own clock.
        std::function<QCoro::Task<>(std::chrono::milliseconds)> pause;
        // Where a search runs, and the category filter of a session with many turns; a thread
        // pool when none is given.
        WorkerRunner searchRunner;
        // From this many turns a change of the categories is filtered there too, while the rows
        // shown stay; a shorter session's rows change at once.
        std::size_t filterOnWorkerFrom = 2048;
        QLocale locale;
    };

    static constexpr int focusPageLimit = 20;
    static constexpr auto columnsKey = "timeline.columns";

    SessionTimelineView(SessionTimelineStore &store, SessionTimelineViewState &state, Context context,
                        QWidget *parent = nullptr);
    ~SessionTimelineView() override;

    // What the View menu's category toggles act on.
    bool isCategoryOn(TimelineCategory category) const;
    void toggleCategory(TimelineCategory category);

    // The width the table needs for its shown columns at their own widths, with the summary (which
    // takes whatever is left) at its least.
    int columnsWidth() const;

    // Copies the selected row's copy text (looked up over all turns); nothing when it is empty.
    void copySelection();

    QTreeView *tree() const;
    TimelineTreeModel *model() const { return m_model; }
    QLineEdit *searchField() const;
    TimelineCategoryChips *chips() const;
    QToolButton *viewOptionsButton() const;
    LoadStateView *loadState() const { return m_loadState; }
    TableStatusBar *statusBar() const;
    ErrorBanner *loadMoreBanner() const;
    QWidget *nothingVisibleView() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectTree();
    void connectStore();
    void requestRebuild();
    void rebuild();
    void rebuildRows();
    void syncLoadState();
    void settleLayout();
    bool showChangedTurns(const SessionTimelineStore::Derived &derived, TimelineCategorySet categories);
    void showTurns(std::vector<TimelineFilter::VisibleTurn> turns);
    void showTurnsFrom(std::size_t firstRow, std::vector<TimelineFilter::VisibleTurn> tail);
    void rearrangeRows(std::vector<TimelineFilter::VisibleTurn> turns);
    void showReplacedRows(const QString &topId);
    void syncAfterRows();
    void applyExpansion();
    void expandTurnsFrom(int firstTurn);
    void expandTurns(std::size_t from, std::size_t to);
    void expandNextBatch();
    void finishExpansion();
    // Selects the row of the state's selection; `reveal` scrolls it into view.
    void applySelection(bool reveal = true);
    void selectRow(const QModelIndex &index, bool reveal);
    void syncTimeSettings();
    void syncTrigger(bool rearm);
    void syncNothingVisible();
    void syncFooter();
    void syncChips();
    std::optional<QString> lastRowId() const;
    QModelIndex lastRowIndex() const;
    QString topRowId() const;
    void startFocus();
    QCoro::Task<> focusPrompt(std::stop_token stop);
    bool showsOffsets() const;

    SessionTimelineStore &m_store;
    SessionTimelineViewState &m_state;
    Context m_context;
    TimelineTreeModel *m_model;
    TimelineHeader *m_header = nullptr;
    TimelineTableRegion *m_table = nullptr;
    TimelineTree *m_tree = nullptr;
    LoadStateView *m_loadState = nullptr;
    std::optional<QString> m_lastRowId;
    std::optional<std::stop_source> m_focusStop;
    // What the rows shown were filtered from, while no search narrowed them: a page then
    // filters only the turns it changed.
    struct Filtered
    {
        quint64 generation = 0;
        TimelineCategorySet categories;
    };
    std::optional<Filtered> m_filtered;
    // What the worker filters now, without a search: the rows shown were filtered from it once
    // its answer lands.
    std::optional<Filtered> m_filtering;
    // Set rows of a long session are expanded a batch a pass: the turns from this row on wait
    // for theirs.
    std::optional<std::size_t> m_expandFrom;
    QTimer *m_expandTimer = nullptr;
    // Turns shown once and dropped by a rearrangement since the rows were set.
    std::size_t m_droppedTurns = 0;
    // A search runs there, over the turns as they were when it started.
    TimelineSearchWorker *m_searchWorker = nullptr;
    bool m_rebuilding = false;
    bool m_batching = false;
    bool m_rebuildPending = false;
};
