// Projects: a page of the projects list and one project's detail through the projects loader.
#include "FuzzGraphQLClient.h"

#include "Stores/Projects/ProjectsLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzGraphQLClient client(data, size);
    qint64 sum = 0;
    // The page is fetched twice on the same input, once with no agent filter and once filtered to
    // claude, so that both filters the loader builds meet the same answer bytes.
    for (const std::optional<AgentBrand> agent : {std::optional<AgentBrand>(), std::optional<AgentBrand>(AgentBrand::claude)}) {
        const auto page = FuzzRun::run(ProjectsLoader::fetchProjectsPage(1, 0, 20, ProjectsLoader::projectFilter(agent),
                                                                          FetchPolicy::Refresh, client));
        if (!page)
            continue;
        // Each decoded field is folded into a sum that is then thrown away, so every field is read
        // without the result mattering; the modulo keeps the sum small.
        sum += page->totalCount % 7;
        for (const ProjectEdgeData &project : page->projects)
            sum += project.name().size() + project.startTime.isValid();
    }
    const auto detail = FuzzRun::run(
        ProjectsLoader::fetchProjectDetail(1, QStringLiteral("project"), 1, FetchPolicy::Refresh, client));
    // The run's result and the value inside it must both be present before the project is read.
    if (detail && *detail)
        sum += (*detail)->name().size() + qint64((*detail)->sessions.size()) + (*detail)->timezoneOffset % 7;
    (void)sum;
    return 0;
}
