/*
 * Loads the account's API tokens into a LoadableResource and runs the create and revoke mutations,
 * reloading the list after each. Creation sets isCreating across both the mutation and the reload,
 * while revocation goes through MutationBatch keyed by token id. The store's stop source is
 * signalled on destruction, and QPointer checks keep a resumed coroutine from touching a destroyed
 * store.
 */
#include "ApiTokensStore.h"

#include "API/IntegrationInputs.h"
#include "API/Operations/CreateOpenToken.h"
#include "API/Operations/FetchUserOpenTokens.h"
#include "API/Operations/RevokeOpenToken.h"
#include "Core/ErrorMessages.h"
#include "Core/Logging.h"
#include "Core/MappedVector.h"
#include "Core/PropertyChange.h"
#include "Services/GraphQLClient.h"
#include "Stores/MutationBatch.h"
#include "Stores/ServiceDates.h"
#include "Stores/UserQuery.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcApiTokensStore, "ApiTokensStore")

namespace {

// An absent value, zero or a negative value all count as no date.
std::optional<QDateTime> positiveDate(std::optional<double> seconds)
{
    if (!seconds || *seconds <= 0)
        return std::nullopt;
    return dateFromEpochSeconds(*seconds);
}

ApiTokenItem tokenItem(const OrvellaAPI::FetchUserOpenTokensQuery::Data::FetchUser::OpenToken::Edge &edge)
{
    // Fields follow ApiTokenItem's member order, and the creation date is converted even when it
    // is zero.
    return ApiTokenItem{edge.id(),
                        edge.name(),
                        edge.description(),
                        dateFromEpochSeconds(edge.createdAt()),
                        positiveDate(edge.expireAt()),
                        positiveDate(edge.lastUsedAt()),
                        edge.lastUsedCliVersion(),
                        edge.countries()};
}

} // namespace

QCoro::Task<std::optional<std::vector<ApiTokenItem>>> ApiTokensLoader::fetch(std::optional<qint64> userId,
                                                                             FetchPolicy policy,
                                                                             std::stop_token stop) const
{
    auto query = userQuery<OrvellaAPI::FetchUserOpenTokensQuery>(userId);
    const auto data = co_await m_client->fetch(query, cachePolicy(policy), stop);
    const auto edges = data.fetchUser().openToken().edges();
    if (edges.isEmpty())
        co_return std::nullopt;
    co_return mappedVector(edges, tokenItem);
}

ApiTokensStore::ApiTokensStore(GraphQLClient &client, std::optional<qint64> userId, Clock clock, QObject *parent)
    : QObject(parent), m_client(client), m_loader(client),
      m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTimeUtc(); }))
{
    // The fetch captures a copy of the loader and the user id, so it needs only the client, not
    // the store.
    const ApiTokensLoader loader = m_loader;
    m_tokens = std::make_unique<LoadableResource<Tokens>>(
        QStringLiteral("ApiTokenItem"), [](const Tokens &tokens) { return tokens.empty(); },
        [loader, userId](FetchPolicy policy, std::stop_token stop) { return loader.fetch(userId, policy, stop); },
        this);
}

ApiTokensStore::~ApiTokensStore()
{
    // Signals every stop token handed out by create and revoke so their requests stop.
    m_stop.request_stop();
}

void ApiTokensStore::setIsCreating(bool creating)
{
    assignProperty(this, m_isCreating, creating, &ApiTokensStore::isCreatingChanged);
}

QCoro::Task<QString> ApiTokensStore::create(QString name, QString description, int expireDays)
{
    // Checked after each suspension to tell whether the store was destroyed meanwhile.
    QPointer<ApiTokensStore> self(this);
    const std::stop_token stop = m_stop.get_token();
    // An expiry past the 32-bit seconds of the service is refused before anything is sent.
    const auto input = OrvellaAPI::newTokenInput(name, description, expireDays, m_clock());
    if (!input)
        throw StoreError(genericErrorMessage());
    setIsCreating(true);
    QString secret;
    try {
        OrvellaAPI::CreateOpenTokenMutation mutation;
        mutation.args = *input;
        const auto data = co_await m_client.perform(mutation, stop);
        secret = data.createOpenToken().token();
    } catch (...) {
        if (self)
            setIsCreating(false);
        throw;
    }
    // If the store went away during the mutation, the secret is still returned but no reload is
    // attempted.
    if (!self)
        co_return secret;
    // The secret is held back until the list is reloaded, so the caller gets it when the new token
    // is already listed.
    co_await m_tokens->refresh();
    if (self)
        setIsCreating(false);
    co_return secret;
}

QCoro::Task<> ApiTokensStore::revoke(ApiTokenItem token)
{
    // runOne gets the revocations record, the token id, the store's stop token, the mutation
    // sender and a list reload to run afterwards; its boolean result is dropped.
    QCoro::Task<bool> revoking = MutationBatch::runOne(
        m_revocations, token.id, m_stop.get_token(),
        MutationBatch::sendMutation<OrvellaAPI::RevokeOpenTokenMutation>(m_client),
        [this] { return m_tokens->refresh(); }, lcApiTokensStore, "revoke token");
    co_await std::move(revoking);
}

#include "moc_ApiTokensStore.cpp"
