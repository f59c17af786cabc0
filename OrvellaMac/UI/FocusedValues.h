#pragma once

#include "PeriodNavigation.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

class QWidget;

// What the View menu's "Refresh" runs on the focused window's screen.
struct RefreshCommandAction
{
    bool isRefreshing = false;
    std::function<QCoro::Task<>()> perform;
};

// The link the Edit menu's "Copy Link" copies.
struct CopyLinkCommandAction
{
    QUrl url;
};

// What the File menu's "Export…" runs on the focused window's screen.
struct ExportCommandAction
{
    std::function<void()> perform;
};

// What the View menu's inspector command flips on the focused window's screen.
struct InspectorCommandAction
{
    bool isPresented = false;
    std::function<void()> toggle;
};

// What the Edit menu's "Mark as Read" and "Mark All as Read" run on the notifications inbox;
// an empty closure means the command does not apply now.
struct NotificationCommandActions
{
    std::function<void()> markSelectedRead;
    std::function<void()> markAllRead;
};

// The agent session selected on the focused window's screen, which "Open in New Window" and the
// Session menu act on.
struct SelectedSessionValue
{
    QString id;
};

// The values a window's shown screen publishes for the application's menus and its window: its
// navigation title, its refresh action, its copy-link action and its period navigation. One instance per top-level window,
// created on first use as a child of that window. A value is withdrawn by the object that
// published it, or when that object is destroyed; a newer publisher replaces an older one.
class FocusedValues : public QObject
{
    Q_OBJECT

public:
    // The values of the window that holds `widget` (created on first use).
    static FocusedValues *of(QWidget *widget);

    // The shown screen's navigation title, which the window's title carries.
    std::optional<QString> screenTitle() const { return m_screenTitle.value; }
    std::optional<RefreshCommandAction> refreshAction() const { return m_refresh.value; }
    std::optional<CopyLinkCommandAction> copyLinkAction() const { return m_copyLink.value; }
    std::optional<PeriodNavigationActions> periodNavigation() const { return m_period.value; }
    std::optional<InspectorCommandAction> inspectorAction() const { return m_inspector.value; }
    std::optional<ExportCommandAction> exportAction() const { return m_export.value; }
    std::optional<SelectedSessionValue> selectedSession() const { return m_selectedSession.value; }
    std::optional<NotificationCommandActions> notificationActions() const { return m_notifications.value; }

    void publishScreenTitle(QObject *owner, QString title);
    void withdrawScreenTitle(QObject *owner);
    void publishRefreshAction(QObject *owner, RefreshCommandAction action);
    void withdrawRefreshAction(QObject *owner);
    void publishCopyLinkAction(QObject *owner, std::optional<CopyLinkCommandAction> action);
    void withdrawCopyLinkAction(QObject *owner);
    void publishPeriodNavigation(QObject *owner, PeriodNavigationActions actions);
    void withdrawPeriodNavigation(QObject *owner);
    void publishInspectorAction(QObject *owner, InspectorCommandAction action);
    void withdrawInspectorAction(QObject *owner);
    void publishExportAction(QObject *owner, ExportCommandAction action);
    void withdrawExportAction(QObject *owner);
    // Nothing selected withdraws the owner's value.
    void publishSelectedSession(QObject *owner, std::optional<SelectedSessionValue> session);
    void withdrawSelectedSession(QObject *owner);
    void publishNotificationActions(QObject *owner, NotificationCommandActions actions);
    void withdrawNotificationActions(QObject *owner);

Q_SIGNALS:
    void screenTitleChanged();
    void refreshActionChanged();
    void copyLinkActionChanged();
    void periodNavigationChanged();
    void inspectorActionChanged();
    void exportActionChanged();
    void selectedSessionChanged();
    void notificationActionsChanged();

private:
    explicit FocusedValues(QWidget *window);

    template<typename T>
    struct Slot
    {
        QPointer<QObject> owner;
        std::optional<T> value;
        QMetaObject::Connection ownerWatch;
    };

    template<typename T, typename Signal>
    void publish(Slot<T> &slot, QObject *owner, std::optional<T> value, Signal changed);
    template<typename T, typename Signal>
    void withdraw(Slot<T> &slot, QObject *owner, Signal changed);

    Slot<QString> m_screenTitle;
    Slot<RefreshCommandAction> m_refresh;
    Slot<CopyLinkCommandAction> m_copyLink;
    Slot<PeriodNavigationActions> m_period;
    Slot<InspectorCommandAction> m_inspector;
    Slot<ExportCommandAction> m_export;
    Slot<SelectedSessionValue> m_selectedSession;
    Slot<NotificationCommandActions> m_notifications;
};
