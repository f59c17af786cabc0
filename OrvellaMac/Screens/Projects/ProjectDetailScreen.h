#pragma once

#include "ProjectsContext.h"

#include "Screens/Sessions/SessionsTable.h"
#include "UI/ScreenFrame.h"

#include <QWidget>

#include <memory>

class LoadStateView;
class ProjectDetailStore;
class QLabel;
class QPushButton;
class ScreenHeader;
class ShareMenu;
struct ProjectDetailData;

// The header card above a project's sessions: name, path, host, figures, "Show in Sessions",
// which it asks its screen for, and, for a folder on this machine, the reveal action.
class ProjectHeaderCard : public QWidget
{
    Q_OBJECT

public:
    ProjectHeaderCard(const ProjectDetailData &project, const ProjectsContext &context, QWidget *parent = nullptr);

    QPushButton *revealButton() const { return m_reveal; }

Q_SIGNALS:
    void showInSessionsRequested();

private:
    QPushButton *m_reveal = nullptr;
};

// One project's screen: its header card above its own sessions table, for the route of one
// project. Shares the project's store with the projects screen's inspector. Passes on the
// table's requests to open a session, which its host serves.
class ProjectDetailContent : public QWidget
{
    Q_OBJECT

public:
    // The window keeps the sessions table's columns and inspector under "projectSessions.columns"
    // and "projectSessions.inspector".
    static constexpr auto sessionsStoragePrefix = "projectSessions";

    ProjectDetailContent(std::shared_ptr<ProjectDetailStore> store, ProjectsContext context,
                         SessionsTable::Context tableContext, QWidget *parent = nullptr);

    // The folder of the loaded project; before it loads, the one the identifier names.
    QString title() const;
    QString subtitle() const;
    SessionsTable *sessionsTable() const { return m_table; }
    LoadStateView *loadStateView() const { return m_loadState; }
    ProjectHeaderCard *headerCard() const { return m_header; }
    ScreenHeader *screenHeader() const { return m_frame.header(); }
    // None without a browser opener.
    ShareMenu *shareMenu() const { return m_share; }

    void showInSessions();
    void showMachine(const SessionEdgeData &session);

Q_SIGNALS:
    void titleChanged();
    void openSessionRequested(const QString &sessionId, SessionTab tab);
    void openSessionInWindowRequested(const QString &sessionId);

private:
    void buildContent();
    void buildToolbar();

    std::shared_ptr<ProjectDetailStore> m_store;
    ProjectsContext m_context;
    SessionsTable::Context m_tableContext;
    ScreenFrame m_frame;
    ShareMenu *m_share = nullptr;
    LoadStateView *m_loadState;
    QWidget *m_contentHost;
    SessionsTable *m_table = nullptr;
    ProjectHeaderCard *m_header = nullptr;
};

// The title an identifier gives before its project loads: the last component of its path,
// "Unknown" for an empty path, "Project" when it does not decode.
QString provisionalProjectTitle(const QString &projectId);
