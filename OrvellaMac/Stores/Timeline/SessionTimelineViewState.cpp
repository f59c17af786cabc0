/*
 * Setters for the Timeline tab's view state. Each one stores the new value and emits its own
 * signal only when the value differs from the held one, so writing the same value back announces
 * nothing.
 */
#include "SessionTimelineViewState.h"

void SessionTimelineViewState::setSelection(std::optional<QString> selection)
{
    if (selection == m_selection)
        return;
    m_selection = std::move(selection);
    Q_EMIT selectionChanged();
}

void SessionTimelineViewState::setCollapsed(QSet<QString> collapsed)
{
    // QSet equality ignores order, so the same ids inserted in a different order count as no
    // change and emit nothing.
    if (collapsed == m_collapsed)
        return;
    m_collapsed = std::move(collapsed);
    Q_EMIT collapsedChanged();
}

void SessionTimelineViewState::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    Q_EMIT searchChanged();
}

void SessionTimelineViewState::setFocusPromptId(std::optional<QString> promptId)
{
    if (promptId == m_focusPromptId)
        return;
    m_focusPromptId = std::move(promptId);
    Q_EMIT focusPromptIdChanged();
}

#include "moc_SessionTimelineViewState.cpp"
