#pragma once

#include "ReportsTopSessionsCard.h"

#include "Stores/Reports/ReportsStore.h"
#include "UI/ScreenFrame.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class CurrentResourceRefresh;
class DashboardLoadState;
class LoadStateView;
class PeriodNavigator;
class QToolButton;
class ResourceUsagePreference;
class ScreenHeader;
class ShareMenu;
class UrlOpener;
class UserDefaults;

// Weekly and monthly reports: the header (title, the refresh status, a week or month choice, the
// period navigator, the share menu and Refresh) over the report of the
// shown period (summary, totals, hourly commands, top commands, terminals, the sessions with the
// most tokens). The period is the router's, read and written through the context as the screen
// steps; each period's report is kept.
class ReportsScreen : public QWidget
{
    Q_OBJECT

public:
    struct Context
    {
        std::function<ReportPeriod()> period;                       // the router's period
        std::function<void(const ReportPeriod &)> setPeriod;        // writes the router's period
        UrlOpener *opener = nullptr;                                // without one there is no share menu
        QString siteHost;                                           // "Open on <host>"
        std::function<std::optional<QUrl>(const ReportPeriod &)> webURL; // the period's report page
        UserDefaults *storage = nullptr;                            // the activation refresh (none: Refresh only)
        ResourceUsagePreference *resourceUsage = nullptr;
    };

    ReportsScreen(ReportsStore &store, Context context, QWidget *parent = nullptr);

    ScreenHeader *header() const { return m_frame.header(); }
    CurrentResourceRefresh *refresh() const { return m_frame.currentRefresh(); }
    LoadStateView *loadStateView() const;
    PeriodNavigator *periodNavigator() const { return m_navigator; }
    QToolButton *kindButton(ReportPeriod::Kind kind) const;
    ReportsTopSessionsCard *topSessionsCard() const { return m_topSessions; }
    ShareMenu *shareMenu() const { return m_share; }
    // The router's period changed: show it.
    void periodChanged();

Q_SIGNALS:
    // The commands list, filtered to a top command's program.
    void openProgramRequested(const QString &program);
    void openSessionWindowRequested(const QString &sessionId);

private:
    QWidget *buildPeriodControls();
    void bind();
    QWidget *buildPage();
    void load();
    void chooseKind(ReportPeriod::Kind kind);

    ReportsStore &m_store;
    Context m_context;
    ScreenFrame m_frame;
    QToolButton *m_week;
    QToolButton *m_month;
    PeriodNavigator *m_navigator;
    ShareMenu *m_share = nullptr;
    DashboardLoadState *m_loadState;
    QPointer<ReportsTopSessionsCard> m_topSessions;
    std::optional<ReportPeriod> m_shown;
};
