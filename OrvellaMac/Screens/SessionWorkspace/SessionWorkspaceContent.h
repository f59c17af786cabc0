#pragma once

#include "SessionWorkspaceContext.h"

#include "App/Navigation/SessionTab.h"
#include "Stores/Sessions/SessionDetailData.h"
#include "Stores/Timeline/SessionTimelineViewState.h"
#include "Stores/Timeline/TimelineRow.h"
#include "UI/ScreenFrame.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class InspectorSplitView;
class InspectorToggle;
class LoadStateView;
class QButtonGroup;
class QStackedWidget;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class SessionDetailStore;
class SessionTimelineStore;
class SessionTimelineView;
class TimelineEventInspector;

// One coding-agent session with its two tabs: Summary (the summary page) and Timeline (the
// event table), the header strip above them and an inspector column beside them whose
// visibility each tab keeps for itself. It shows the detail's load state (a skeleton, "Session
// Not Found", the error with "Retry", or the session), refuses the timeline of an archived
// session, refreshes on demand and publishes the commands the menus run on it. The timeline's
// selection, collapsed turns, search and focused prompt live here, so they survive a switch of
// tab. Built on the kit's frame, whose header is the toolbar alone with the tab picker in its
// middle (the window carries the session's title), beside the frame's inspector column; Refresh
// and the first load are the frame's. Made anew for each pair of store objects.
class SessionWorkspaceContent : public QWidget
{
    Q_OBJECT

public:
    SessionWorkspaceContent(std::shared_ptr<SessionDetailStore> detailStore,
                            std::shared_ptr<SessionTimelineStore> timelineStore, SessionTab tab,
                            std::optional<QString> focusPromptId, SessionWorkspaceContext context,
                            QWidget *parent = nullptr);
    ~SessionWorkspaceContent() override;

    const QString &sessionId() const;
    SessionDetailStore &detailStore() const { return *m_detailStore; }
    SessionTimelineStore &timelineStore() const { return *m_timelineStore; }
    SessionTimelineViewState &timelineState() { return m_timelineState; }
    const SessionWorkspaceContext &context() const { return m_context; }

    // The loaded session, or null.
    const SessionDetailData *session() const;
    bool isArchived() const;

    SessionTab tab() const { return m_tab; }
    // Tab rule: the timeline of an archived session is refused; the summary always taken.
    void selectTab(SessionTab tab);
    // Brings a prompt into view on the Timeline tab.
    void showInTimeline(const QString &promptId);
    void expandAll();
    void collapseAll();
    void loadMore();
    // The detail again, and the events when they were loaded or the timeline is shown.
    QCoro::Task<> refresh();

    bool isInspectorPresented() const;
    void setInspectorPresented(bool presented);

    QString navigationTitle() const;
    QString navigationSubtitle() const;
    // The session on the service's web site, for the signed-in user's login.
    std::optional<QUrl> webURL() const;

    // For tests and screenshots.
    LoadStateView *loadState() const { return m_loadState; }
    QToolBar *toolbar() const;
    QToolButton *tabButton(SessionTab tab) const;
    QToolButton *openInNewWindowButton() const { return m_openWindow; }
    SessionTimelineView *timelineView() const { return m_timelineView; }
    TimelineEventInspector *timelineInspector() const { return m_timelineInspector; }
    QWidget *inspectorColumn() const;
    QWidget *summaryPage() const { return m_summaryPage; }
    QWidget *archivedNotice() const { return m_archivedNotice; }

Q_SIGNALS:
    void titleChanged();
    void tabChanged();
    // The detail's state or value changed (the share menu follows it).
    void detailChanged();
    // "Open in New Window": the session's own window, opened or brought forward.
    void openWindowRequested(const QString &sessionId);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildToolbar();
    QWidget *buildLoadedPage();
    void syncDetail();
    void syncTab();
    void syncInspector();
    void syncContentMinimumWidth();
    void syncTimelineInspector();
    void rebuildSessionViews(const SessionDetailData &session);
    void ensureTimelineView();
    void publishCommands();

    std::shared_ptr<SessionDetailStore> m_detailStore;
    std::shared_ptr<SessionTimelineStore> m_timelineStore;
    SessionWorkspaceContext m_context;
    SessionTimelineViewState m_timelineState;
    SessionTab m_tab;
    bool m_summaryInspectorPresented = false;
    bool m_timelineInspectorPresented = true;
    bool m_archived = false;
    bool m_firstShowDone = false;
    std::optional<SessionDetailData> m_shownSession;

    ScreenFrame m_frame;
    QButtonGroup *m_tabGroup = nullptr;
    QWidget *m_picker = nullptr;
    QToolButton *m_openWindow = nullptr;
    LoadStateView *m_loadState = nullptr;
    InspectorSplitView *m_split = nullptr;
    QVBoxLayout *m_headerSlot = nullptr;
    QPointer<QWidget> m_header;
    QStackedWidget *m_tabs = nullptr;
    QVBoxLayout *m_summarySlot = nullptr;
    QPointer<QWidget> m_summaryPage;
    QStackedWidget *m_timelinePage = nullptr;
    SessionTimelineView *m_timelineView = nullptr;
    QWidget *m_archivedNotice = nullptr;
    QStackedWidget *m_inspectors = nullptr;
    QVBoxLayout *m_summaryInspectorSlot = nullptr;
    QPointer<QWidget> m_summaryInspector;
    TimelineEventInspector *m_timelineInspector = nullptr;
};
