#pragma once

#include "CommandsEnvironment.h"

#include "App/Model/SceneStorage.h"
#include "Stores/Commands/CommandDetail.h"
#include "Stores/Commands/CommandsQuery.h"
#include "UI/ScreenFrame.h"
#include "UI/TokenizedSearchState.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class ClipboardText;
class CommandDetailStore;
class CommandInspector;
class CommandsSelectionCopy;
class CommandsStore;
class CommandsTable;
class ErrorBanner;
class FilterMenu;
class InspectorSplitView;
class LoadStateView;
class QLabel;
class QMenu;
class QStackedWidget;
class QVBoxLayout;
class ScreenHeader;
class TableStatusBar;
class TokenizedSearchField;
class TopCommandsStrip;
struct CommandsFilterSeed;

// The command history of the main window: the top-commands strip over the commands table with
// its banners and status line, the inspector of the selected command, and a header whose
// toolbar holds the search field, the Hosts, Shells and Exit Status menus, Refresh and the
// inspector toggle. It owns the view state (search, selection, layout choices) over the store
// the screen hands it; the window's storage keeps its columns and inspector.
class CommandsView : public QWidget
{
    Q_OBJECT

public:
    // Typed text waits this long before it is applied.
    static constexpr int kSearchDebounceMs = 350;

    // Without `scene` the columns and the inspector's visibility are not kept.
    CommandsView(const CommandsEnvironment &environment, std::shared_ptr<CommandsStore> store,
                 std::optional<SceneStorage> scene, QWidget *parent = nullptr);
    ~CommandsView() override;

    CommandsStore &store() const { return *m_store; }
    const TokenizedSearchState &search() const { return m_search; }
    QList<qint64> selection() const;
    bool showsInspector() const;

    // The pause before typed text is applied; tests fire it by hand.
    QTimer &searchDebounce() { return m_debounce; }
    TokenizedSearchField *searchField() const { return m_searchField; }
    CommandsTable *table() const { return m_table; }
    ScreenHeader *header() const { return m_frame.header(); }
    QLabel *subtitleLabel() const;
    FilterMenu *filterMenu(SearchToken::Kind kind) const;
    QWidget *inspectorColumn() const;
    InspectorSplitView *splitView() const { return m_frame.splitView(); }
    QStackedWidget *listArea() const { return m_listArea; }
    TableStatusBar *statusBar() const { return m_statusBar; }
    // The row telling of a long copy under way, with its Cancel button.
    QWidget *copyProgress() const { return m_copyRow; }

    // Adds a token from the strip or the context menu (normalised; the same token moves last).
    void addToken(const SearchToken &token);
    // "Reset Filters": no text, no tokens.
    void resetSearch();
    // Sets the level of these commands one after the other, stopping at the first failure.
    // Returns at once; the run goes on after the view is gone.
    void setVisibility(ShareLevel level, const QList<qint64> &ids);
    // The context menu's items for the commands at this row: the selection when the row is in
    // it, else the row alone; none for -1.
    void populateContextMenu(QMenu &menu, int row);
    // Copies the selected commands' lines; a long selection over several passes of the event
    // loop, with its progress shown, until it is done, cancelled or the rows change.
    void copySelection();
    void cancelCopy();
    void setShowsInspector(bool shows);
    // The selection writes the query's filter menus back as tokens.
    void writeMenuSelection(SearchToken::Kind kind, const QSet<QString> &values);

Q_SIGNALS:
    // A changed query was handed to the store.
    void queryApplied();
    // The empty history's "Set Up This Computer…".
    void setUpThisMacRequested();
    // The empty history's "Open Docs".
    void openDocsRequested();

private:
    void buildToolItems();
    QWidget *buildListArea();
    QCoro::Task<> firstShow();
    void bindList();
    enum RowsSync { RowsChanged, RowsUnchanged };
    void syncList(RowsSync rowsSync = RowsChanged);
    void syncStatusBar();
    void syncSubtitle();
    void syncTopCommands();
    void syncHosts();
    void syncMenus();
    void syncInspector();
    void showInspectorPlaceholder(qsizetype selected);
    void syncCopyLink();
    QWidget *buildCopyRow(QWidget *parent);
    void syncCopyProgress();
    void searchEdited(const TokenizedSearchState &state);
    void setSearch(const TokenizedSearchState &state);
    void scheduleQuery();
    void applyQuery(const CommandsQuery &query);
    void takePendingFilter();
    void openDetail(qint64 id);
    void showVisibilityError(const QString &message);

    CommandsEnvironment m_environment;
    std::shared_ptr<CommandsStore> m_store;
    TokenizedSearchState m_search;
    std::optional<CommandsQuery> m_pendingQuery;
    QTimer m_debounce;
    std::optional<SceneStorage> m_scene;
    bool m_shown = false;

    ScreenFrame m_frame;
    TokenizedSearchField *m_searchField = nullptr;
    QWidget *m_menuBox = nullptr;
    FilterMenu *m_hostsMenu = nullptr;
    // What the hosts menu offers, so that the same hosts again keep it.
    QStringList m_hostOptions;
    QStringList m_hostLabels;
    FilterMenu *m_shellsMenu = nullptr;
    FilterMenu *m_statusMenu = nullptr;
    TopCommandsStrip *m_strip = nullptr;
    QVBoxLayout *m_mainColumn = nullptr;
    QStackedWidget *m_listArea = nullptr;
    CommandsTable *m_table = nullptr;
    ErrorBanner *m_refreshBanner = nullptr;
    ErrorBanner *m_loadMoreBanner = nullptr;
    TableStatusBar *m_statusBar = nullptr;
    QWidget *m_copyRow = nullptr;
    QLabel *m_copyText = nullptr;
    QPointer<CommandsSelectionCopy> m_copy;
    ClipboardText *m_clipboard = nullptr;
    QWidget *m_tablePage = nullptr;
    QWidget *m_filteredPage = nullptr;
    LoadStateView *m_loadState = nullptr;
    // What the inspector column shows: the command's inspector or the placeholder.
    QVBoxLayout *m_inspectorLayout = nullptr;
    std::optional<qint64> m_inspectedId;
    // Made for the first single selection, then handed each selected command.
    CommandInspector *m_inspector = nullptr;
    QPointer<QWidget> m_inspectorPlaceholder;
    QString m_placeholderTitle;
    std::shared_ptr<CommandDetailStore> m_inspectedStore;
    QPointer<QObject> m_listContext;
};
