/*
 * Holds the session commands published for one top-level window, so that window's menus can read
 * them and learn about changes through changed(). One workspace owns the values at a time. publish
 * replaces all three values, and withdraw by that owner, or the owner's destruction, clears them.
 */
#include "SessionCommandValues.h"

#include <QWidget>

SessionCommandValues::SessionCommandValues(QWidget *window) : QObject(window)
{
    setObjectName(QStringLiteral("sessionCommandValues"));
}

SessionCommandValues *SessionCommandValues::of(QWidget *widget)
{
    QWidget *window = widget->window();
    // Only direct children of the window are searched, so each window reuses its own instance, and
    // one is created the first time it is asked for.
    if (auto *values = window->findChild<SessionCommandValues *>(QString(), Qt::FindDirectChildrenOnly))
        return values;
    return new SessionCommandValues(window);
}

void SessionCommandValues::publish(QObject *owner, std::optional<SessionWorkspaceCommands> workspace,
                                   std::optional<SessionMenuCommands> menu,
                                   std::optional<TimelineFilterCommands> filters)
{
    // When a new owner publishes, the previous owner's destruction watch is dropped, so that
    // owner's later destruction cannot clear the new owner's values.
    if (m_owner != owner) {
        disconnect(m_ownerWatch);
        m_owner = owner;
        m_ownerWatch = connect(owner, &QObject::destroyed, this, [this] { withdraw(nullptr); });
    }
    m_workspace = std::move(workspace);
    m_menu = std::move(menu);
    m_filters = std::move(filters);
    Q_EMIT changed();
}

void SessionCommandValues::withdraw(QObject *owner)
{
    // A null owner, which is what the destruction watch passes, always clears. Another workspace's
    // withdraw leaves the current owner's values alone.
    if (owner && m_owner != owner)
        return;
    disconnect(m_ownerWatch);
    m_owner.clear();
    m_workspace.reset();
    m_menu.reset();
    m_filters.reset();
    Q_EMIT changed();
}

#include "moc_SessionCommandValues.cpp"
