#pragma once

#include "Stores/LinkedAccounts/AccountSignInData.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

class LinkedAccountsStore;
class LoadStateView;
class QVBoxLayout;
struct SettingsContext;

// The Account pane's form over the account's store: profile, sign-in methods, passkeys,
// password, the way to the security log and sign-out, and account deletion, with their
// confirmations, alerts and sheets. Every change goes through the store or a sheet; the form
// redraws from the store's account after each reload.
class AccountForm : public QWidget
{
    Q_OBJECT

public:
    AccountForm(LinkedAccountsStore &store, SettingsContext &context, QWidget *parent = nullptr);
    ~AccountForm() override;

    LoadStateView *loadState() const { return m_loadState; }

    // The presentations the form's controls open.
    void openPasswordSheet(bool hasPassword);
    void openRenameSheet(const PasskeyItem &passkey);
    void openDeletionSheet(const QString &login);
    void confirmPasskeyDeletion(const PasskeyItem &passkey);
    void confirmPasswordReset(const QString &email);
    void confirmSignOut();
    void openSecurityLog();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    QWidget *buildLoadedForm(const AccountSignInData &data);
    QWidget *buildSkeleton();
    QWidget *buildProfileSection(const AccountSignInData &data);
    QWidget *buildMethodsSection(const AccountSignInData &data);
    QWidget *buildPasskeysSection(const AccountSignInData &data);
    QWidget *buildPasswordSection(const AccountSignInData &data);
    QWidget *buildSecuritySection();
    QWidget *buildDangerSection(const AccountSignInData &data);
    QWidget *passkeyRow(const PasskeyItem &passkey);
    void updateBusyControls();
    void presentSheet(QDialog *sheet);
    void signOut();
    static QCoro::Task<> sendPasswordReset(LinkedAccountsStore *store, QPointer<AccountForm> self, QString email);

    LinkedAccountsStore &m_store;
    SettingsContext &m_context;
    LoadStateView *m_loadState;
    QWidget *m_content;
    QVBoxLayout *m_contentLayout;
    QPointer<QWidget> m_form;
    QPointer<QDialog> m_sheet;
};
