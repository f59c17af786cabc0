#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// Whether this machine is set up for the service (command-line tool, account link, daemon),
// which the main window's gate follows, and what the sidebar reports about it. The application
// model owns the one instance.
//
// Installing and repairing are not part of this build yet: a check looks for the command-line
// tool and asks the daemon for its status, and always passes the gate.
class LocalSetupService : public QObject
{
    Q_OBJECT

public:
    enum class Gate { checking, blocked, passed };
    enum class Problem { setupSkipped, daemonNotRunning };
    enum class DaemonStatus { running, stopped, unknown };

    struct Report
    {
        // Where the command-line tool was found; none when it was not.
        std::optional<QString> cli;
        DaemonStatus daemon = DaemonStatus::unknown;
        bool operator==(const Report &) const = default;
    };

    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // Finds the command-line tool; the default looks for "orvella" on the PATH.
    using CliLocator = std::function<std::optional<QString>()>;
    // Asks the daemon listening on the socket for its status.
    using DaemonQuery = std::function<QCoro::Task<DaemonStatus>(QString socketPath)>;

    static constexpr auto defaultSocketPath = "/tmp/orvella.sock";

    explicit LocalSetupService(QObject *parent = nullptr);

    // Seams for tests and for the platform's daemon client; set before the first check.
    void setCliLocator(CliLocator locator) { m_locateCli = std::move(locator); }
    void setDaemonQuery(DaemonQuery query) { m_queryDaemon = std::move(query); }
    void setClock(Clock clock) { m_now = std::move(clock); }

    Gate gate() const { return m_gate; }
    bool isInstalling() const { return false; }
    bool isRunningAction() const { return false; }
    const Report &report() const { return m_report; }
    std::optional<Problem> problem() const;

    // Never throws; returns at once while another check runs.
    QCoro::Task<> check();
    // Asks the daemon again unless its status is younger than `maxAgeSeconds`; joins a query
    // already in flight. Never throws.
    QCoro::Task<> refreshDaemonStatusIfStale(double maxAgeSeconds);

Q_SIGNALS:
    void gateChanged();
    void problemChanged();
    // A daemon query ended, whatever it found.
    void daemonPingFinished();

private:
    // One query at a time: a second caller waits for the running one.
    QCoro::Task<> queryDaemon();
    void setGate(Gate gate);
    void setReport(const Report &report);

    CliLocator m_locateCli;
    DaemonQuery m_queryDaemon;
    Clock m_now;
    Gate m_gate = Gate::checking;
    Report m_report;
    bool m_checking = false;
    bool m_daemonPingRunning = false;
    quint64 m_daemonRevision = 0;
    std::optional<std::chrono::steady_clock::time_point> m_daemonCheckedAt;
};
