#include "ProjectDetailStore.h"

#include "ProjectsLoader.h"

#include "API/ActivityPaging.h"
#include "Stores/Sessions/SessionStoreErrors.h"


namespace {

// Without a user id the load fails with missingUserError and sends no query.
QCoro::Task<std::optional<ProjectDetailData>> fetchDetail(GraphQLClient *client, std::optional<qint64> userId,
                                                          QString projectId, FetchPolicy policy, std::stop_token stop)
{
    if (!userId)
        throw missingUserError();
    co_return co_await ProjectsLoader::fetchProjectDetail(*userId, projectId,
                                                          OrvellaAPI::ActivityPaging::projectSessionsLimit, policy,
                                                          *client, std::move(stop));
}

SessionsQuery projectQuery(const QString &projectId)
{
    // Only `projectId` is set, so the sessions list keeps the query's default for every other
    // field.
    SessionsQuery query;
    query.projectId = projectId;
    return query;
}

// Both tasks run side by side; the caller waits for the two.
QCoro::Task<> both(QCoro::Task<> first, QCoro::Task<> second)
{
    // An exception from the first task leaves this coroutine before the second is awaited, so the
    // caller sees only that first failure.
    co_await std::move(first);
    co_await std::move(second);
}

} // namespace

ProjectDetailStore::ProjectDetailStore(GraphQLClient &client, std::optional<qint64> userId, QString projectId,
                                       QObject *parent)
    : QObject(parent), m_projectId(std::move(projectId))
{
    // The client outlives every store.
    GraphQLClient *service = &client;
    const QString id = m_projectId;
    m_detail = std::make_unique<Detail>(QStringLiteral("ProjectDetailData"), nullptr,
                                        [service, userId, id](FetchPolicy policy, std::stop_token stop) {
                                            return fetchDetail(service, userId, id, policy, std::move(stop));
                                        });
    // The sessions store gets the same client and user but its own query. Its paging and loading
    // are separate from the detail resource.
    m_sessions = std::make_unique<SessionsStore>(client, userId, projectQuery(m_projectId));
}

ProjectDetailStore::~ProjectDetailStore() = default;

QCoro::Task<> ProjectDetailStore::loadIfNeeded()
{
    // Both loads start before either is awaited.
    return both(m_detail->loadIfNeeded(), m_sessions->loadIfNeeded());
}

QCoro::Task<> ProjectDetailStore::refresh()
{
    // Refresh goes through the sessions list's resource directly, while loadIfNeeded goes through
    // the sessions store itself.
    return both(m_detail->refresh(), m_sessions->sessions().refresh());
}

#include "moc_ProjectDetailStore.cpp"
