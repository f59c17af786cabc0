#pragma once

#include "AuditLogEntry.h"

#include "Stores/FetchPolicy.h"
#include "Stores/Page.h"
#include "Stores/PagedResource.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>

#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

class GraphQLClient;

using AuditLogPage = Page<AuditLogEntry, qint64>;

// One page of the account's security events: the events after `cursor` (the first page
// without one), filtered to a category when one is given. The page names the last event's id
// as its next cursor when it is full. The user id and the cursor must fit 32 bits, or a
// StoreError with the generic text is thrown and nothing is sent.
QCoro::Task<AuditLogPage> fetchAuditLogPage(GraphQLClient &client, qint64 userId,
                                            std::optional<AuditLogCategory> category, std::optional<qint64> cursor,
                                            qint32 limit, FetchPolicy policy, std::stop_token stop = {});

// The security log of the signed-in account: the chosen category, the selection and the
// paged list of events for that category. The store registry owns it under "securityLog";
// the security log screen drives its resource.
class SecurityLogStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "securityLog";
    static constexpr qint32 pageSize = 20;
    static constexpr qint64 firstPageCursor = 536870912; // 2^29: asks for the newest events
    using Resource = PagedResource<AuditLogEntry, qint64>;

    SecurityLogStore(GraphQLClient &client, std::optional<qint64> userId, QObject *parent = nullptr);
    ~SecurityLogStore() override;

    std::optional<AuditLogCategory> category() const { return m_category; }
    void setCategory(std::optional<AuditLogCategory> category);
    const QSet<qint64> &selection() const { return m_selection; }
    void setSelection(const QSet<qint64> &selection);
    Resource &resource() { return *m_resource; }

    // Rebuilds the resource when the category changed since it was built (emptying the
    // selection), then loads the first page unless one is shown.
    QCoro::Task<> load();
    // The loaded entries whose id is selected, in list order.
    std::vector<AuditLogEntry> selectedEntries() const;

Q_SIGNALS:
    void categoryChanged();
    void selectionChanged();
    void resourceChanged();

private:
    std::unique_ptr<Resource> makeResource(std::optional<AuditLogCategory> category);

    GraphQLClient &m_client;
    std::optional<qint64> m_userId;
    std::optional<AuditLogCategory> m_category;
    std::optional<AuditLogCategory> m_loadedCategory;
    QSet<qint64> m_selection;
    std::unique_ptr<Resource> m_resource;
};
