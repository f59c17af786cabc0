/*
 * Loads the tray panel's data for one account. refresh() hands load() to the coordinator, which
 * gives it a generation. load() starts the agent, sessions and commands parts and the daemon ping
 * together, and each part writes its fields only while the store exists and its generation is
 * still the coordinator's. prepare() empties everything when the account changes, and
 * needsRefresh() weighs the last completed load's user and time against a freshness limit.
 */
#include "MenuBarStore.h"

#include "Core/ErrorMessages.h"
#include "Core/LogCategory.h"
#include "Core/Logging.h"
#include "Core/PropertyChange.h"
#include "Stores/ActivityWindow.h"
#include "Stores/CodingAgent/CodingAgentStore.h"
#include "Stores/Commands/CommandsLoader.h"
#include "Stores/FetchPolicy.h"
#include "Stores/Sessions/RecentSessions.h"

#include <QTimeZone>

Q_LOGGING_CATEGORY(lcMenuBar, "MenuBar")

namespace {

// The failure's text is the user's data (it may quote the service), so it is logged privately.
void logFailure(const char *part, const std::exception_ptr &error)
{
    logInfo(lcMenuBar, "Menu bar %s load failed: %s", part, qUtf8Printable(Log::priv(userFacingErrorMessage(error))));
}

// An already finished task, awaited in place of an empty ping so that load() needs no branch at
// its await.
QCoro::Task<> nothing()
{
    co_return;
}

} // namespace

MenuBarStore::MenuBarStore(Clock now, QObject *parent) : QObject(parent), m_now(std::move(now))
{
}

// The same account leaves the data alone, so repeated loads for one user keep what is shown; any
// other account clears every field, emits each signal and resets m_loadedUserId, so needsRefresh()
// returns true.
void MenuBarStore::prepare(std::optional<qint64> accountId)
{
    if (accountId == m_dataAccountId)
        return;
    m_dataAccountId = accountId;
    m_loadedUserId.reset();
    setAnthropic(std::nullopt);
    m_codex.reset();
    Q_EMIT codexChanged();
    setTodaySpend(std::nullopt);
    m_sessions.clear();
    Q_EMIT sessionsChanged();
    m_commands.clear();
    Q_EMIT commandsChanged();
    setLastUpdated(std::nullopt);
}

bool MenuBarStore::needsRefresh(qint64 userId, const QDateTime &now, double freshnessSeconds) const
{
    if (!m_lastUpdated)
        return true;
    // Example with freshnessSeconds 60: data loaded at 12:00:00 is fresh at 12:00:59 (59 > 60
    // fails) and stale at 12:01:01. A `now` earlier than m_lastUpdated gives a negative age, so it
    // counts as fresh.
    if (m_loadedUserId && *m_loadedUserId == userId)
        return double(m_lastUpdated->msecsTo(now)) / 1000.0 > freshnessSeconds;
    return true;
}

QCoro::Task<> MenuBarStore::refresh(qint64 userId, GraphQLClient &client, DaemonPing ping, std::stop_token stop)
{
    // A stop requested before the run starts returns without touching the coordinator.
    if (stop.stop_requested())
        co_return;
    QPointer<MenuBarStore> self(this);
    GraphQLClient *service = &client;
    // A named operation: g++ 12 destroys a temporary inside a co_await expression twice.
    const LoadCoordinator::Operation operation = [self, userId, service, ping](qint64 generation,
                                                                             std::stop_token loadStop) -> QCoro::Task<> {
        if (self)
            co_await self->load(userId, generation, *service, ping, loadStop);
    };
    co_await m_coordinator.run(operation, stop);
}

void MenuBarStore::abandonLoad()
{
    // The abandoned load writes nothing more, its own reset of the flag included, so the flag is
    // cleared here.
    m_coordinator.cancel();
    setIsRefreshing(false);
}

