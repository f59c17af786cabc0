/*
 * Holds one slot per menu value for a window. A publisher stores its value together with itself as
 * owner, and only the current owner can withdraw it; every change emits that slot's signal. The
 * object is a named direct child of the window, which of() finds or creates.
 */
#include "FocusedValues.h"

#include <QWidget>

FocusedValues::FocusedValues(QWidget *window)
    : QObject(window)
{
    setObjectName(QStringLiteral("focusedValues"));
}

FocusedValues *FocusedValues::of(QWidget *widget)
{
    QWidget *window = widget->window();
    // Found by the object name the constructor sets, among direct children only, so each window
    // gets one instance.
    if (auto *existing = window->findChild<FocusedValues *>(QStringLiteral("focusedValues"), Qt::FindDirectChildrenOnly))
        return existing;
    return new FocusedValues(window);
}

template<typename T, typename Signal>
void FocusedValues::publish(Slot<T> &slot, QObject *owner, std::optional<T> value, Signal changed)
{
    // The destroyed watch is replaced only when the owner changes. The old owner's watch is
    // disconnected so its destruction no longer clears the new owner's value.
    if (slot.owner != owner) {
        disconnect(slot.ownerWatch);
        // The lambda holds `slot` by reference: the slot is a member of this object, and `this` is
        // the connection's context, so the connection ends with it.
        slot.ownerWatch = connect(owner, &QObject::destroyed, this, [this, &slot, changed] {
            slot.owner = nullptr;
            slot.value.reset();
            // Emitted after the clear, so listeners read the emptied value.
            Q_EMIT(this->*changed)();
        });
    }
    slot.owner = owner;
    slot.value = std::move(value);
    // Emitted on every publish, even when the same owner republishes the same value.
    Q_EMIT(this->*changed)();
}

template<typename T, typename Signal>
void FocusedValues::withdraw(Slot<T> &slot, QObject *owner, Signal changed)
{
    // A replaced or null owner cannot clear a newer publisher's value. Example: screen A
    // publishes, then B publishes, then A withdraws: B's value stays and no signal fires.
    if (!owner || slot.owner != owner)
        return;
    disconnect(slot.ownerWatch);
    slot.owner = nullptr;
    slot.value.reset();
    Q_EMIT(this->*changed)();
}

void FocusedValues::publishScreenTitle(QObject *owner, QString title)
{
    publish(m_screenTitle, owner, std::optional(std::move(title)), &FocusedValues::screenTitleChanged);
}

void FocusedValues::withdrawScreenTitle(QObject *owner)
{
    withdraw(m_screenTitle, owner, &FocusedValues::screenTitleChanged);
}

void FocusedValues::publishRefreshAction(QObject *owner, RefreshCommandAction action)
{
    publish(m_refresh, owner, std::optional(std::move(action)), &FocusedValues::refreshActionChanged);
}

void FocusedValues::withdrawRefreshAction(QObject *owner)
{
    withdraw(m_refresh, owner, &FocusedValues::refreshActionChanged);
}

void FocusedValues::publishCopyLinkAction(QObject *owner, std::optional<CopyLinkCommandAction> action)
{
    // Publishing an empty optional here keeps the owner but leaves no link, so the owner still
    // holds the slot against later withdrawals by others.
    publish(m_copyLink, owner, std::move(action), &FocusedValues::copyLinkActionChanged);
}

void FocusedValues::withdrawCopyLinkAction(QObject *owner)
{
    withdraw(m_copyLink, owner, &FocusedValues::copyLinkActionChanged);
}

void FocusedValues::publishPeriodNavigation(QObject *owner, PeriodNavigationActions actions)
{
    publish(m_period, owner, std::optional(std::move(actions)), &FocusedValues::periodNavigationChanged);
}

void FocusedValues::withdrawPeriodNavigation(QObject *owner)
{
    withdraw(m_period, owner, &FocusedValues::periodNavigationChanged);
}

void FocusedValues::publishInspectorAction(QObject *owner, InspectorCommandAction action)
{
    publish(m_inspector, owner, std::optional(std::move(action)), &FocusedValues::inspectorActionChanged);
}

void FocusedValues::withdrawInspectorAction(QObject *owner)
{
    withdraw(m_inspector, owner, &FocusedValues::inspectorActionChanged);
}

void FocusedValues::publishExportAction(QObject *owner, ExportCommandAction action)
{
    publish(m_export, owner, std::optional(std::move(action)), &FocusedValues::exportActionChanged);
}

void FocusedValues::withdrawExportAction(QObject *owner)
{
    withdraw(m_export, owner, &FocusedValues::exportActionChanged);
}

void FocusedValues::publishSelectedSession(QObject *owner, std::optional<SelectedSessionValue> session)
{
    // An empty session withdraws instead, and only if `owner` holds the slot, so another owner's
    // selection stays.
    if (!session)
        return withdrawSelectedSession(owner);
    publish(m_selectedSession, owner, std::move(session), &FocusedValues::selectedSessionChanged);
}

void FocusedValues::withdrawSelectedSession(QObject *owner)
{
    withdraw(m_selectedSession, owner, &FocusedValues::selectedSessionChanged);
}

void FocusedValues::publishNotificationActions(QObject *owner, NotificationCommandActions actions)
{
    publish(m_notifications, owner, std::optional(std::move(actions)), &FocusedValues::notificationActionsChanged);
}

void FocusedValues::withdrawNotificationActions(QObject *owner)
{
    withdraw(m_notifications, owner, &FocusedValues::notificationActionsChanged);
}

#include "moc_FocusedValues.cpp"
