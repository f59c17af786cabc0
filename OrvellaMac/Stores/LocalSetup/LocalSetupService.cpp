/*
 * Keeps the service's state and its lighter work: default seams, the launch check, the report,
 * daemon pings, the log and the change signals. Every state change ends in notifyChanged, which
 * emits problemChanged only when problem() differs from last time, then changed. setCheckedReport
 * is the one place a report is stored. It bumps m_daemonRevision, so a ping started before it
 * cannot overwrite it. All daemon queries pass through queryDaemon, which logs a repeated failure
 * only once.
 */
#include "LocalSetupService.h"

#include "ShellCommandRunner.h"

#include "API/IntegrationInputs.h"
#include "API/Operations/CreateOpenToken.h"
#include "Core/AwaitSignal.h"
#include "Core/Cancellation.h"
#include "Core/DetachedTask.h"
#include "Core/LogCategory.h"
#include "Core/ServiceConfiguration.h"
#include "Services/GraphQLClient.h"

#include <QFile>
#include <QNetworkReply>
#include <QPointer>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>

Q_LOGGING_CATEGORY(lcLocalSetup, "LocalSetup")
Q_DECLARE_LOGGING_CATEGORY(lcDaemonStatus)

using namespace std::chrono_literals;
using LocalSetup::StepID;
using Kind = LocalSetup::StepState::Kind;

namespace {

// A sleep that a stop request ends early.
class StoppableSleep : public QObject
{
    Q_OBJECT

public:
    // A single-shot timer ends the sleep through stop(), unless a queued stop gets there first.
    explicit StoppableSleep(std::chrono::milliseconds duration)
    {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &StoppableSleep::stop);
        m_timer.start(duration);
    }
    // Ends the sleep once, whether the time ran out or a stop came first.
    void stop()
    {
        m_timer.stop();
        // Both the timeout and a stop request can reach here; m_ended lets ended fire only once.
        if (m_ended)
            return;
        m_ended = true;
        Q_EMIT ended();
    }

Q_SIGNALS:
    void ended();

private:
    QTimer m_timer;
    bool m_ended = false;
};

// Throws before starting if already stopped. The stop callback may run on whichever thread
// requests the stop, so it queues stop() onto the sleep object's thread instead of calling it. The
// callback is declared after the sleep, so it is unregistered before the sleep is destroyed.
QCoro::Task<> sleepUnlessStopped(std::chrono::milliseconds duration, std::stop_token stop)
{
    throwIfCancelled(stop);
    StoppableSleep sleep(duration);
    StoppableSleep *raw = &sleep;
    std::stop_callback onStop(stop, [raw] { QMetaObject::invokeMethod(raw, [raw] { raw->stop(); }, Qt::QueuedConnection); });
    co_await awaitSignal(raw, &StoppableSleep::ended);
    // A sleep ended by a stop throws CancellationError; one whose time ran out returns normally.
    throwIfCancelled(stop);
}

// The pretty host name when one is set, else the host name.
QString currentComputerName()
{
    QFile file(QStringLiteral("/etc/machine-info"));
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.startsWith("PRETTY_HOSTNAME="))
                continue;
            // 16 is the length of "PRETTY_HOSTNAME=". A quoted value loses its first and last
            // characters, so PRETTY_HOSTNAME="Work Laptop" gives Work Laptop.
            QString value = QString::fromUtf8(line.mid(16)).trimmed();
            if (value.size() >= 2 && (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\''))))
                value = value.mid(1, value.size() - 2);
            if (!value.isEmpty())
                return value;
        }
    }
    // Used when the file is missing or has no nonempty pretty name.
    return QSysInfo::machineHostName();
}

} // namespace

LocalSetupService::LocalSetupService(QObject *parent)
    : QObject(parent)
    , m_now([] { return std::chrono::steady_clock::now(); })
    , m_wallNow([] { return QDateTime::currentDateTime(); })
    , m_sleep(sleepUnlessStopped)
    , m_queryDaemon(DaemonStatusClient::status)
    , m_webBase(ServiceConfiguration::webBaseUrl())
    , m_computerName(currentComputerName())
{
    // Set in the body as a lambda over this, so machine() is looked up only when the finder first
    // runs.
    m_findCli = [this](bool allowShellLookup) { return LocalCLIProbes::findLocalCLI(allowShellLookup, machine()); };
}

// A const method filling a mutable cache; a machine set through setMachine is never replaced.
const LocalMachine &LocalSetupService::machine() const
{
    if (!m_machine)
        m_machine = LocalMachine::current();
    return *m_machine;
}

LocalSetupService::~LocalSetupService()
{
    // Running children are stopped by their runs as the tasks unwind.
    if (m_installStop)
        m_installStop->request_stop();
    if (m_actionStop)
        m_actionStop->request_stop();
}

