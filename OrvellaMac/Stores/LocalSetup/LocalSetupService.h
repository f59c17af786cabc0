#pragma once

#include "LocalSetupTypes.h"
#include "OutputLineSplitter.h"
#include "Services/FileDownload.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

class GraphQLClient;
class QFile;
struct LocalCLIConfig;

// The one model of this machine's local set-up: whether the command-line tool is installed and
// linked to the account, whether the agents send telemetry to the daemon and whether the daemon
// answers. It decides the main window's launch gate, runs the full set-up and the single repair
// actions with a log of every command, and answers daemon pings for the tray and the sidebar.
// The application model owns the one instance; it lives on the GUI thread.
class LocalSetupService : public QObject
{
    Q_OBJECT

public:
    using Gate = LocalSetup::Gate;
    using Problem = LocalSetupProblem;
    using Report = LocalSetup::Report;
    using Step = LocalSetup::Step;
    using StepID = LocalSetup::StepID;
    using StepState = LocalSetup::StepState;
    using Action = LocalSetup::Action;
    using ActionFailure = LocalSetup::ActionFailure;
    using Status = DaemonStatusClient::Status;

    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using WallClock = std::function<QDateTime()>;
    // Waits the given time; throws CancellationError once `stop` is requested.
    using Sleeper = std::function<QCoro::Task<>(std::chrono::milliseconds, std::stop_token)>;
    using DaemonQuery = std::function<QCoro::Task<Status>(QString socketPath, double timeoutSeconds)>;
    using CliFinder = std::function<QCoro::Task<std::optional<LocalCLIInstall>>(bool allowShellLookup)>;

    static constexpr int maxLogLines = 400;
    static constexpr std::chrono::milliseconds finishPause{1600};
    static constexpr std::chrono::seconds daemonWaitLimit{20};
    static constexpr std::chrono::milliseconds daemonRetryPause{500};

    explicit LocalSetupService(QObject *parent = nullptr);
    ~LocalSetupService() override;

    // Seams for tests and the platform; set before the first check.
    void setMachine(LocalMachine machine) { m_machine = std::move(machine); }
    void setClock(Clock clock) { m_now = std::move(clock); }
    void setWallClock(WallClock clock) { m_wallNow = std::move(clock); }
    void setSleeper(Sleeper sleeper) { m_sleep = std::move(sleeper); }
    void setDaemonQuery(DaemonQuery query) { m_queryDaemon = std::move(query); }
    void setCliFinder(CliFinder finder) { m_findCli = std::move(finder); }
    void setWebBaseUrl(QUrl url) { m_webBase = std::move(url); }
    void setComputerName(QString name) { m_computerName = std::move(name); }
    // The installer's download: 60 s of silence, 120 s in all and 8 MiB at most unless set.
    void setInstallerLimits(FileDownload::Limits limits) { m_installerLimits = limits; }

    // This user's machine, looked up on first use unless a test set one.
    const LocalMachine &machine() const;
    QUrl webBaseUrl() const { return m_webBase; }
    // <web base>/i, the installer's address.
    QUrl installerUrl() const;

    Gate gate() const { return m_gate; }
    const Report &report() const { return m_report; }
    bool isChecking() const { return m_isChecking; }
    bool isInstalling() const { return m_isInstalling; }
    bool didFinish() const { return m_didFinish; }
    const std::vector<Step> &steps() const { return m_steps; }
    const QStringList &log() const { return m_log; }
    int logRevision() const { return m_logRevision; }
    const std::optional<QUrl> &handshakeURL() const { return m_handshakeURL; }
    const std::optional<Action> &runningAction() const { return m_runningAction; }
    const std::optional<ActionFailure> &actionFailure() const { return m_actionFailure; }
    const std::optional<QDateTime> &daemonCheckedAt() const { return m_daemonCheckedAt; }
    bool hasInstallTask() const { return m_installStop.has_value(); }
    bool hasActionTask() const { return m_actionStop.has_value(); }
    // A check, a full set-up or an action runs.
    bool isBusy() const { return m_isInstalling || m_runningAction.has_value(); }

    std::optional<Problem> problem() const;

    // Never throw. A check returns at once while a check, a full set-up or an action runs.
    QCoro::Task<> check();
    QCoro::Task<> refreshReport();
    void skipForThisLaunch();
    // One query at a time; concurrent callers share its answer.
    QCoro::Task<Status> pingDaemon();
    QCoro::Task<> refreshDaemonIfStale(double maxAgeSeconds);
    void applyDaemonStatus(const Status &status);

