#pragma once

#include "ProjectData.h"

#include "API/Schema/InputObjects.h"
#include "Stores/AgentBrand.h"
#include "Stores/FetchPolicy.h"

#include <QCoroTask>

#include <optional>
#include <stop_token>
#include <vector>

class GraphQLClient;

// The two project operations and their answers; failures of the client reach the caller.
namespace ProjectsLoader {

struct ProjectsPage
{
    std::vector<ProjectEdgeData> projects;
    qint64 totalCount = 0;
};

// The list's filter for an agent: none for all agents, else only `clientType` (no dates).
std::optional<OrvellaAPI::AICodeProjectFilter> projectFilter(std::optional<AgentBrand> agent);

QCoro::Task<ProjectsPage> fetchProjectsPage(qint64 userId, qint64 offset, qint64 limit,
                                            std::optional<OrvellaAPI::AICodeProjectFilter> filter, FetchPolicy policy,
                                            GraphQLClient &client, std::stop_token stop = {});

// None when the service knows no such project.
QCoro::Task<std::optional<ProjectDetailData>> fetchProjectDetail(qint64 userId, QString projectId, qint64 sessionsLimit,
                                                                 FetchPolicy policy, GraphQLClient &client,
                                                                 std::stop_token stop = {});

} // namespace ProjectsLoader
