#pragma once

#include "SessionEdgeData.h"
#include "SessionsQuery.h"

#include "Stores/PagedResource.h"

#include <QCoroTask>
#include <QObject>

#include <optional>
#include <stop_token>

class GraphQLClient;

// One sessions list loaded 50 rows at a time for its query. The sessions screen's lives in the
// store registry under "sessions"; a project's detail store owns one for that project.
class SessionsStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isApplyingQuery READ isApplyingQuery NOTIFY isApplyingQueryChanged)

public:
    using Sessions = PagedResource<SessionEdgeData, qint64>;
    static constexpr auto registryKey = "sessions";

    SessionsStore(GraphQLClient &client, std::optional<qint64> userId, SessionsQuery query = {},
                  QObject *parent = nullptr);
    ~SessionsStore() override;

    const SessionsQuery &query() const { return m_query; }
    // Stores the query without reloading.
    void setQuery(const SessionsQuery &query);
    bool isApplyingQuery() const { return m_isApplyingQuery; }
    std::optional<qint64> userId() const { return m_userId; }
    Sessions &sessions() { return *m_sessions; }
    const Sessions &sessions() const { return *m_sessions; }

    // The first page from the cache or the service, unless rows are shown or a refresh runs;
    // an empty or failed list is asked for again.
    QCoro::Task<> loadIfNeeded();
    // Switches to the query and waits for its first page. An equal query does nothing; a change
    // of the sort alone keeps the rows on screen until the new page arrives.
    QCoro::Task<> applyQuery(SessionsQuery query);

    // One page of the list for the current query: no cursor is the first.
    QCoro::Task<Page<SessionEdgeData, qint64>> fetchPage(std::optional<qint64> cursor, FetchPolicy policy,
                                                         std::stop_token stop);

Q_SIGNALS:
    void queryChanged();
    void isApplyingQueryChanged();

private:
    void setIsApplyingQuery(bool applying);

    GraphQLClient &m_client;
    std::optional<qint64> m_userId;
    SessionsQuery m_query;
    bool m_isApplyingQuery = false;
    std::unique_ptr<Sessions> m_sessions;
};