    void startSetup(GraphQLClient &network, bool isSignedIn);
    void restartSetup(GraphQLClient &network, bool isSignedIn);
    void runAction(Action action);
    // The views' Cancel: stops the running full set-up, then the running action.
    void cancelInstall();
    void cancelAction();

Q_SIGNALS:
    void gateChanged();
    void problemChanged();
    void reportChanged();
    void logChanged();
    // Any observable field changed (the views redraw from the whole state).
    void changed();
    void daemonPingFinished(const DaemonStatusClient::Status &status);

private:
    QCoro::Task<> runSetup(GraphQLClient *network, bool isSignedIn, std::stop_token stop);
    QCoro::Task<> executeAction(Action action, std::stop_token stop);
    QCoro::Task<std::pair<LocalCLIInstall, bool>> setUpCLIStep(std::stop_token stop);
    QCoro::Task<bool> setUpAccountStep(LocalCLIInstall cli, GraphQLClient *network, bool isSignedIn,
                                       std::stop_token stop);
    QCoro::Task<> setUpAgentTrackingStep(LocalCLIInstall cli, bool shouldInstall, std::stop_token stop);
    QCoro::Task<> setUpDaemonStep(LocalCLIInstall cli, std::stop_token stop);
    QCoro::Task<> restartDaemon(LocalCLIInstall cli, std::stop_token stop);
    QCoro::Task<LocalCLIInstall> installCLI(std::stop_token stop);
    QCoro::Task<LocalCLIInstall> requireCLI();
    // Streams the installer into the file; a body that is not whole fails, never runs.
    QCoro::Task<> downloadInstaller(QFile &file, std::stop_token stop);
    QCoro::Task<std::optional<QString>> createCLIToken(GraphQLClient *network, std::stop_token stop);
    // Runs a command with its output into the log; runner failures become set-up failures.
    QCoro::Task<int> runCommand(QString program, QStringList arguments, std::chrono::milliseconds timeout,
                                std::stop_token stop);
    // Every daemon query goes through here: a failure is logged once until its reason changes
    // or the daemon answers, so that a poll does not repeat it.
    QCoro::Task<Status> queryDaemon(QString socketPath, double timeoutSeconds);
    void logDaemonFailureOnce(const Status &status);
    QString socketPathFromConfig() const;
    // The daemon's socket as the configuration names it, or the default one.
    QString socketPathIn(const LocalCLIConfig &config) const;

    void appendLog(const QString &text, bool replacesPrevious = false);
    void clearLog();
    void handleCommandOutput(const OutputLine &line);
    void setStepState(StepID id, StepState state);
    void setGate(Gate gate);
    // The report with the daemon just checked: the check's times are now.
    void setCheckedReport(const Report &report);
    void setHandshakeURL(std::optional<QUrl> url);
    void finishSetup();
    void finishAction();
    void startReportRefresh();
    void notifyChanged();

    // Filled on first use: the user database lookup costs more than the start-up can spare.
    mutable std::optional<LocalMachine> m_machine;
    Clock m_now;
    WallClock m_wallNow;
    Sleeper m_sleep;
    DaemonQuery m_queryDaemon;
    CliFinder m_findCli;
    QUrl m_webBase;
    QString m_computerName;
    FileDownload::Limits m_installerLimits{std::chrono::seconds(60), std::chrono::seconds(120), 8 * 1024 * 1024};
    QNetworkAccessManager m_network;

    Gate m_gate = Gate::checking;
    Report m_report;
    bool m_isChecking = false;
    bool m_isInstalling = false;
    bool m_didFinish = false;
    std::vector<Step> m_steps;
    QStringList m_log;
    int m_logRevision = 0;
    std::optional<QUrl> m_handshakeURL;
    std::optional<QString> m_loggedDaemonFailure;
    std::optional<Action> m_runningAction;
    std::optional<ActionFailure> m_actionFailure;
    std::optional<QDateTime> m_daemonCheckedAt;
    std::optional<std::chrono::steady_clock::time_point> m_daemonCheckedAtMonotonic;
    std::optional<std::stop_source> m_installStop;
    std::optional<std::stop_source> m_actionStop;
    bool m_daemonPingInFlight = false;
    quint64 m_daemonRevision = 0;
    std::optional<Problem> m_lastProblem;
};
