#pragma once

#include "Stores/Billing/PlanCatalogue.h"
#include "UI/ScreenFrame.h"

#include <QWidget>

class MacEnvironment;
class ProfilePageBody;
class StoreHostBase;
class QAbstractButton;
struct ProfileSummary;

// The plan comparison: the free plan, the paid tier billed monthly or yearly, and the
// acquisition card side by side, a cycle switch, and the footer of web-only payment methods,
// custom plans and legal links. Its one real action starts a checkout of the paid tier. The
// cycle is kept per window under "plans.cycle". It keeps no store of its own and sits in a store
// host all the same, which builds it again for a new interface language or account.
class ComparePlansScreen : public QWidget
{
    Q_OBJECT

public:
    static constexpr auto cycleKey = "plans.cycle";

    // windowIdentifier: the window whose cycle the screen shows and keeps.
    ComparePlansScreen(MacEnvironment &environment, QString windowIdentifier, QWidget *parent = nullptr);

    // The page in its store host.
    static StoreHostBase *host(MacEnvironment &environment, QString windowIdentifier);

    BillingCycle cycle() const { return m_cycle; }
    void setCycle(BillingCycle cycle);

private:
    QWidget *buildPage(QWidget *host);
    QWidget *buildCycleRow(QWidget *parent);
    QWidget *buildCards(QWidget *parent);
    QWidget *buildFooter(QWidget *parent);
    QWidget *kestrovePrice(QWidget *parent);
    QAbstractButton *currentPlanButton(QWidget *parent);
    void startKestroveCheckout();

    MacEnvironment &m_environment;
    QString m_windowIdentifier;
    BillingCycle m_cycle = BillingCycle::monthly;
    ScreenFrame m_frame;
    ProfilePageBody *m_body;
};
