#pragma once

#include "AiUsageCards.h"

#include "Stores/AiUsage/AiUsageStore.h"
#include "UI/Charts/DailyBarChart.h"
#include "UI/ScreenFrame.h"
#include "UI/ScopedConnections.h"

#include <QPointer>
#include <QWidget>

class AccountStatusController;
class CheckoutCoordinator;
class LoadStateView;
class PeriodNavigator;
class ScreenHeader;
class QVBoxLayout;
class ResourceUsagePreference;
class UserDefaults;

// The "AI Usage & Credits" page: one month at a time, chosen with the period navigator, with
// the credits card, the daily credits chart and the recent calls. Refreshes after each check of
// the purchase watch and shows the credits-added banner; a balance the account's profile already
// shows as changed (a purchase seen elsewhere) is fetched again. Built by the store host for
// "aiUsage".
class AiUsageScreen : public QWidget
{
    Q_OBJECT

public:
    struct Context
    {
        AccountStatusController *status = nullptr; // profile (next reset) and the purchase watch
        CheckoutCoordinator *checkout = nullptr;
        UserDefaults *storage = nullptr;
        ResourceUsagePreference *resourceUsage = nullptr;
    };

    AiUsageScreen(AiUsageStore &store, Context context, QWidget *parent = nullptr);

    ScreenHeader *header() const { return m_frame.header(); }
    PeriodNavigator *periodNavigator() const { return m_navigator; }
    LoadStateView *loadStateView() const { return m_loadState; }
    AiCreditsCard *creditsCard() const { return m_creditsCard; }
    RecentAiCallsCard *recentCallsCard() const { return m_recentCard; }
    CreditsByDayChart *chart() const { return m_chart; }
    // "Daily Credits" card's subtitle, the month shown.
    QString dailyCardSubtitle() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void bindResource();
    void syncContent();
    QWidget *buildContent();
    void load();
    void refresh();
    void bindProfile();
    void followAccountBalance();
    bool isBehindAccount() const;
    std::optional<QDateTime> nextReset() const;

    AiUsageStore &m_store;
    Context m_context;
    ScreenFrame m_frame;
    PeriodNavigator *m_navigator;
    LoadStateView *m_loadState;
    QVBoxLayout *m_contentLayout;
    QPointer<QWidget> m_content;
    QPointer<AiCreditsCard> m_creditsCard;
    QPointer<RecentAiCallsCard> m_recentCard;
    QPointer<CreditsByDayChart> m_chart;
    ScopedConnections m_resourceConnections;
    ScopedConnections m_profileConnections;
    std::optional<QDateTime> m_shownReset;
    bool m_shownOnce = false;
};
