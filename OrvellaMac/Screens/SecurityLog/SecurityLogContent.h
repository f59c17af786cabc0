#pragma once

#include "App/Model/SceneStorage.h"

#include "UI/ScreenFrame.h"
#include "UI/ScopedConnections.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class InspectorSplitView;
class LoadMoreSentinel;
class LoadStateView;
class MacEnvironment;
class QTableView;
class SecurityLogInspector;
class SecurityLogStore;
class SecurityLogTableModel;
class SegmentedPicker;
class TableStatusBar;
class PagedFailureBanner;
struct AuditLogEntry;

// The security log screen proper: the category picker, the table of events with its status
// bar and paging, copying of rows, refresh, and the inspector of the selected event. The
// inspector's visibility and the column layout are kept per window.
class SecurityLogContent : public QWidget
{
    Q_OBJECT

public:
    // `scene` is the window's storage: "securityLog.columns" and "securityLog.inspector".
    SecurityLogContent(SecurityLogStore &store, MacEnvironment &environment, SceneStorage scene,
                       QWidget *parent = nullptr);

    QTableView *table() const { return m_table; }
    SecurityLogTableModel *model() const { return m_model; }
    ScreenHeader *header() const { return m_frame.header(); }
    InspectorSplitView *splitView() const { return m_split; }
    SegmentedPicker *categoryPicker() const { return m_categories; }
    TableStatusBar *statusBar() const { return m_statusBar; }
    LoadStateView *loadState() const { return m_loadState; }
    SecurityLogInspector *inspector() const { return m_inspector; }
    bool showsInspector() const;
    void setShowsInspector(bool shows);

    // The rows' copy lines, joined by line feeds, put on the clipboard as plain text.
    void copyEntries(const std::vector<AuditLogEntry> &entries);
    void copySelection();
    // Selects these rows and shows the inspector (double-click or Return).
    void performPrimaryAction(const QSet<qint64> &ids);

    // "57 events", "1 event".
    static QString eventCountText(qint64 count);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolbar();
    void bindResource();
    void load();
    void syncRows();
    void syncStatusBar();
    void syncSelectionToView();
    void syncSelectionFromView();
    void syncInspector();
    void showContextMenu(const QPoint &position);

    SecurityLogStore &m_store;
    MacEnvironment &m_environment;
    SceneStorage m_scene;
    ScreenFrame m_frame;
    SegmentedPicker *m_categories = nullptr;
    LoadStateView *m_loadState;
    QTableView *m_table;
    SecurityLogTableModel *m_model;
    PagedFailureBanner *m_loadMoreBanner;
    TableStatusBar *m_statusBar;
    InspectorSplitView *m_split;
    SecurityLogInspector *m_inspector;
    LoadMoreSentinel *m_sentinel = nullptr;
    ScopedConnections m_resourceConnections;
    bool m_syncingSelection = false;
};
