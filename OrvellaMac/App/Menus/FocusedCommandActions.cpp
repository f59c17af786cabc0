/*
 * Converts timeline filters to and from their string names, and reduces a window's published menu
 * values to the enabled, shown and checked flags that the menus draw. FocusedMenuState::of only
 * reads the values, so calling it again after each changed signal gives the current state.
 */
#include "FocusedCommandActions.h"

QString TimelineFilterActions::rawValue(Filter filter)
{
    switch (filter) {
    case Filter::prompts: return QStringLiteral("prompts");
    case Filter::tools: return QStringLiteral("tools");
    case Filter::api: return QStringLiteral("api");
    case Filter::errors: return QStringLiteral("errors");
    case Filter::system: return QStringLiteral("system");
    }
    return {};
}

std::optional<TimelineFilterActions::Filter> TimelineFilterActions::fromRawValue(const QString &raw)
{
    // Searches the five filters in order; an unknown or differently cased name gives nullopt.
    for (Filter filter : allFilters) {
        if (rawValue(filter) == raw)
            return filter;
    }
    return std::nullopt;
}

FocusedMenuState FocusedMenuState::of(const MenuFocusedValues *values)
{
    FocusedMenuState state;
    // Null values leave every flag false, so every focused item is disabled.
    if (!values)
        return state;
    state.openInNewWindow = values->selectedSession.has_value();
    state.exportItem = values->exportAction.has_value();
    state.copyLink = values->copyLinkAction.has_value();
    if (const auto &n = values->notificationActions) {
        state.showsNotificationItems = true;
        state.markAsRead = bool(n->markSelectedRead);
        state.markAllAsRead = bool(n->markAllRead);
    }
    // Refresh is disabled while a refresh is already running.
    state.refresh = values->refreshAction && !values->refreshAction->isRefreshing;
    if (const auto &t = values->timelineFilters) {
        state.timelineFilters = true;
        // A filter counts as on only if isOn is set and returns true; index i follows the order of
        // allFilters.
        for (size_t i = 0; i < TimelineFilterActions::allFilters.size(); ++i)
            state.timelineFilterOn[i] = t->isOn && t->isOn(TimelineFilterActions::allFilters[i]);
    }
    if (const auto &i = values->inspectorAction) {
        state.inspector = bool(i->toggle);
        state.inspectorShown = i->isPresented;
    }
    if (const auto &p = values->periodNavigation) {
        state.previousPeriod = p->canGoBack;
        state.nextPeriod = p->canGoForward;
    }
    return state;
}

#include "moc_FocusedCommandActions.cpp"
