/*
 * Backs the Account pane. LinkedAccountsLoader maps one FetchUserIdentitiesQuery answer into
 * AccountSignInData, and LinkedAccountsStore wraps that loader in a LoadableResource and runs the
 * passkey, password, reset and deletion actions. Each action holds a QPointer to the store and
 * checks it after its awaits, since the store may be destroyed while one is suspended. All actions
 * share the store's stop source, which the destructor stops. After a successful passkey change or
 * password change the account is reloaded with a refresh; failures that are not thrown go to
 * m_changes.
 */
#include "LinkedAccountsStore.h"

#include "Stores/ServiceDates.h"

#include "API/Operations/DeleteAccount.h"
#include "API/Operations/DeletePasskey.h"
#include "API/Operations/FetchUserIdentities.h"
#include "API/Operations/RenamePasskey.h"
#include "Core/LogCategory.h"
#include "Core/Logging.h"
#include "Services/GraphQLClient.h"
#include "Services/PasskeyService.h"
#include "Stores/MutationBatch.h"
#include "Stores/UserQuery.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimeZone>

#include <cmath>

Q_LOGGING_CATEGORY(lcLinkedAccountsStore, "LinkedAccountsStore")

namespace {

using UserData = OrvellaAPI::FetchUserIdentitiesQuery::Data::FetchUser;

// An unparsable text gives none rather than an invalid QDateTime.
std::optional<QDateTime> isoDate(const QString &text)
{
    QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

SignInMethod signInMethod(const UserData::Identity &identity)
{
    SignInMethod method;
    method.id = identity.id();
    method.provider = identity.provider();
    method.displayName = identity.providerUsername().isEmpty() ? identity.providerEmail() : identity.providerUsername();
    method.email = identity.providerEmail();
    // An empty avatar text, or one that fails strict parsing, leaves avatarURL unset.
    if (const QString avatar = identity.providerAvatar(); !avatar.isEmpty()) {
        const QUrl url(avatar, QUrl::StrictMode);
        if (url.isValid())
            method.avatarURL = url;
    }
    method.isPrimary = identity.isPrimary();
    if (const auto lastLogin = identity.lastLoginAt())
        method.lastLoginAt = isoDate(*lastLogin);
    // linkedAt is the identity's creation time.
    method.linkedAt = isoDate(identity.createdAt());
    return method;
}

PasskeyItem passkeyItem(const UserData::Passkey &passkey)
{
    PasskeyItem item;
    item.id = passkey.id();
    item.name = passkey.name();
    // Passkey times come as epoch milliseconds, unlike the identities' ISO texts.
    item.createdAt = dateFromEpochMilliseconds(passkey.createdAt());
    if (const auto lastUsed = passkey.lastUsedAt())
        item.lastUsedAt = dateFromEpochMilliseconds(*lastUsed);
    return item;
}

// Rethrowing is how an exception_ptr's type is inspected; only a PasskeyError of kind Cancelled
// counts, and every other failure is not a cancellation.
bool isPasskeyCancellation(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const PasskeyError &passkeyError) {
        return passkeyError.kind() == PasskeyError::Kind::Cancelled;
    } catch (...) {
        return false;
    }
}

} // namespace

// Maps the fetch policy to the client's cache policy and keeps identities and passkeys in the
// service's order; a failed query propagates out of the task.
QCoro::Task<AccountSignInData> LinkedAccountsLoader::fetch(qint64 userId, FetchPolicy policy, std::stop_token stop) const
{
    auto query = userQuery<OrvellaAPI::FetchUserIdentitiesQuery>(userId);
    const auto data = co_await m_client->fetch(query, cachePolicy(policy), stop);
    const UserData user = data.fetchUser();
    AccountSignInData account;
    account.login = user.login();
    account.email = user.email();
    account.hasPassword = user.hasPassword();
    for (const auto &identity : user.identities())
        account.methods.push_back(signInMethod(identity));
    for (const auto &passkey : user.passkeys())
        account.passkeys.push_back(passkeyItem(passkey));
    co_return account;
}

// The fetch closure copies the loader and the user id, so it refers to no store member. Without a
// user id every load throws noUserError, which the resource reports as its failure. The null
// predicate means no fetched value is ever called empty.
LinkedAccountsStore::LinkedAccountsStore(GraphQLClient &client, std::unique_ptr<AccountActions> actions,
                                         std::optional<qint64> userId, QObject *parent)
    : QObject(parent), m_client(client), m_actions(std::move(actions)), m_loader(client)
{
    const LinkedAccountsLoader loader = m_loader;
    auto fetch = [loader, userId](FetchPolicy policy,
                                  std::stop_token stop) -> QCoro::Task<std::optional<AccountSignInData>> {
        if (!userId)
            throw noUserError();
        co_return co_await loader.fetch(*userId, policy, stop);
    };
    m_account = std::make_unique<LoadableResource<AccountSignInData>>(QStringLiteral("AccountSignInData"), nullptr,
                                                                       std::move(fetch), this);
}

LinkedAccountsStore::~LinkedAccountsStore()
{
    // Stops the token every running action was given.
    m_stop.request_stop();
}

// Emits only on a real change; setting true twice emits once.
void LinkedAccountsStore::setFlag(bool &flag, bool value, void (LinkedAccountsStore::*changed)())
{
    if (flag == value)
        return;
    flag = value;
    Q_EMIT(this->*changed)();
}

