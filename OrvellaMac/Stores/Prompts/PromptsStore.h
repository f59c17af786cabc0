#pragma once

#include "PromptsSessionData.h"

#include "API/Schema/InputObjects.h"
#include "Stores/PagedResource.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class GraphQLClient;

// The signed-in user as the prompts answer names them.
struct PromptAuthor
{
    QString name;
    std::optional<QString> avatarUrl;

    bool operator==(const PromptAuthor &) const = default;
};

// The prompts browser's search: the sessions with the user's prompts, 30 a page, newest first,
// inside a date window that every first page moves up to the present. The registry keeps it
// under "prompts", so the search survives leaving the screen.
class PromptsStore : public QObject
{
    Q_OBJECT

public:
    using Sessions = PagedResource<PromptsSessionData, qint64>;
    using Clock = std::function<QDateTime()>;
    static constexpr auto registryKey = "prompts";

    struct Summary
    {
        qint64 totalSessions = 0;
        qint64 totalPrompts = 0;
        PromptAuthor author;

        bool operator==(const Summary &) const = default;
    };

    PromptsStore(GraphQLClient &client, std::optional<qint64> userId, QObject *parent = nullptr);
    ~PromptsStore() override;

    // Tests fix the moment that first pages take as the window's end.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    const QString &keyword() const { return m_keyword; }
    PromptsClientTypeFilter client() const { return m_client; }
    PromptsDateRangeFilter range() const { return m_range; }
    const std::optional<Summary> &summary() const { return m_summary; }
    const QDateTime &windowEnd() const { return m_windowEnd; }
    Sessions &sessions() { return *m_sessions; }
    const Sessions &sessions() const { return *m_sessions; }
    bool hasActiveFilters() const;

    // Applies a search or filter change (none keeps the value) and reloads; an unchanged
    // search after trimming does nothing.
    QCoro::Task<> apply(std::optional<QString> keyword, std::optional<PromptsClientTypeFilter> client,
                        std::optional<PromptsDateRangeFilter> range);
    QCoro::Task<> refresh();

    QCoro::Task<Page<PromptsSessionData, qint64>> fetchPage(std::optional<qint64> cursor, FetchPolicy policy,
                                                            std::stop_token stop);

    // The filter of a search: the window of `range` days before `windowEnd`, the trimmed
    // keyword or null, the client, host and path null, and no project key.
    static OrvellaAPI::AICodeSessionFilter sessionFilter(const QString &keyword, PromptsClientTypeFilter client,
                                                         PromptsDateRangeFilter range, const QDateTime &windowEnd);

Q_SIGNALS:
    void keywordChanged();
    void clientChanged();
    void rangeChanged();
    void summaryChanged();

private:
    GraphQLClient &m_graphQL;
    std::optional<qint64> m_userId;
    Clock m_clock;
    QString m_keyword;
    PromptsClientTypeFilter m_client = PromptsClientTypeFilter::all;
    PromptsDateRangeFilter m_range = PromptsDateRangeFilter::thirtyDays;
    std::optional<Summary> m_summary;
    QDateTime m_windowEnd;
    std::unique_ptr<Sessions> m_sessions;
};
