#pragma once

#include "ProjectData.h"

#include "Stores/AgentBrand.h"
#include "Stores/PagedResource.h"

#include <QCoroTask>
#include <QObject>

#include <memory>
#include <optional>
#include <stop_token>

class GraphQLClient;

// The projects of the account, 50 a page, for the projects screen; it fills itself to 500
// projects after the first page, and "Load All" loads the rest. The registry keeps it under
// "projects".
class ProjectsStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoadingPages READ isLoadingPages NOTIFY isLoadingPagesChanged)

public:
    using Projects = PagedResource<ProjectEdgeData, qint64>;
    static constexpr auto registryKey = "projects";
    static constexpr qint64 automaticFill = 500;

    ProjectsStore(GraphQLClient &client, std::optional<qint64> userId, QObject *parent = nullptr);
    ~ProjectsStore() override;

    std::optional<AgentBrand> agent() const { return m_agent; }
    bool isLoadingPages() const { return m_isLoadingPages; }
    // The list is complete: empty, or loaded with no further page.
    bool allLoaded() const;
    Projects &projects() { return *m_projects; }
    const Projects &projects() const { return *m_projects; }
    qint64 loadedCount() const;

    // The first page unless projects are shown or refreshing, then the automatic fill.
    QCoro::Task<> loadIfNeeded();
    // The first page from the service, then as many projects as were loaded (at least 50).
    QCoro::Task<> refresh();
    // A new agent restarts the list from its first page and fills it again.
    QCoro::Task<> setAgent(std::optional<AgentBrand> agent);
    // Loads next pages until `bound` projects are loaded (none when unlimited), the list ends,
    // a page fails or adds nothing, or a newer loop starts. A failed page is tried again.
    QCoro::Task<> loadPages(qint64 bound, bool unlimited, std::stop_token stop = {});

    QCoro::Task<Page<ProjectEdgeData, qint64>> fetchPage(std::optional<qint64> cursor, FetchPolicy policy,
                                                         std::stop_token stop);

Q_SIGNALS:
    void agentChanged();
    void isLoadingPagesChanged();

private:
    void setIsLoadingPages(bool loading);

    GraphQLClient &m_client;
    std::optional<qint64> m_userId;
    std::optional<AgentBrand> m_agent;
    bool m_isLoadingPages = false;
    qint64 m_loopGeneration = 0;
    std::unique_ptr<Projects> m_projects;
};
