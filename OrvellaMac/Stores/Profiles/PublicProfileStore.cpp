/*
 * Makes a public-profile store whose loadable resource, labelled "FetchUser", runs the profile
 * query for one login each time it loads. Privacy is read back from the message of the resource's
 * load error.
 */
#include "PublicProfileStore.h"

#include "Services/GraphQLClient.h"

namespace {

QCoro::Task<std::optional<PublicProfile>> fetchPublicProfile(GraphQLClient &client, QString login,
                                                             FetchPolicy policy, std::stop_token stop)
{
    // Built before the await: a temporary with non-trivial members inside a co_await
    // expression is destroyed twice by this compiler.
    OrvellaAPI::FetchPublicProfileQuery query{std::move(login)};
    // The client answers from or around its cache according to the policy, and it honours the stop
    // token while waiting.
    const auto data = co_await client.fetch(std::move(query), cachePolicy(policy), stop);
    co_return data.fetchUser();
}

} // namespace

PublicProfileStore::PublicProfileStore(QString login, GraphQLClient &client, QObject *parent)
    : QObject(parent)
    , m_login(std::move(login))
    , m_resource(QStringLiteral("FetchUser"), nullptr,
                 [&client, login = m_login](FetchPolicy policy, std::stop_token stop) {
                     return fetchPublicProfile(client, login, policy, stop);
                 },
                 this)
{
}

PublicProfileStore::~PublicProfileStore() = default;

bool PublicProfileStore::isPrivate() const
{
    const std::optional<StoreError> error = m_resource.loadError();
    // With no load error, including before any load has run, the profile is not private.
    return error && PublicProfiles::isPrivateProfileMessage(error->message());
}

#include "moc_PublicProfileStore.cpp"
