#pragma once

#include <QPointer>
#include <QWidget>

class LoadStateView;
class MacEnvironment;
class QScrollArea;
class QVBoxLayout;
class ScreenHeader;
struct ProfileSummary;

// The plan and billing page: the waiting row of a purchase opened in the browser, the current
// plan with its features, the AI credits with the next reset, and the account actions on the
// web site or with the payment processor. Shows the account status's profile; keeps no store,
// so no store host rebuilds it: it follows a new interface language itself.
class PlanBillingScreen : public QWidget
{
    Q_OBJECT

public:
    static constexpr double readableWidth = 680;

    explicit PlanBillingScreen(MacEnvironment &environment, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void retranslateUi();
    void bindProfile();
    void rebuildForm();
    void updateSubtitle();
    QScrollArea *buildForm(const ProfileSummary &profile);
    QWidget *waitingSection(QWidget *parent);
    QWidget *planSection(const ProfileSummary &profile, bool paid, QWidget *parent);
    QWidget *creditsSection(const ProfileSummary &profile, bool paid, QWidget *parent);
    QWidget *manageSection(const ProfileSummary &profile, bool paid, QWidget *parent);
    void openUserPage(const QString &path);

    MacEnvironment &m_environment;
    ScreenHeader *m_header;
    LoadStateView *m_loadState;
    QWidget *m_contentHost;
    QVBoxLayout *m_contentLayout;
    QPointer<QWidget> m_form;
    QList<QMetaObject::Connection> m_profileConnections;
};
