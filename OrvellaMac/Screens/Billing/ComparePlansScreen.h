#pragma once

#include "Stores/Billing/PlanCatalogue.h"

#include <QPointer>
#include <QWidget>

class AccountStatusController;
class CheckoutCoordinator;
class LoadStateView;
class MacEnvironment;
class QAbstractButton;
class QScrollArea;
class QVBoxLayout;
class ScreenHeader;

// The plan comparison: the free plan, the paid tier billed monthly or yearly, and the
// acquisition card side by side, a cycle switch, and the footer of web-only payment methods,
// custom plans and legal links. Its one real action starts a checkout of the paid tier. The
// cycle is kept per window under "plans.cycle". Built outside a store host, it follows a new
// interface language itself.
class ComparePlansScreen : public QWidget
{
    Q_OBJECT

public:
    static constexpr auto cycleKey = "plans.cycle";

    ComparePlansScreen(MacEnvironment &environment, QString windowIdentifier = QStringLiteral("main"),
                       QWidget *parent = nullptr);

    BillingCycle cycle() const { return m_cycle; }
    void setCycle(BillingCycle cycle);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void retranslateUi();
    void bindProfile();
    void rebuildContent();
    QScrollArea *buildPage();
    QWidget *buildCycleRow(QWidget *parent);
    QWidget *buildCards(QWidget *parent);
    QWidget *buildFooter(QWidget *parent);
    QWidget *kestrovePrice(QWidget *parent);
    QAbstractButton *currentPlanButton(QWidget *parent);
    void startKestroveCheckout();

    MacEnvironment &m_environment;
    QString m_windowIdentifier;
    BillingCycle m_cycle = BillingCycle::monthly;
    ScreenHeader *m_header;
    LoadStateView *m_loadState = nullptr;
    QWidget *m_contentHost;
    QVBoxLayout *m_contentLayout;
    QPointer<QWidget> m_page;
    QList<QMetaObject::Connection> m_profileConnections;
};
