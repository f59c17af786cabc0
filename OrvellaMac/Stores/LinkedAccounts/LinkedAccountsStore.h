#pragma once

#include "AccountActions.h"
#include "AccountSignInData.h"

#include "Stores/FetchPolicy.h"
#include "Stores/LoadableResource.h"
#include "Stores/StoreError.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>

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
    const QSet<qint64> &busyPasskeyIds() const { return m_busyPasskeyIds; }
    bool isSendingReset() const { return m_isSendingReset; }
    bool isDeletingAccount() const { return m_isDeletingAccount; }
    const std::optional<StoreError> &mutationError() const { return m_mutationError; }
    void setMutationError(const std::optional<StoreError> &error);

    // True when a passkey was registered; failures land in mutationError (a dismissed dialog
    // only logs). A second call while one runs answers false at once.
    QCoro::Task<bool> addPasskey(std::optional<QString> name = std::nullopt);
    // Throws its failure; a blank name or the current one sends nothing.
    QCoro::Task<> renamePasskey(PasskeyItem passkey, QString name);
    // Never throws; a second deletion of a passkey whose action runs sends nothing.
    QCoro::Task<> deletePasskey(PasskeyItem passkey);
    // Throws its failure; reloads the account after a success.
    QCoro::Task<> changePassword(std::optional<QString> currentPassword, QString newPassword);
    // True when the service accepted the request; failures land in mutationError.
    QCoro::Task<bool> requestPasswordReset(QString email);
    // Throws its failure; nothing is reloaded.
    QCoro::Task<> deleteAccount(bool immediate);

Q_SIGNALS:
    void isAddingPasskeyChanged();
    void busyPasskeyIdsChanged();
    void isSendingResetChanged();
    void isDeletingAccountChanged();
    void mutationErrorChanged();

private:
    void setFlag(bool &flag, bool value, void (LinkedAccountsStore::*changed)());
    void setBusy(qint64 passkeyId, bool busy);
    void recordFailure(const std::exception_ptr &error, const char *action);

    GraphQLClient &m_client;
    std::unique_ptr<AccountActions> m_actions;
    LinkedAccountsLoader m_loader;
    std::unique_ptr<LoadableResource<AccountSignInData>> m_account;
    bool m_isAddingPasskey = false;
    QSet<qint64> m_busyPasskeyIds;
    bool m_isSendingReset = false;
    bool m_isDeletingAccount = false;
    std::optional<StoreError> m_mutationError;
    std::stop_source m_stop;
};