QCoro::Task<bool> LinkedAccountsStore::addPasskey(std::optional<QString> name)
{
    // A run in progress makes a second call answer false without touching the flag.
    if (m_isAddingPasskey)
        co_return false;
    // The stop token is taken before the await; self tells whether the store survived it.
    QPointer<LinkedAccountsStore> self(this);
    const std::stop_token stop = m_stop.get_token();
    setFlag(m_isAddingPasskey, true, &LinkedAccountsStore::isAddingPasskeyChanged);
    std::exception_ptr failure;
    try {
        co_await m_actions->registerPasskey(name.value_or(QCoreApplication::translate("Passkeys", "My Passkey")), stop);
    } catch (...) {
        failure = std::current_exception();
    }
    // A destroyed store answers false even after a successful registration, since nothing can be
    // recorded.
    if (!self)
        co_return false;
    if (!failure) {
        co_await m_account->refresh();
    } else if (isPasskeyCancellation(failure)) {
        logInfo(lcLinkedAccountsStore, "Passkey registration cancelled");
    } else {
        m_changes.recordFailure(failure, lcLinkedAccountsStore, "add passkey");
    }
    // The refresh may have outlived the store, so self is checked again.
    if (self)
        setFlag(m_isAddingPasskey, false, &LinkedAccountsStore::isAddingPasskeyChanged);
    co_return !failure;
}

QCoro::Task<> LinkedAccountsStore::renamePasskey(PasskeyItem passkey, QString name)
{
    const QString trimmed = name.trimmed();
    // Trimming first makes "  Work " equal to a current "Work"; nothing is marked busy in that
    // case.
    if (trimmed.isEmpty() || trimmed == passkey.name)
        co_return;
    QPointer<LinkedAccountsStore> self(this);
    const std::stop_token stop = m_stop.get_token();
    // Marks the passkey busy; every path on which the store still lives finishes it, the failure
    // path before rethrowing.
    m_changes.begin({passkey.id});
    try {
        OrvellaAPI::RenamePasskeyMutation mutation;
        // A throw from the conversion is also caught, so the passkey is still finished.
        mutation.id = int32OrThrow(passkey.id);
        mutation.name = trimmed;
        co_await m_client.perform(mutation, stop);
    } catch (...) {
        if (self)
            m_changes.finish({passkey.id});
        throw;
    }
    if (!self)
        co_return;
    // The passkey stays busy until the reloaded list is applied.
    co_await m_account->refresh();
    if (self)
        m_changes.finish({passkey.id});
}

QCoro::Task<> LinkedAccountsStore::deletePasskey(PasskeyItem passkey)
{
    // runOne gets the passkey id, the store's stop token, the delete-mutation sender and a refresh
    // step; its bool result is dropped here.
    QCoro::Task<bool> deleting = MutationBatch::runOne(
        m_changes, passkey.id, m_stop.get_token(),
        MutationBatch::sendMutation<OrvellaAPI::DeletePasskeyMutation>(m_client),
        [this] { return m_account->refresh(); }, lcLinkedAccountsStore, "delete passkey");
    co_await std::move(deleting);
}

QCoro::Task<> LinkedAccountsStore::changePassword(std::optional<QString> currentPassword, QString newPassword)
{
    QPointer<LinkedAccountsStore> self(this);
    // A failure of the password call propagates; the refresh follows only if the store survived,
    // and it reports through the resource.
    co_await m_actions->changePassword(std::move(currentPassword), std::move(newPassword), m_stop.get_token());
    if (self)
        co_await m_account->refresh();
}

QCoro::Task<bool> LinkedAccountsStore::requestPasswordReset(QString email)
{
    // As in addPasskey, a second call while one runs answers false.
    if (m_isSendingReset)
        co_return false;
    QPointer<LinkedAccountsStore> self(this);
    setFlag(m_isSendingReset, true, &LinkedAccountsStore::isSendingResetChanged);
    std::exception_ptr failure;
    try {
        co_await m_actions->sendPasswordResetRequest(email, m_stop.get_token());
    } catch (...) {
        failure = std::current_exception();
    }
    // A destroyed store answers false whatever the outcome and leaves the flag alone.
    if (!self)
        co_return false;
    if (failure)
        m_changes.recordFailure(failure, lcLinkedAccountsStore, "request a password reset");
    setFlag(m_isSendingReset, false, &LinkedAccountsStore::isSendingResetChanged);
    co_return !failure;
}

// The flag is cleared on both paths while the store lives; the failure is rethrown after clearing
// it.
QCoro::Task<> LinkedAccountsStore::deleteAccount(bool immediate)
{
    QPointer<LinkedAccountsStore> self(this);
    setFlag(m_isDeletingAccount, true, &LinkedAccountsStore::isDeletingAccountChanged);
    try {
        OrvellaAPI::DeleteAccountMutation mutation;
        mutation.immediate = immediate;
        co_await m_client.perform(mutation, m_stop.get_token());
    } catch (...) {
        if (self)
            setFlag(m_isDeletingAccount, false, &LinkedAccountsStore::isDeletingAccountChanged);
        throw;
    }
    if (self)
        setFlag(m_isDeletingAccount, false, &LinkedAccountsStore::isDeletingAccountChanged);
}

#include "moc_LinkedAccountsStore.cpp"
