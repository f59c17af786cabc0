/*
 * Mirrors the session workspace's published commands into a window's menu values, turning the
 * timeline's category-based filter closures into filter-based ones. The copy runs once immediately
 * and again on each change signal. The connection uses values as its context, so it ends when the
 * menu values are destroyed.
 */
#include "SessionCommandMenus.h"

#include "FocusedCommandActions.h"

#include "Screens/SessionWorkspace/SessionCommandValues.h"
#include "Stores/Timeline/TimelineCategory.h"

void followSessionCommands(QWidget *window, MenuFocusedValues *values)
{
    SessionCommandValues *commands = SessionCommandValues::of(window);
    auto copy = [commands, values] {
        if (const auto &workspace = commands->workspace()) {
            values->sessionWorkspace = SessionWorkspaceActions{workspace->tab, workspace->selectTab,
                                                               workspace->expandAll, workspace->collapseAll,
                                                               workspace->loadMore};
        } else {
            // Absence is copied as absence, so actions from a closed workspace do not linger.
            values->sessionWorkspace.reset();
        }
        if (const auto &menu = commands->menu())
            values->sessionMenuActions = SessionMenuActions{menu->webURL, menu->isTimelineAvailable, menu->shareImage};
        else
            values->sessionMenuActions.reset();
        if (const auto &filters = commands->timelineFilters()) {
            // The menu's filters and the timeline's categories share one order.
            auto category = [](TimelineFilterActions::Filter filter) {
                // Relies on Filter's enum order indexing allTimelineCategories: Filter::api, value
                // 2, maps to the third category.
                return allTimelineCategories[size_t(filter)];
            };
            values->timelineFilters = TimelineFilterActions{
                [isOn = filters->isOn, category](TimelineFilterActions::Filter f) { return isOn(category(f)); },
                [toggle = filters->toggle, category](TimelineFilterActions::Filter f) { toggle(category(f)); }};
        } else {
            values->timelineFilters.reset();
        }
        values->announce();
    };
    QObject::connect(commands, &SessionCommandValues::changed, values, copy);
    copy();
}
