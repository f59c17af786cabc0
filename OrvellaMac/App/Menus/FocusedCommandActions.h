#pragma once

#include "App/Navigation/SessionRef.h"
#include "App/Navigation/SessionTab.h"

#include "UI/FocusedValues.h" // the refresh, copy-link, period and export records that the view kit publishes

#include <QCoroTask>
#include <QObject>
#include <QUrl>

#include <array>
#include <functional>
#include <optional>

// The records through which the screen in front offers commands to the menus. A closure left
// empty means the command does not apply now.

struct TimelineFilterActions
{
    enum class Filter { prompts, tools, api, errors, system };
    static constexpr std::array<Filter, 5> allFilters{Filter::prompts, Filter::tools, Filter::api, Filter::errors,
                                                      Filter::system};
    static QString rawValue(Filter filter);
    static std::optional<Filter> fromRawValue(const QString &raw);

    std::function<bool(Filter)> isOn;
    std::function<void(Filter)> toggle;
};

struct SessionWorkspaceActions
{
    SessionTab tab = SessionTab::summary;
    std::function<void(SessionTab)> selectTab;
    std::function<void()> expandAll;
    std::function<void()> collapseAll;
    std::function<void()> loadMore;
};

struct SessionMenuActions
{
    std::optional<QUrl> webURL;
    bool isTimelineAvailable = true;
    std::function<void()> shareImage;
};

// The values the screens of one window publish for the menus: one instance per window, the
// menus read the key window's. Every setter announces `changed` so the menus re-evaluate.
// The refresh, copy-link and period values arrive from the view kit's FocusedValues of the
// same window (see MainWindow), which is where screens publish them.
class MenuFocusedValues : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    std::optional<SessionRef> selectedSession;
    std::optional<ExportCommandAction> exportAction;
    std::optional<CopyLinkCommandAction> copyLinkAction;
    std::optional<NotificationCommandActions> notificationActions;
    std::optional<RefreshCommandAction> refreshAction;
    std::optional<TimelineFilterActions> timelineFilters;
    std::optional<PeriodNavigationActions> periodNavigation;
    std::optional<InspectorCommandAction> inspectorAction;
    std::optional<SessionWorkspaceActions> sessionWorkspace;
    std::optional<SessionMenuActions> sessionMenuActions;

    // Publishers change the members, then announce.
    void announce() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();
};

// Whether each menu item that acts on the screen in front is enabled, shown or on, for the
// values of the key window (null: no key window).
struct FocusedMenuState
{
    bool openInNewWindow = false;
    bool exportItem = false;
    bool copyLink = false;
    bool showsNotificationItems = false;
    bool markAsRead = false;
    bool markAllAsRead = false;
    bool refresh = false;
    bool timelineFilters = false;
    std::array<bool, 5> timelineFilterOn{};
    bool previousPeriod = false;
    bool nextPeriod = false;
    bool inspector = false;
    bool inspectorShown = false;

    static FocusedMenuState of(const MenuFocusedValues *values);
};
