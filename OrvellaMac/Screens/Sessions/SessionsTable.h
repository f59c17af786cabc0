#pragma once

#include "App/Model/SceneStorage.h"
#include "App/Navigation/SessionTab.h"
#include "Stores/Sessions/SessionsStore.h"
#include "UI/EmptyStateView.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class InspectorSplitView;
class InspectorToggle;
class LoadMoreSentinel;
class LoadStateView;
class QMenu;
class QTableView;
class ResourceUsagePreference;
class SessionsTableModel;
class TableStatusBar;
class UrlOpener;
class UserDefaults;

// The one table of coding-agent sessions: the store's rows page by page, sorted by the service
// (a header click becomes the store's new sort), with banners, a status bar, an inspector for
// the selection, context menus and the keyboard. The sessions screen and a project's detail
// screen each own one over their store; the owner puts it beside an inspector column and starts
// the first load.
// "120 sessions · 50 loaded" while rows are missing, else "120 sessions" ("1 session").
QString sessionsSummaryText(qint64 loaded, std::optional<qint64> totalCount);
QString sessionCountText(qint64 count);

class SessionsTable : public QWidget
{
    Q_OBJECT

public:
    // What the table needs of the window around it.
    struct Context
    {
        UserDefaults *storage = nullptr;          // the owner's activation refresh
        // The window's "<prefix>.columns" and "<prefix>.inspector" (none: not kept).
        std::optional<SceneStorage> scene;
        QString storagePrefix;
        ResourceUsagePreference *resourceUsage = nullptr;
        UrlOpener *opener = nullptr;              // the browser opener, for web links
        QString siteHost;                         // "Open on <host>"
        std::function<std::optional<QUrl>(const SessionEdgeData &)> webURL;
        // Read when a double-click opens rows; the keyboard's state unless a test sets it.
        std::function<Qt::KeyboardModifiers()> modifiers;
    };
    using RowAction = std::function<void(const SessionEdgeData &)>;

    SessionsTable(SessionsStore &store, bool showsProjectColumn, EmptyStatePreset empty, Context context,
                  QWidget *parent = nullptr);
    ~SessionsTable() override;

    // The split the owner put the table in, beside its inspector column: the column shows the
    // selection, and the table's keys open and close it.
    void setInspectorSplit(InspectorSplitView *split);

    // Offered in a single session's context menu; none leaves the item out.
    void setShowProject(RowAction action) { m_showProject = std::move(action); }
    void setShowMachine(RowAction action) { m_showMachine = std::move(action); }
    void setEmptyPreset(EmptyStatePreset empty);

    // The loaded rows whose ids are selected, in table order.
    std::vector<SessionEdgeData> selectedSessions() const;

    // The acted-on rows: one opens in the main window, several (or Alt held) in windows.
    void performPrimaryAction(const std::vector<SessionEdgeData> &rows, Qt::KeyboardModifiers modifiers);
    // The menu for these rows; nullptr for none. The caller owns it.
    QMenu *contextMenu(const std::vector<SessionEdgeData> &rows, QWidget *parent);
    // The Copy command's text: the ids of the selected sessions, one per line.
    QString copyText() const;

    QTableView *tableView() const { return m_view; }
    SessionsTableModel *model() const { return m_model; }
    TableStatusBar *statusBar() const { return m_statusBar; }
    LoadStateView *loadStateView() const { return m_loadState; }
    InspectorSplitView *splitView() const { return m_split; }
    QWidget *inspectorColumn() const;
    QWidget *inspectorContent() const;
    InspectorToggle *inspectorToggle() const;

Q_SIGNALS:
    // A session to open on this tab of the main window.
    void openRequested(const QString &sessionId, SessionTab tab);
    // A session to open in a window of its own; once per session when several are opened.
    void openInWindowRequested(const QString &sessionId);

private:
    void syncRows();
    void syncFooter();
    void syncInspector();
    void showInspector(const std::vector<SessionEdgeData> &selected);
    void publishFocusedValues();
    void headerClicked(int section);
    void applySortIndicator(const SessionsQuery &query);
    std::vector<SessionEdgeData> rowsForIds(const QStringList &ids) const;
    QStringList selectedIds() const;
    void openInWindows(const std::vector<SessionEdgeData> &rows);
    void openInMain(const SessionEdgeData &row, SessionTab tab);
    std::optional<QUrl> webURL(const SessionEdgeData &row) const;

    SessionsStore &m_store;
    Context m_context;
    RowAction m_showProject;
    RowAction m_showMachine;
    SessionsTableModel *m_model;
    QTableView *m_view;
    LoadStateView *m_loadState;
    TableStatusBar *m_statusBar;
    InspectorSplitView *m_split = nullptr;
    LoadMoreSentinel *m_sentinel;
    // The header's sort, which only the user changes; the store's query follows it.
    std::optional<SessionsQuery::SortField> m_sortField;
    bool m_sortAscending = false;
};
