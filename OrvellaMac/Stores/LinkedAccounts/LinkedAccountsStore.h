#pragma once

#include "AccountActions.h"
#include "AccountSignInData.h"

#include "Stores/FetchPolicy.h"
#include "Stores/LoadableResource.h"
#include "Stores/StoreError.h"
#include "Stores/StoreMutations.h"

#include <QCoroTask>
#include <QObject>

#include <memory>
#include <optional>
#include <stop_token>

class GraphQLClient;

// Reads the account's sign-in data with one query.
class LinkedAccountsLoader
{
public:
    explicit LinkedAccountsLoader(GraphQLClient &client) : m_client(&client) {}

    QCoro::Task<AccountSignInData> fetch(qint64 userId, FetchPolicy policy, std::stop_token stop = {}) const;

private:
    GraphQLClient *m_client;
};

// The state behind the Account pane: the account's sign-in data and the actions that change
// it (passkeys, password, reset e-mail, deletion). The store registry owns it under
// "settings.linkedAccounts"; it never loads by itself.
class LinkedAccountsStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "settings.linkedAccounts";

    LinkedAccountsStore(GraphQLClient &client, std::unique_ptr<AccountActions> actions, std::optional<qint64> userId,
                        QObject *parent = nullptr);
    ~LinkedAccountsStore() override;

    LoadableResource<AccountSignInData> &account() { return *m_account; }
    bool isAddingPasskey() const { return m_isAddingPasskey; }
    // The passkeys being renamed or deleted, and the last failure of any of the store's actions.
    StoreMutations &changes() { return m_changes; }
    const StoreMutations &changes() const { return m_changes; }
    bool isSendingReset() const { return m_isSendingReset; }
    bool isDeletingAccount() const { return m_isDeletingAccount; }

    // True when a passkey was registered; failures land in changes() (a dismissed dialog
    // only logs). A second call while one runs answers false at once.
    QCoro::Task<bool> addPasskey(std::optional<QString> name = std::nullopt);
    // Throws its failure; a blank name or the current one sends nothing.
    QCoro::Task<> renamePasskey(PasskeyItem passkey, QString name);
    // Never throws; a second deletion of a passkey whose action runs sends nothing.
    QCoro::Task<> deletePasskey(PasskeyItem passkey);
    // Throws its failure; reloads the account after a success.
    QCoro::Task<> changePassword(std::optional<QString> currentPassword, QString newPassword);
    // True when the service accepted the request; failures land in changes().
    QCoro::Task<bool> requestPasswordReset(QString email);
    // Throws its failure; nothing is reloaded.
    QCoro::Task<> deleteAccount(bool immediate);

Q_SIGNALS:
    void isAddingPasskeyChanged();
    void isSendingResetChanged();
    void isDeletingAccountChanged();

private:
    void setFlag(bool &flag, bool value, void (LinkedAccountsStore::*changed)());

    GraphQLClient &m_client;
    std::unique_ptr<AccountActions> m_actions;
    LinkedAccountsLoader m_loader;
    std::unique_ptr<LoadableResource<AccountSignInData>> m_account;
    bool m_isAddingPasskey = false;
    StoreMutations m_changes;
    bool m_isSendingReset = false;
    bool m_isDeletingAccount = false;
    std::stop_source m_stop;
};
