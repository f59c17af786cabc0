#pragma once

#include "TodaySpendCalculator.h"

#include "Stores/CodingAgent/CodexUsage.h"
#include "Stores/CodingAgent/CodingAgentStats.h"
#include "Stores/Commands/CommandRecords.h"
#include "Stores/LoadCoordinator.h"
#include "Stores/Sessions/RecentSessionSummary.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>
#include <stop_token>

class GraphQLClient;

// What the tray panel shows from the service: both agents' quota state, today's spend, the five
// newest sessions and the ten newest commands, for one account at a time. Owned by the panel;
// loads run through its coordinator, so only the newest load writes.
class MenuBarStore : public QObject
{
    Q_OBJECT

public:
    using AnthropicBlockUsage = CodingAgentStats::AnthropicBlockUsage;
    using Clock = std::function<QDateTime()>;
    // Asks the daemon again (the local set-up service keeps the answer); may be empty.
    using DaemonPing = std::function<QCoro::Task<>()>;

    static constexpr qint64 recentSessionLimit = 5;
    static constexpr qint32 recentCommandLimit = 10;

    explicit MenuBarStore(Clock now = &QDateTime::currentDateTimeUtc, QObject *parent = nullptr);

    const std::optional<AnthropicBlockUsage> &anthropic() const { return m_anthropic; }
    const std::optional<CodexBlockUsage> &codex() const { return m_codex; }
    const std::optional<TodaySpendCalculator::Spend> &todaySpend() const { return m_todaySpend; }
    const std::vector<RecentSessionSummary> &sessions() const { return m_sessions; }
    const QList<RecentCommandSummary> &commands() const { return m_commands; }
    std::optional<QDateTime> lastUpdated() const { return m_lastUpdated; }
    bool isRefreshing() const { return m_isRefreshing; }
    std::optional<qint64> dataAccountId() const { return m_dataAccountId; }
    std::optional<qint64> loadedUserId() const { return m_loadedUserId; }
    LoadCoordinator &coordinator() { return m_coordinator; }

    // Binds the store to an account; another account (or none) empties it.
    void prepare(std::optional<qint64> accountId);
    // Whether the held data must be loaded again for this user: nothing loaded, loaded for
    // someone else, or loaded more than `freshnessSeconds` before `now`.
    bool needsRefresh(qint64 userId, const QDateTime &now, double freshnessSeconds) const;
    // One load with the generation the coordinator gave it: the three parts and the daemon ping
    // side by side. Never throws; each part logs its own failure and keeps its fields.
    QCoro::Task<> load(qint64 userId, qint64 generation, GraphQLClient &client, DaemonPing ping,
                       std::stop_token stop = {});
    // Runs load() through the coordinator.
    QCoro::Task<> refresh(qint64 userId, GraphQLClient &client, DaemonPing ping, std::stop_token stop = {});
    // Abandons the running load: its answers are dropped and it writes nothing more.
    void abandonLoad();

    void setIsRefreshing(bool refreshing);

Q_SIGNALS:
    void anthropicChanged();
    void codexChanged();
    void todaySpendChanged();
    void sessionsChanged();
    void commandsChanged();
    void lastUpdatedChanged();
    void isRefreshingChanged();

private:
    QCoro::Task<> loadAgent(qint64 userId, qint64 generation, GraphQLClient &client, std::stop_token stop);
    QCoro::Task<> loadSessions(qint64 userId, qint64 generation, GraphQLClient &client, std::stop_token stop);
    QCoro::Task<> loadCommands(qint64 userId, qint64 generation, GraphQLClient &client, std::stop_token stop);
    bool isCurrent(qint64 generation) const { return m_coordinator.generation() == generation; }
    void setAnthropic(std::optional<AnthropicBlockUsage> usage);
    void setTodaySpend(std::optional<TodaySpendCalculator::Spend> spend);
    void setLastUpdated(std::optional<QDateTime> time);

    Clock m_now;
    std::optional<AnthropicBlockUsage> m_anthropic;
    std::optional<CodexBlockUsage> m_codex;
    std::optional<TodaySpendCalculator::Spend> m_todaySpend;
    std::vector<RecentSessionSummary> m_sessions;
    QList<RecentCommandSummary> m_commands;
    std::optional<QDateTime> m_lastUpdated;
    bool m_isRefreshing = false;
    std::optional<qint64> m_dataAccountId;
    std::optional<qint64> m_loadedUserId;
    LoadCoordinator m_coordinator;
};
