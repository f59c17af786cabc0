#pragma once

#include "App/Navigation/SessionTab.h"
#include "Stores/Timeline/TimelineCategory.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

class QWidget;

// What the session menu's tab, expand, collapse and load-more items run on the workspace in
// front. An empty closure means the command does not apply now.
struct SessionWorkspaceCommands
{
    SessionTab tab = SessionTab::summary;
    std::function<void(SessionTab)> selectTab;
    std::function<void()> expandAll;
    std::function<void()> collapseAll;
    std::function<void()> loadMore;
    // The session's title (with its subtitle once loaded), for the title of the window in front.
    QString title;
};

// What the session menu's share and link items use while a session is loaded.
struct SessionMenuCommands
{
    std::optional<QUrl> webURL;
    bool isTimelineAvailable = true;
    std::function<void()> shareImage;
};

// What the View menu's category toggles act on while a timeline is shown.
struct TimelineFilterCommands
{
    std::function<bool(TimelineCategory)> isOn;
    std::function<void(TimelineCategory)> toggle;
};

// The session commands of one window: the workspace in front publishes them, the window hands
// them to its menus. One instance per top-level window, created on first use as its child; a
// value is withdrawn by its publisher, or when the publisher is destroyed.
class SessionCommandValues : public QObject
{
    Q_OBJECT

public:
    static SessionCommandValues *of(QWidget *widget);

    const std::optional<SessionWorkspaceCommands> &workspace() const { return m_workspace; }
    const std::optional<SessionMenuCommands> &menu() const { return m_menu; }
    const std::optional<TimelineFilterCommands> &timelineFilters() const { return m_filters; }

    // Replaces all three values with the owner's; none withdraws that one.
    void publish(QObject *owner, std::optional<SessionWorkspaceCommands> workspace,
                 std::optional<SessionMenuCommands> menu, std::optional<TimelineFilterCommands> filters);
    void withdraw(QObject *owner);

Q_SIGNALS:
    void changed();

private:
    explicit SessionCommandValues(QWidget *window);

    QPointer<QObject> m_owner;
    QMetaObject::Connection m_ownerWatch;
    std::optional<SessionWorkspaceCommands> m_workspace;
    std::optional<SessionMenuCommands> m_menu;
    std::optional<TimelineFilterCommands> m_filters;
};
