/*
 * Tracks whether the command-line tool is found and what the daemon reports, and derives a gate
 * and a problem from them. check locates the tool, stores it, awaits queryDaemon, then passes the
 * gate. refreshDaemonStatusIfStale calls queryDaemon only when the stored status is too old. All
 * changes go through setReport and setGate, which compare problem() before and after and emit
 * problemChanged only when it differs. The locator, query and clock are replaceable function
 * members.
 */
#include "LocalSetupService.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>

#include <QCoroSignal>

Q_LOGGING_CATEGORY(lcLocalSetup, "LocalSetup")

LocalSetupService::LocalSetupService(QObject *parent)
    : QObject(parent)
    , m_locateCli([]() -> std::optional<QString> {
        const QString path = QStandardPaths::findExecutable(QStringLiteral("orvella"));
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    })
    // No daemon client in this build: the daemon's status stays unknown.
    , m_queryDaemon([](QString) -> QCoro::Task<DaemonStatus> { co_return DaemonStatus::unknown; })
    , m_now([] { return std::chrono::steady_clock::now(); })
{
}

std::optional<LocalSetupService::Problem> LocalSetupService::problem() const
{
    // Nothing is reported before the gate has passed, so no problem shows while the first check
    // runs.
    if (m_gate != Gate::passed || isInstalling() || isRunningAction())
        return std::nullopt;
    if (!m_report.cli)
        return Problem::setupSkipped;
    if (m_report.daemon == DaemonStatus::stopped)
        return Problem::daemonNotRunning;
    return std::nullopt;
}

QCoro::Task<> LocalSetupService::check()
{
    if (m_checking || isInstalling() || isRunningAction())
        co_return;
    m_checking = true;
    // The object may be destroyed while the daemon query is awaited; the guard stops the code
    // after it from touching a dead object.
    QPointer<LocalSetupService> self(this);
    Report report = m_report;
    report.cli = m_locateCli();
    setReport(report);
    co_await queryDaemon();
    if (!self)
        co_return;
    qCInfo(lcLocalSetup, "Local setup check: cli=%d daemon=%d", int(m_report.cli.has_value()),
           int(m_report.daemon == DaemonStatus::running));
    // Nothing here can block yet, so every check passes; the gate never goes back from passed.
    if (m_gate != Gate::passed)
        setGate(Gate::passed);
    m_checking = false;
}

QCoro::Task<> LocalSetupService::refreshDaemonStatusIfStale(double maxAgeSeconds)
{
    if (isInstalling() || isRunningAction())
        co_return;
    const auto maxAge = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(maxAgeSeconds));
    // With maxAgeSeconds 30 and a status stored 10 s ago, nothing is asked; with no status stored
    // yet, the daemon is always asked.
    if (m_daemonCheckedAt && m_now() - *m_daemonCheckedAt < maxAge)
        co_return;
    co_await queryDaemon();
}

QCoro::Task<> LocalSetupService::queryDaemon()
{
    QPointer<LocalSetupService> self(this);
    if (m_daemonPingRunning) {
        // A second caller only waits for the running query's signal and stores nothing itself.
        co_await qCoro(this, &LocalSetupService::daemonPingFinished);
        co_return;
    }
    m_daemonPingRunning = true;
    const quint64 seen = m_daemonRevision;
    DaemonStatus status = DaemonStatus::unknown;
    try {
        status = co_await m_queryDaemon(QString::fromLatin1(defaultSocketPath));
    } catch (...) {
        qCWarning(lcLocalSetup, "Daemon status query failed");
    }
    if (!self)
        co_return;
    m_daemonPingRunning = false;
    // A status stored meanwhile by another check wins.
    if (m_daemonRevision == seen) {
        Report report = m_report;
        report.daemon = status;
        setReport(report);
        ++m_daemonRevision;
        m_daemonCheckedAt = m_now();
    }
    // Emitted whether or not the result was stored, so callers waiting above resume either way.
    Q_EMIT daemonPingFinished();
}

void LocalSetupService::setGate(Gate gate)
{
    if (m_gate == gate)
        return;
    // Taken under the old gate, so a change caused by the gate alone still emits problemChanged:
    // going from checking to passed with no tool found yields setupSkipped.
    const auto before = problem();
    m_gate = gate;
    Q_EMIT gateChanged();
    if (problem() != before)
        Q_EMIT problemChanged();
}

void LocalSetupService::setReport(const Report &report)
{
    if (m_report == report)
        return;
    const auto before = problem();
    m_report = report;
    if (problem() != before)
        Q_EMIT problemChanged();
}
