#pragma once

#include "UI/ScreenFrame.h"

#include <QWidget>

class MacEnvironment;
class ProfilePageBody;
class StoreHostBase;
struct ProfileSummary;

// The plan and billing page: the waiting row of a purchase opened in the browser, the current
// plan with its features, the AI credits with the next reset, and the account actions on the
// web site or with the payment processor. Shows the account status's profile and keeps no store
// of its own; it sits in a store host all the same, which builds it again for a new interface
// language or account.
class PlanBillingScreen : public QWidget
{
    Q_OBJECT

public:
    static constexpr double readableWidth = 680;

    explicit PlanBillingScreen(MacEnvironment &environment, QWidget *parent = nullptr);

    // The page in its store host.
    static StoreHostBase *host(MacEnvironment &environment);

private:
    QWidget *buildPage(const ProfileSummary &profile, QWidget *host);
    QWidget *waitingSection(QWidget *parent);
    QWidget *planSection(const ProfileSummary &profile, bool paid, QWidget *parent);
    QWidget *creditsSection(const ProfileSummary &profile, bool paid, QWidget *parent);
    QWidget *manageSection(const ProfileSummary &profile, bool paid, QWidget *parent);
    void openUserPage(const QString &path);

    MacEnvironment &m_environment;
    ScreenFrame m_frame;
    ProfilePageBody *m_body;
};
