#pragma once

#include "CommandRecords.h"
#include "CommandsLoader.h"
#include "CommandsQuery.h"

#include "Stores/Hosts/HostsData.h"
#include "Stores/Hosts/HostsLoader.h"
#include "Stores/LoadableResource.h"
#include "Stores/PagedResource.h"

#include <QCoroTask>
#include <QObject>

#include <memory>
#include <optional>

class GraphQLClient;

// The state of the command history screen: the applied query, the command rows of that query
// loaded in pages of 100, the top commands of the last seven days and the user's hosts (for the
// host filter). The store registry owns one per account under the key "commands".
//
// Without a user id every load fails with "No user information available." and nothing is sent.
class CommandsStore : public QObject
{
    Q_OBJECT

public:
    using List = PagedResource<CommandListItem, qint64, CommandRows>;
    using TopCommands = LoadableResource<QList<TopCommandData>>;
    using Hosts = LoadableResource<HostsData>;

    static constexpr auto registryKey = "commands";
    static constexpr qint32 kPageSize = 100;

    CommandsStore(GraphQLClient &client, std::optional<qint64> userId, QObject *parent = nullptr);
    ~CommandsStore() override;

    const CommandsQuery &query() const { return m_query; }
    // Replaced by every effective apply(); listChanged() announces the new one.
    List &list() const { return *m_list; }
    TopCommands &topCommands() const { return *m_topCommands; }
    Hosts &hosts() const { return *m_hosts; }
    std::optional<qint64> userId() const { return m_userId; }
    const CommandsLoader &loader() const { return m_loader; }

    // Loads what is not loaded yet: the top commands and the hosts side by side with the list.
    QCoro::Task<> load();
    // Reloads the top commands, the hosts and the list's first page from the service.
    QCoro::Task<> refresh();
    // Nothing for a query equal to the applied one; otherwise stores it, drops the current list
    // (an answer still in flight for it never arrives) and loads the first page of a new one.
    QCoro::Task<> apply(CommandsQuery query);

Q_SIGNALS:
    void queryChanged();
    void listChanged();

private:
    std::unique_ptr<List> makeList(const OrvellaAPI::CommandFilter &filter) const;

    CommandsLoader m_loader;
    HostsLoader m_hostsLoader;
    std::optional<qint64> m_userId;
    CommandsQuery m_query;
    std::unique_ptr<List> m_list;
    std::unique_ptr<TopCommands> m_topCommands;
    std::unique_ptr<Hosts> m_hosts;
};