QUrl LocalSetupService::installerUrl() const
{
    return ServiceConfiguration::appendingPath(m_webBase, u"/i");
}

std::optional<LocalSetupService::Problem> LocalSetupService::problem() const
{
    // Reports a problem only once the gate has passed and no set-up or action runs. A missing tool
    // gives setupSkipped and a stopped daemon daemonNotRunning; any other daemon status gives
    // none.
    if (m_gate != Gate::passed || isBusy())
        return std::nullopt;
    if (!m_report.cli)
        return Problem::setupSkipped;
    if (m_report.daemon.isStopped())
        return Problem::daemonNotRunning;
    return std::nullopt;
}

// MARK: check, report and daemon

QCoro::Task<> LocalSetupService::check()
{
    // m_isChecking prevents overlapping checks.
    if (m_isChecking || isBusy())
        co_return;
    QPointer<LocalSetupService> self(this);
    m_isChecking = true;
    notifyChanged();
    co_await refreshReport();
    if (!self)
        co_return;
    logInfo(lcLocalSetup, "Local setup check: cli=%d daemon=%d", int(m_report.cli.has_value()),
           int(m_report.daemon.isRunning()));
    // The gate is decided only while it has not passed. Once passed, a later check never blocks it
    // again.
    if (m_gate != Gate::passed)
        setGate(m_report.isReady() ? Gate::passed : Gate::blocked);
    m_isChecking = false;
    notifyChanged();
}

QString LocalSetupService::socketPathFromConfig() const
{
    return socketPathIn(LocalCLIProbes::readLocalCLIConfig(machine()));
}

QString LocalSetupService::socketPathIn(const LocalCLIConfig &config) const
{
    // A configured path may start with "~", which is expanded against this machine's home.
    return config.socketPath ? machine().expandTilde(*config.socketPath) : QString::fromLatin1(LocalSetup::defaultSocketPath);
}

QCoro::Task<> LocalSetupService::refreshReport()
{
    QPointer<LocalSetupService> self(this);
    // true allows the shell lookup, which the set-up steps skip.
    const std::optional<LocalCLIInstall> cli = co_await m_findCli(true);
    if (!self)
        co_return;
    const LocalCLIConfig config = LocalCLIProbes::readLocalCLIConfig(machine());
    const QString socketPath = socketPathIn(config);
    // A 2 s timeout, against the 1 s of the polls in restartDaemon.
    auto query = queryDaemon(socketPath, 2.0);
    const Status daemon = co_await std::move(query);
    if (!self)
        co_return;
    Report report;
    report.cli = cli;
    report.daemon = daemon;
    report.isAccountConnected = config.isAccountConnected;
    report.tracksClaude = LocalCLIProbes::isAgentTrackingConfigured(AgentBrand::claude, machine());
    report.tracksCodex = LocalCLIProbes::isAgentTrackingConfigured(AgentBrand::codex, machine());
    report.socketPath = socketPath;
    setCheckedReport(report);
}

void LocalSetupService::skipForThisLaunch()
{
    // Refused during a full set-up but not during an action.
    if (m_isInstalling)
        return;
    logInfo(lcLocalSetup, "Local setup skipped for this launch");
    if (m_gate != Gate::passed)
        setGate(Gate::passed);
}

QCoro::Task<LocalSetupService::Status> LocalSetupService::pingDaemon()
{
    QPointer<LocalSetupService> self(this);
    // A second caller waits for the first query's signal and returns the same status.
    if (m_daemonPingInFlight) {
        const Status shared = co_await awaitSignal(this, &LocalSetupService::daemonPingFinished);
        co_return shared;
    }
    m_daemonPingInFlight = true;
    // If a report is stored while the query runs, the revision moves on and this answer is not
    // applied.
    const quint64 seen = m_daemonRevision;
    const QString socketPath = socketPathFromConfig();
    auto query = queryDaemon(socketPath, 2.0);
    const Status status = co_await std::move(query);
    if (!self)
        co_return status;
    m_daemonPingInFlight = false;
    // A report stored meanwhile is newer than this answer.
    if (m_daemonRevision == seen)
        applyDaemonStatus(status);
    Q_EMIT daemonPingFinished(status);
    co_return status;
}

QCoro::Task<LocalSetupService::Status> LocalSetupService::queryDaemon(QString socketPath, double timeoutSeconds)
{
    QPointer<LocalSetupService> self(this);
    auto query = m_queryDaemon(std::move(socketPath), timeoutSeconds);
    const Status status = co_await std::move(query);
    if (self)
        logDaemonFailureOnce(status);
    co_return status;
}

