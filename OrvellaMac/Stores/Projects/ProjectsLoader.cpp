/*
 * Turns the two coding-agent project queries into plain data: a page of project rows with their
 * total, and one project with its first sessions and the user's timezone offset. Each fetch fills
 * the query, awaits the client with the given cache policy and stop token, and checks for a stop
 * before reading the answer. Missing dates are resolved by sessionDateOr against a single `now`
 * taken per answer, so every row of one answer shares it.
 */
#include "ProjectsLoader.h"

#include "API/Operations/FetchCodingAgentProject.h"
#include "API/Operations/FetchCodingAgentProjects.h"
#include "Core/Cancellation.h"
#include "Services/GraphQLClient.h"
#include "Stores/StoreError.h"

namespace ProjectsLoader {

std::optional<OrvellaAPI::AICodeProjectFilter> projectFilter(std::optional<AgentBrand> agent)
{
    if (!agent)
        return std::nullopt;
    OrvellaAPI::AICodeProjectFilter filter;
    // Any agent other than claude maps to codex, so a new AgentBrand value would also be sent as
    // codex.
    filter.clientType = *agent == AgentBrand::claude ? OrvellaAPI::AICodeClientType::claudeCode
                                                     : OrvellaAPI::AICodeClientType::codex;
    return filter;
}

QCoro::Task<ProjectsPage> fetchProjectsPage(qint64 userId, qint64 offset, qint64 limit,
                                            std::optional<OrvellaAPI::AICodeProjectFilter> filter, FetchPolicy policy,
                                            GraphQLClient &client, std::stop_token stop)
{
    OrvellaAPI::FetchCodingAgentProjectsQuery operation;
    operation.id = int32OrThrow(userId);
    // An absent filter is sent as an explicit null rather than left out of the query.
    operation.filter = filter ? OrvellaAPI::Nullable<OrvellaAPI::AICodeProjectFilter>(*filter)
                              : OrvellaAPI::Nullable<OrvellaAPI::AICodeProjectFilter>::null();
    operation.pagination = {int32OrThrow(limit), int32OrThrow(offset)};
    const auto data = co_await client.fetch(operation, cachePolicy(policy), stop);
    // Checked after the await so a stop requested while the fetch was pending ends the task before
    // any row is built.
    throwIfCancelled(stop);
    const auto projects = data.fetchUser().aiCodeOtel().projects();
    ProjectsPage page;
    // One timestamp for the whole page keeps every missing date in it equal.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const auto &edge : projects.edges())
        page.projects.push_back(ProjectEdgeData::fromEdge(edge, now));
    page.totalCount = projects.totalCount();
    co_return page;
}

QCoro::Task<std::optional<ProjectDetailData>> fetchProjectDetail(qint64 userId, QString projectId, qint64 sessionsLimit,
                                                                 FetchPolicy policy, GraphQLClient &client,
                                                                 std::stop_token stop)
{
    OrvellaAPI::FetchCodingAgentProjectQuery operation;
    operation.id = int32OrThrow(userId);
    operation.projectId = projectId;
    operation.sessionsPagination = {0, int32OrThrow(sessionsLimit)};
    const auto data = co_await client.fetch(operation, cachePolicy(policy), stop);
    throwIfCancelled(stop);
    const auto project = data.fetchUser().aiCodeOtel().project();
    // A successful answer without the project becomes an empty optional, not an error; the detail
    // store shows that as an empty detail.
    if (!project)
        co_return std::nullopt;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    ProjectDetailData detail;
    detail.id = project->id();
    detail.host = project->host();
    detail.pwd = project->pwd();
    detail.sessionCount = project->sessionCount();
    detail.startTime = sessionDateOr(project->startTime(), now);
    detail.endTime = sessionDateOr(project->endTime(), now);
    const auto sessions = project->sessions();
    for (const auto &edge : sessions.edges())
        detail.sessions.push_back(SessionEdgeData::fromEdge(edge, now));
    // This is the service's count of all the project's sessions, so it can exceed the number
    // fetched into `sessions`.
    detail.sessionsTotal = sessions.totalCount();
    // The offset is taken from the user's preferences in the same answer, not from the machine's
    // time zone.
    detail.timezoneOffset = data.fetchUser().preference().timezoneOffset();
    co_return detail;
}

} // namespace ProjectsLoader