QCoro::Task<> MenuBarStore::load(qint64 userId, qint64 generation, GraphQLClient &client, DaemonPing ping,
                                 std::stop_token stop)
{
    // Clears the fields only when userId differs from the bound account.
    prepare(userId);
    setIsRefreshing(true);
    QPointer<MenuBarStore> self(this);
    // All four start before any is awaited.
    QCoro::Task<> daemon = ping ? ping() : nothing();
    QCoro::Task<> agent = loadAgent(userId, generation, client, stop);
    QCoro::Task<> sessions = loadSessions(userId, generation, client, stop);
    QCoro::Task<> commands = loadCommands(userId, generation, client, stop);
    // The awaits are in sequence but the tasks already run side by side; each part catches its own
    // failures, so only the ping's await needs a try.
    co_await std::move(agent);
    co_await std::move(sessions);
    co_await std::move(commands);
    try {
        co_await std::move(daemon);
    } catch (...) {
        // The set-up service records the daemon's state itself; the panel only waits for it.
        logInfo(lcMenuBar, "Menu bar daemon query failed");
    }
    // A superseded load, or one whose store is gone, leaves isRefreshing to the newer load.
    if (!self || !isCurrent(generation))
        co_return;
    setIsRefreshing(false);
    // A stopped load clears the flag but does not mark the data fresh, so needsRefresh() still
    // asks again.
    if (stop.stop_requested())
        co_return;
    // Recorded even when some parts failed: their earlier fields stay and count as updated at this
    // time.
    m_loadedUserId = userId;
    setLastUpdated(m_now());
}

QCoro::Task<> MenuBarStore::loadAgent(qint64 userId, qint64 generation, GraphQLClient &client, std::stop_token stop)
{
    QPointer<MenuBarStore> self(this);
    try {
        const QDateTime now = m_now();
        // The answer covers the last 30 days in the local zone; today's spend is later picked out
        // of its daily rows.
        const ActivityWindow window = ActivityWindow::lastDays(30, now, QTimeZone::systemTimeZone());
        const CodingAgentStats::Answer answer =
            co_await fetchCodingAgentsData(userId, window, FetchPolicy::Refresh, client, stop);
        if (!self || !isCurrent(generation))
            co_return;
        // m_now() is read again after the await, so the day is the one when the answer arrived.
        setTodaySpend(TodaySpendCalculator::spend(answer, m_now()));
        const auto otel = answer.fetchUser().aiCodeOtel();
        setAnthropic(otel.anthropicBlockUsage());
        const auto codex = otel.codexBlockUsage();
        // codexChanged is emitted on every answer, unlike anthropicChanged, which setAnthropic
        // emits only on a change.
        m_codex = codex ? std::optional(CodexBlockUsage(*codex)) : std::nullopt;
        Q_EMIT codexChanged();
    } catch (...) {
        logFailure("agent", std::current_exception());
    }
}

QCoro::Task<> MenuBarStore::loadSessions(qint64 userId, qint64 generation, GraphQLClient &client, std::stop_token stop)
{
    QPointer<MenuBarStore> self(this);
    try {
        std::vector<RecentSessionSummary> sessions = co_await fetchRecentSessions(userId, recentSessionLimit, client, stop);
        if (!self || !isCurrent(generation))
            co_return;
        m_sessions = std::move(sessions);
        Q_EMIT sessionsChanged();
    } catch (...) {
        logFailure("sessions", std::current_exception());
    }
}

QCoro::Task<> MenuBarStore::loadCommands(qint64 userId, qint64 generation, GraphQLClient &client, std::stop_token stop)
{
    QPointer<MenuBarStore> self(this);
    try {
        const CommandsLoader loader(client);
        QList<RecentCommandSummary> commands = co_await loader.recentCommands(userId, recentCommandLimit, stop);
        if (!self || !isCurrent(generation))
            co_return;
        m_commands = std::move(commands);
        Q_EMIT commandsChanged();
    } catch (...) {
        logFailure("commands", std::current_exception());
    }
}

void MenuBarStore::setIsRefreshing(bool refreshing)
{
    assignProperty(this, m_isRefreshing, refreshing, &MenuBarStore::isRefreshingChanged);
}

void MenuBarStore::setAnthropic(std::optional<AnthropicBlockUsage> usage)
{
    // Two usages count as equal when their field data match, and both empty are equal; an
    // unchanged answer emits nothing.
    const auto json = [](const std::optional<AnthropicBlockUsage> &value) {
        return value ? std::optional(value->fieldData()) : std::nullopt;
    };
    if (json(usage) == json(m_anthropic))
        return;
    m_anthropic = std::move(usage);
    Q_EMIT anthropicChanged();
}

void MenuBarStore::setTodaySpend(std::optional<TodaySpendCalculator::Spend> spend)
{
    assignProperty(this, m_todaySpend, spend, &MenuBarStore::todaySpendChanged);
}

void MenuBarStore::setLastUpdated(std::optional<QDateTime> time)
{
    assignProperty(this, m_lastUpdated, std::move(time), &MenuBarStore::lastUpdatedChanged);
}

#include "moc_MenuBarStore.cpp"
