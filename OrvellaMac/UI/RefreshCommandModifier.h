#pragma once

#include "FocusedValues.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class LoadableResourceBase;
class QAction;
class QWidget;

// A screen's "Refresh" command: the toolbar action with its status tooltip, and the window's
// published refresh action that the View menu runs. One guarded run at a time, whether started
// by the action or the menu. Owned by the screen widget it is attached to.
class RefreshCommandModifier : public QObject
{
    Q_OBJECT

public:
    using Perform = std::function<QCoro::Task<>()>;

    RefreshCommandModifier(QWidget *screen, Perform perform);
    // Fed from a resource: its isRefreshing and lastUpdated, and its refresh as the action.
    static RefreshCommandModifier *attach(QWidget *screen, LoadableResourceBase *resource);

    QAction *action() const { return m_action; }
    bool isRefreshing() const { return m_isRefreshing; }
    bool isRunning() const { return m_isRunning; }
    bool isBusy() const { return m_isRefreshing || m_isRunning; }
    std::optional<QDateTime> lastUpdated() const { return m_lastUpdated; }

    void setIsRefreshing(bool refreshing);
    void setLastUpdated(std::optional<QDateTime> lastUpdated);

    // Runs `perform` unless a refresh is already under way. Rethrows what `perform` throws once
    // the guard is released; both callers start it through a detach helper.
    QCoro::Task<> guardedRefresh();
    // guardedRefresh() as an action that does nothing once this modifier is gone.
    std::function<QCoro::Task<>()> guardedRefreshAction();

Q_SIGNALS:
    void busyChanged();

protected:
    // A language change reaches this object through the screen that owns it.
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setRunning(bool running);
    void update();
    void retranslateUi();
    void publish();

    QPointer<QWidget> m_screen;
    Perform m_perform;
    QAction *m_action;
    bool m_isRefreshing = false;
    bool m_isRunning = false;
    std::optional<QDateTime> m_lastUpdated;
};
