#pragma once

#include "ProjectsContext.h"

#include "Stores/Projects/ProjectsStore.h"
#include "UI/ScreenFrame.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class ChoiceChips;
class InspectorSplitView;
class LoadStateView;
class ProjectsStatusBar;
class ProjectsTableModel;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class ScreenHeader;

// The projects screen's body: the account's projects with an agent filter, a text filter over
// the loaded rows, sorting once every page is loaded, an inspector, row menus and a status bar
// with "Load All". Built by the screen's store host for the "projects" store.
class ProjectsScreenContent : public QWidget
{
    Q_OBJECT

public:
    ProjectsScreenContent(ProjectsStore &store, ProjectsContext context, QWidget *parent = nullptr);

    // The loaded projects the text filter keeps, sorted by the header once all are loaded.
    std::vector<ProjectEdgeData> visibleProjects() const;
    std::optional<ProjectEdgeData> selectedProject() const;
    void openProject(const ProjectEdgeData &project);
    void showSessions(const ProjectEdgeData &project);
    // The menu of a row; nullptr for none. The caller owns it.
    QMenu *contextMenu(const ProjectEdgeData &project, QWidget *parent);
    QString subtitle() const;

    QTableView *tableView() const { return m_view; }
    QLineEdit *filterField() const { return m_filter; }
    ProjectsStatusBar *statusBar() const { return m_statusBar; }
    ProjectsTableModel *tableModel() const { return m_model; }
    LoadStateView *loadStateView() const { return m_loadState; }
    ScreenHeader *header() const { return m_frame.header(); }
    QWidget *inspectorContent() const;
    InspectorSplitView *splitView() const { return m_frame.splitView(); }

private:
    void syncRows();
    void syncInspector();
    void syncEmptyPreset();
    void headerClicked(int section);
    std::optional<QUrl> webURL(const ProjectEdgeData &project) const;

    ProjectsStore &m_store;
    ProjectsContext m_context;
    ScreenFrame m_frame;
    ChoiceChips *m_chips;
    QLineEdit *m_filter;
    QLabel *m_noResults;
    ProjectsTableModel *m_model;
    QTableView *m_view;
    LoadStateView *m_loadState;
    ProjectsStatusBar *m_statusBar;
    std::optional<QString> m_selection;
    int m_sortColumn = 5;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
};
