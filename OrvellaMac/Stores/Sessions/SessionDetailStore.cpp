/*
 * Builds the detail store of one agent session. The constructor gives a LoadableResource a fetch
 * closure that holds the client, the user id and a copy of the session id, and loadIfNeeded and
 * refresh pass straight through to that resource. fetchDetail runs one FetchCodingAgentSession
 * query and turns its session object into a SessionDetailData, or gives none when the answer holds
 * no session.
 */
#include "SessionDetailStore.h"

#include "SessionStoreErrors.h"

#include "API/Operations/FetchCodingAgentSession.h"
#include "Core/Cancellation.h"
#include "Services/GraphQLClient.h"

SessionDetailStore::SessionDetailStore(QString sessionId, GraphQLClient &client, std::optional<qint64> userId,
                                       QObject *parent)
    : QObject(parent), m_sessionId(std::move(sessionId))
{
    // The client outlives every store (the network service owns it for the whole run).
    GraphQLClient *service = &client;
    // A copy is captured so the closure never reads the session id back through the store.
    const QString id = m_sessionId;
    m_detail = std::make_unique<Detail>(
        QStringLiteral("SessionDetailData"), nullptr,
        [service, userId, id](FetchPolicy policy, std::stop_token stop) {
            return fetchDetail(*service, userId, id, policy, std::move(stop));
        });
}

SessionDetailStore::~SessionDetailStore() = default;

QCoro::Task<> SessionDetailStore::loadIfNeeded()
{
    return m_detail->loadIfNeeded();
}

QCoro::Task<> SessionDetailStore::refresh()
{
    return m_detail->refresh();
}

QCoro::Task<std::optional<SessionDetailData>> SessionDetailStore::fetchDetail(GraphQLClient &client,
                                                                              std::optional<qint64> userId,
                                                                              QString sessionId, FetchPolicy policy,
                                                                              std::stop_token stop)
{
    // Without a user id no query is sent, and the task fails with the shared missing-user error.
    if (!userId)
        throw missingUserError();
    OrvellaAPI::FetchCodingAgentSessionQuery operation;
    operation.id = int32OrThrow(*userId);
    operation.sessionId = sessionId;
    const auto data = co_await client.fetch(operation, cachePolicy(policy), stop);
    // Checked after the await, so a stop requested while the fetch ran goes no further than this
    // line.
    throwIfCancelled(stop);
    const auto session = data.fetchUser().aiCodeOtel().session();
    // An answer with no session is an empty result, not a failure.
    if (!session)
        co_return std::nullopt;
    co_return SessionDetailData::fromAnswer(*session);
}

#include "moc_SessionDetailStore.cpp"
