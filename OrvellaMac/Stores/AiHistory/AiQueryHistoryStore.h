#pragma once

#include "AiQueryFormatting.h"
#include "AiQueryHistoryLoader.h"
#include "AiQueryHistoryRow.h"
#include "Stores/LoadableResource.h"
#include "Stores/PagedResource.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>

class GraphQLClient;

// The AI query history of the signed-in account: the paged list of queries and one detail
// resource per query id asked for. The store registry owns it under "aiQueryHistory"; the
// history screen, its inspector and the detail screen share it.
class AiQueryHistoryStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "aiQueryHistory";
    static constexpr qint32 pageSize = 50;

    using History = PagedResource<AiQueryHistoryRow, qint32>;
    using Detail = LoadableResource<AiQueryHistoryItem>;

    // `userId` is the signed-in user's id as the keychain held it when the store was made;
    // without one every load fails with "No user information available.".
    AiQueryHistoryStore(GraphQLClient &client, std::optional<qint64> userId, QObject *parent = nullptr);
    ~AiQueryHistoryStore() override;

    History &history() { return *m_history; }
    std::optional<qint64> userId() const { return m_userId; }

    // The detail resource of a query, made (without loading it) on the first request and kept
    // while the store lives; the same object for the same id.
    Detail &detail(qint64 id);
    // Whether a detail resource exists for the id (nothing is made).
    bool hasDetail(qint64 id) const { return m_details.contains(id); }

    // Reloads the first page from the service, then each loaded detail in turn. Never throws.
    QCoro::Task<> refresh();

private:
    AiQueryHistoryLoader m_loader;
    std::optional<qint64> m_userId;
    std::unique_ptr<History> m_history;
    std::map<qint64, std::unique_ptr<Detail>> m_details;
};