void LocalSetupService::logDaemonFailureOnce(const Status &status)
{
    // A failure is logged only when its reason differs from the last one logged. A running answer
    // clears the memory so the next failure logs again. A status neither stopped nor running
    // leaves it untouched.
    const DaemonStatusClient::Stopped *stopped = status.asStopped();
    if (!stopped) {
        if (status.isRunning())
            m_loggedDaemonFailure.reset();
        return;
    }
    if (m_loggedDaemonFailure == stopped->reason)
        return;
    m_loggedDaemonFailure = stopped->reason;
    logInfo(lcDaemonStatus, "Daemon status query failed: %s", qUtf8Printable(stopped->reason));
}

QCoro::Task<> LocalSetupService::refreshDaemonIfStale(double maxAgeSeconds)
{
    if (isBusy())
        co_return;
    // Seconds as a double become a steady-clock duration. For example, 30.0 pings only if the last
    // check was 30 s ago or more, and no earlier check always pings.
    const auto maxAge = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(maxAgeSeconds));
    if (m_daemonCheckedAtMonotonic && m_now() - *m_daemonCheckedAtMonotonic < maxAge)
        co_return;
    co_await pingDaemon();
}

void LocalSetupService::applyDaemonStatus(const Status &status)
{
    // Copies the report and replaces only its daemon status, so the time and revision still move
    // on.
    Report report = m_report;
    report.daemon = status;
    setCheckedReport(report);
}

// MARK: state

void LocalSetupService::notifyChanged()
{
    const std::optional<Problem> current = problem();
    if (current != m_lastProblem) {
        m_lastProblem = current;
        Q_EMIT problemChanged();
    }
    Q_EMIT changed();
}

void LocalSetupService::setGate(Gate gate)
{
    if (m_gate == gate)
        return;
    m_gate = gate;
    Q_EMIT gateChanged();
    notifyChanged();
}

void LocalSetupService::setCheckedReport(const Report &report)
{
    m_report = report;
    // A ping answered before this report is older than it and must not overwrite it.
    ++m_daemonRevision;
    // Wall time is kept for display and steady time for the staleness test in
    // refreshDaemonIfStale.
    m_daemonCheckedAt = m_wallNow();
    m_daemonCheckedAtMonotonic = m_now();
    Q_EMIT reportChanged();
    notifyChanged();
}

void LocalSetupService::setHandshakeURL(std::optional<QUrl> url)
{
    if (m_handshakeURL == url)
        return;
    m_handshakeURL = std::move(url);
    notifyChanged();
}

void LocalSetupService::appendLog(const QString &text, bool replacesPrevious)
{
    // replacesPrevious lets an output line overwrite the last one; with an empty log it is
    // appended instead.
    if (replacesPrevious && !m_log.isEmpty())
        m_log.last() = text;
    else
        m_log.append(text);
    // Capped at maxLogLines: the 401st line drops the first.
    if (m_log.size() > maxLogLines)
        m_log.remove(0, m_log.size() - maxLogLines);
    // Bumped on every change, so the views can tell a new line even when the count stays at 400.
    ++m_logRevision;
    Q_EMIT logChanged();
    notifyChanged();
}

void LocalSetupService::clearLog()
{
    m_log.clear();
    ++m_logRevision;
    Q_EMIT logChanged();
    notifyChanged();
}

void LocalSetupService::handleCommandOutput(const OutputLine &line)
{
    appendLog(line.text, line.replacesPrevious);
    // Only the first handshake address is taken, and only from a line containing
    // "/cli/integration".
    if (m_handshakeURL || !line.text.contains(QStringLiteral("/cli/integration")))
        return;
    const qsizetype start = line.text.indexOf(QStringLiteral("https://"));
    if (start < 0)
        return;
    qsizetype end = start;
    while (end < line.text.size() && !line.text.at(end).isSpace())
        ++end;
    const QUrl url(line.text.mid(start, end - start), QUrl::StrictMode);
    // Only an address of the service's own web site is offered to open.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()
        || url.host().compare(m_webBase.host(), Qt::CaseInsensitive) != 0)
        return;
    setHandshakeURL(url);
}

void LocalSetupService::setStepState(StepID id, StepState state)
{
    // An id not in m_steps is ignored; during an action the list is empty, so nothing changes.
    for (Step &step : m_steps) {
        if (step.id == id) {
            if (step.state == state)
                return;
            step.state = std::move(state);
            notifyChanged();
            return;
        }
    }
}

void LocalSetupService::startReportRefresh()
{
    // Started without awaiting; the caller goes on at once while the report refreshes in the
    // background.
    detach(refreshReport(), this, {});
}

#include "LocalSetupService.moc"

#include "moc_LocalSetupService.cpp"
