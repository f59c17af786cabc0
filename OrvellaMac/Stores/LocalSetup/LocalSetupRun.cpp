// The working half of LocalSetupService: the full set-up, the repair actions and the commands
// they run.
#include "LocalSetupService.h"

#include "ShellCommandRunner.h"

#include "API/IntegrationInputs.h"
#include "API/Operations/CreateOpenToken.h"
#include "Core/Cancellation.h"
#include "Core/DetachedTask.h"
#include "Core/ErrorMessages.h"
#include "Core/LogCategory.h"
#include "Core/TransportError.h"
#include "Services/GraphQLClient.h"

#include <QFile>
#include <QNetworkRequest>
#include <QPointer>
#include <QTemporaryDir>

// The category is defined in the service's other source file; declaring it here lets this file's
// log calls write to the same "LocalSetup" category.
Q_DECLARE_LOGGING_CATEGORY(lcLocalSetup)

using namespace std::chrono_literals;
using LocalSetup::StepID;
using Kind = LocalSetup::StepState::Kind;

namespace {

// The last log line of any set-up or action that ends by cancellation; runSetup and executeAction
// both append it.
const QString cancelledLine = QStringLiteral("Cancelled.");

} // namespace

// Types a coroutine's frame holds: named rather than file-local, since g++ warns of a frame
// field whose type is in an anonymous namespace.
namespace LocalSetupRunFrame {

// How a set-up run or action that threw ends: cancelled, or failed with the failure to show.
struct RunEnd
{
    bool cancelled = false;
    std::optional<LocalSetupFailure> failure;
};

} // namespace LocalSetupRunFrame

namespace {

using LocalSetupRunFrame::RunEnd;

// Rethrows the caught exception to sort it into one of three outcomes. A null pointer means the
// run finished, so it gives neither flag nor failure. CancellationError gives cancelled. A
// LocalSetupFailure is kept as thrown. Anything else becomes an unexpected failure carrying its
// user-facing message.
RunEnd runEndOf(const std::exception_ptr &error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const CancellationError &) {
        return {true, std::nullopt};
    } catch (const LocalSetupFailure &failure) {
        return {false, failure};
    } catch (...) {
        return {false, LocalSetupFailure::unexpected(userFacingErrorMessage(std::current_exception()))};
    }
}

// A state with no failure attached; only StepState::failed carries one.
LocalSetup::StepState stateOf(Kind kind)
{
    return LocalSetup::StepState{kind, std::nullopt};
}

} // namespace

// MARK: starting and ending

void LocalSetupService::startSetup(GraphQLClient &network, bool isSignedIn)
{
    // One run at a time. m_didFinish also refuses a second full set-up after a successful one
    // until restartSetup clears it.
    if (m_isInstalling || m_runningAction || m_didFinish)
        return;
    m_isInstalling = true;
    m_handshakeURL.reset();
    m_actionFailure.reset();
    // Every step is listed as pending up front so the views show the whole plan. The step tasks
    // then move each one on through setStepState.
    m_steps.clear();
    for (StepID id : LocalSetup::allSteps)
        m_steps.push_back(Step{id, stateOf(Kind::pending)});
    // A fresh stop source per run. cancelInstall requests a stop on it and finishSetup drops it,
    // so hasInstallTask tells whether a set-up task is live.
    m_installStop.emplace();
    clearLog();
    // The client reference becomes a pointer held by the coroutine, so the GraphQLClient must
    // outlive the run.
    detach(runSetup(&network, isSignedIn, m_installStop->get_token()), this, {});
}

void LocalSetupService::restartSetup(GraphQLClient &network, bool isSignedIn)
{
    // The same guard as startSetup but without m_didFinish; clearing that flag is what lets a
    // finished set-up run again.
    if (m_isInstalling || m_runningAction)
        return;
    m_didFinish = false;
    startSetup(network, isSignedIn);
}

void LocalSetupService::runAction(Action action)
{
    // An action and a full set-up exclude each other. m_steps is emptied because an action shows
    // only its log, not steps.
    if (m_isInstalling || m_runningAction)
        return;
    m_runningAction = action;
    m_actionFailure.reset();
    m_steps.clear();
    m_actionStop.emplace();
    clearLog();
    detach(executeAction(action, m_actionStop->get_token()), this, {});
}

void LocalSetupService::cancelInstall()
{
    if (m_installStop)
        m_installStop->request_stop();
}

void LocalSetupService::cancelAction()
{
    if (m_actionStop)
        m_actionStop->request_stop();
}

// Clears the set-up's flags and stop source, then notifies so the views drop the running state.
void LocalSetupService::finishSetup()
{
    m_isInstalling = false;
    m_handshakeURL.reset();
    m_installStop.reset();
    notifyChanged();
}

void LocalSetupService::finishAction()
{
    m_runningAction.reset();
    m_actionStop.reset();
    notifyChanged();
}

QCoro::Task<> LocalSetupService::runSetup(GraphQLClient *network, bool isSignedIn, std::stop_token stop)
{
    // The service may be destroyed while a step is suspended. self turns null then, and every
    // resumption checks it before touching members.
    QPointer<LocalSetupService> self(this);
    std::exception_ptr error;
    try {
        // The tool step tells whether it installed the tool now and the account step whether it
        // connected now. Agent tracking runs only if either is true. For example, a machine where
        // both were already in place skips tracking and only reinstalls the daemon.
        const auto [cli, installedNow] = co_await setUpCLIStep(stop);
        auto account = setUpAccountStep(cli, network, isSignedIn, stop);
        const bool connectedNow = co_await std::move(account);
        auto tracking = setUpAgentTrackingStep(cli, installedNow || connectedNow, stop);
        co_await std::move(tracking);
        auto daemon = setUpDaemonStep(cli, stop);
        co_await std::move(daemon);
    } catch (...) {
        error = std::current_exception();
    }
    // After destruction no member may be touched, so nothing is logged or reset.
    if (!self)
        co_return;
    auto [cancelled, failure] = runEndOf(error);
    // A stop that landed after the last step's own checks still counts as cancelled, unless a
    // failure already explains the end.
    if (!failure && !cancelled && stop.stop_requested())
        cancelled = true;
    if (cancelled) {
        logInfo(lcLocalSetup, "Local setup cancelled");
        // On cancel the steps are cleared, leaving only the log ending in "Cancelled.". The
        // refresh re-probes whatever the partial run left behind.
        m_steps.clear();
        appendLog(cancelledLine);
        startReportRefresh();
        finishSetup();
        co_return;
    }
    if (failure) {
        logCritical(lcLocalSetup, "Local setup failed: %s", qUtf8Printable(failure->description()));
        // Only the first running step is marked failed; later steps stay pending. A failure thrown
        // before any step was running marks no step.
        for (Step &step : m_steps) {
            if (step.state.kind == Kind::running) {
                step.state = LocalSetup::StepState::failed(*failure);
                break;
            }
        }
        startReportRefresh();
        finishSetup();
        co_return;
    }
    logInfo(lcLocalSetup, "Local setup finished");
    // Set before the pause so the views show the finished state and startSetup refuses a rerun
    // meanwhile.
    m_didFinish = true;
    notifyChanged();
    startReportRefresh();
    // The finished steps stay on screen a moment; a cancel during the pause opens the gate at once.
    try {
        co_await m_sleep(finishPause, stop);
    } catch (const CancellationError &) {
    }
    if (!self)
        co_return;
    // The gate opens only after the whole set-up succeeded. The set-up's task is cleared only once
    // the pause has ended.
    setGate(Gate::passed);
    finishSetup();
}

QCoro::Task<> LocalSetupService::executeAction(Action action, std::stop_token stop)
{
    QPointer<LocalSetupService> self(this);
    std::exception_ptr error;
    try {
        switch (action.kind) {
        case Action::Kind::installTracking: {
            // Uses the tool found now, or else the one in the last report; if neither exists the
            // action fails with cliMissing.
            const LocalCLIInstall cli = co_await requireCLI();
            const QString argument = LocalSetup::agentArgument(action.brand);
            appendLog(QStringLiteral("$ orvella ") + argument + QStringLiteral(" install"));
            const QStringList arguments{argument, QStringLiteral("install")};
            auto run = runCommand(cli.path, arguments, 60s, stop);
            co_await std::move(run);
            // The command's exit status is ignored. Success is judged by probing the agent's
            // tracking configuration afterwards, so a zero exit without configuration still fails
            // with trackingNotInstalled.
            if (!LocalCLIProbes::isAgentTrackingConfigured(action.brand, machine()))
                throw LocalSetupFailure(LocalSetupFailure::Kind::trackingNotInstalled);
            break;
        }
        case Action::Kind::reinstallCLI:
            // The installed tool returned here is discarded; the report refresh at the end picks
            // it up.
            co_await installCLI(stop);
            break;
        case Action::Kind::restartDaemon: {
            const LocalCLIInstall cli = co_await requireCLI();
            auto restart = restartDaemon(cli, stop);
            co_await std::move(restart);
            break;
        }
        }
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return;
    auto [cancelled, failure] = runEndOf(error);
    // As in runSetup, a stop requested by the end counts as cancelled unless a failure was thrown.
    if (!failure && stop.stop_requested())
        cancelled = true;
    if (cancelled) {
        appendLog(cancelledLine);
    } else if (failure) {
        logCritical(lcLocalSetup, "Local setup action failed: %s", qUtf8Printable(failure->description()));
        // Kept for the views until the next action or full set-up resets it, paired with the
        // action so they can show which one failed.
        m_actionFailure = ActionFailure{action, *failure};
    } else {
        logInfo(lcLocalSetup, "Local setup action finished: %s", qUtf8Printable(action.description()));
    }
    // Success, failure and cancel all refresh the report and then clear the running action.
    startReportRefresh();
    finishAction();
}

// MARK: steps

QCoro::Task<std::pair<LocalCLIInstall, bool>> LocalSetupService::setUpCLIStep(std::stop_token stop)
{
    QPointer<LocalSetupService> self(this);
    // false means no shell lookup here, whereas refreshReport passes true. When this search finds
    // nothing, the last report's tool, possibly found by that lookup, is reused before anything is
    // installed.
    std::optional<LocalCLIInstall> cli = co_await m_findCli(false);
    throwIfCancelled(stop);
    if (!self)
        throw CancellationError();
    if (!cli)
        cli = m_report.cli;
    if (cli) {
        setStepState(StepID::cli, stateOf(Kind::skipped));
        // false tells runSetup the tool was already there.
        co_return std::pair{*cli, false};
    }
    setStepState(StepID::cli, stateOf(Kind::running));
    const LocalCLIInstall installed = co_await installCLI(stop);
    setStepState(StepID::cli, stateOf(Kind::done));
    co_return std::pair{installed, true};
}

QCoro::Task<bool> LocalSetupService::setUpAccountStep(LocalCLIInstall cli, GraphQLClient *network, bool isSignedIn,
                                                      std::stop_token stop)
{
    // An account that is already connected is skipped and returns false, so this step alone does
    // not trigger agent tracking.
    if (LocalCLIProbes::readLocalCLIConfig(machine()).isAccountConnected) {
        setStepState(StepID::account, stateOf(Kind::skipped));
        co_return false;
    }
    QPointer<LocalSetupService> self(this);
    setStepState(StepID::account, stateOf(Kind::running));
    std::optional<QString> token;
    // A token is requested only when signed in with a client. With no token, including a failed
    // creation, the tool runs a plain `auth`, allowed 660 s instead of 120 s. Its output may carry
    // a handshake address for handleCommandOutput to offer.
    if (isSignedIn && network)
        token = co_await createCLIToken(network, stop);
    throwIfCancelled(stop);
    if (!self)
        throw CancellationError();
    std::exception_ptr runError;
    try {
        if (token) {
            // The token goes on the tool's command line only: never into the log or an environment.
            appendLog(QStringLiteral("$ orvella auth --token ••••••"));
            QStringList arguments{QStringLiteral("auth"), QStringLiteral("--token"), *token};
            // Dropped from the frame before the command starts, so the token lives only in the
            // argument list handed to runCommand.
            token.reset();
            auto run = runCommand(cli.path, std::move(arguments), 120s, stop);
            co_await std::move(run);
        } else {
            appendLog(QStringLiteral("$ orvella auth"));
            const QStringList arguments{QStringLiteral("auth")};
            auto run = runCommand(cli.path, arguments, 660s, stop);
            co_await std::move(run);
        }
    } catch (...) {
        runError = std::current_exception();
    }
    // The handshake address is withdrawn whether the command succeeded or threw. Only then is the
    // error rethrown.
    if (self)
        setHandshakeURL(std::nullopt);
    if (runError)
        std::rethrow_exception(runError);
    // The exit status is not trusted; the configuration is read again to confirm the account is
    // linked.
    if (!LocalCLIProbes::readLocalCLIConfig(machine()).isAccountConnected)
        throw LocalSetupFailure(LocalSetupFailure::Kind::accountNotConnected);
    setStepState(StepID::account, stateOf(Kind::done));
    co_return true;
}

QCoro::Task<> LocalSetupService::setUpAgentTrackingStep(LocalCLIInstall cli, bool shouldInstall, std::stop_token stop)
{
    if (!shouldInstall) {
        setStepState(StepID::aiCoding, stateOf(Kind::skipped));
        co_return;
    }
    setStepState(StepID::aiCoding, stateOf(Kind::running));
    // Both brands are tried in turn. A LocalSetupFailure from one, including a timeout, is noted
    // in the log and skipped so the other still runs and the step ends done. Any other exception
    // ends the set-up, and a nonzero exit status is ignored.
    for (AgentBrand brand : {AgentBrand::claude, AgentBrand::codex}) {
        const QString argument = LocalSetup::agentArgument(brand);
        appendLog(QStringLiteral("$ orvella ") + argument + QStringLiteral(" install"));
        bool finished = true;
        try {
            const QStringList arguments{argument, QStringLiteral("install")};
            auto run = runCommand(cli.path, arguments, 60s, stop);
            co_await std::move(run);
        } catch (const LocalSetupFailure &) {
            finished = false;
        }
        if (!finished)
            appendLog(QStringLiteral("orvella ") + argument + QStringLiteral(" install didn't finish; skipped."));
    }
    setStepState(StepID::aiCoding, stateOf(Kind::done));
}

QCoro::Task<> LocalSetupService::setUpDaemonStep(LocalCLIInstall cli, std::stop_token stop)
{
    setStepState(StepID::daemon, stateOf(Kind::running));
    auto restart = restartDaemon(cli, stop);
    co_await std::move(restart);
    setStepState(StepID::daemon, stateOf(Kind::done));
}

QCoro::Task<> LocalSetupService::restartDaemon(LocalCLIInstall cli, std::stop_token stop)
{
    QPointer<LocalSetupService> self(this);
    appendLog(QStringLiteral("$ orvella daemon reinstall"));
    const QStringList arguments{QStringLiteral("daemon"), QStringLiteral("reinstall")};
    auto run = runCommand(cli.path, arguments, 120s, stop);
    co_await std::move(run);
    // Read from the configuration only after the reinstall command has run.
    const QString socketPath = socketPathFromConfig();
    // Polls until daemonWaitLimit passes: each query allows 1 s, then daemonRetryPause follows. A
    // daemon that refuses at once is queried about 40 times in 20 s before daemonNotResponding is
    // thrown.
    const auto deadline = m_now() + daemonWaitLimit;
    while (m_now() < deadline) {
        auto query = queryDaemon(socketPath, 1.0);
        const Status status = co_await std::move(query);
        if (!self)
            throw CancellationError();
        throwIfCancelled(stop);
        // The first running answer is stored in the report, so the views see the daemon up without
        // another check.
        if (status.isRunning()) {
            applyDaemonStatus(status);
            co_return;
        }
        co_await m_sleep(daemonRetryPause, stop);
        if (!self)
            throw CancellationError();
    }
    throw LocalSetupFailure(LocalSetupFailure::Kind::daemonNotResponding);
}

// Takes no stop token; only the service's destruction ends it early, as a CancellationError.
QCoro::Task<LocalCLIInstall> LocalSetupService::requireCLI()
{
    QPointer<LocalSetupService> self(this);
    std::optional<LocalCLIInstall> cli = co_await m_findCli(false);
    if (!self)
        throw CancellationError();
    if (!cli)
        cli = m_report.cli;
    if (!cli)
        throw LocalSetupFailure(LocalSetupFailure::Kind::cliMissing);
    co_return *cli;
}

// MARK: installer

QCoro::Task<LocalCLIInstall> LocalSetupService::installCLI(std::stop_token stop)
{
    QPointer<LocalSetupService> self(this);
    const QUrl url = installerUrl();
    // The log shows the familiar one-line form, but the script is downloaded to a file and run by
    // /bin/bash below.
    appendLog(QStringLiteral("$ curl -fsSL ") + url.toString() + QStringLiteral(" | bash"));
    // The script streams into a private folder (0700, the file 0600) that goes away with the
    // run, and runs only once it has arrived whole.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw LocalSetupFailure::unexpected(tr("The installer couldn't be saved."));
    const QString path = folder.filePath(QStringLiteral("install.sh"));
    QFile file(path);
    // Owner-only permissions are set before any byte is written.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        throw LocalSetupFailure::unexpected(tr("The installer couldn't be saved."));
    co_await downloadInstaller(file, stop);
    if (!self)
        throw CancellationError();
    // Flushing before close surfaces a failed write while it can still stop the run.
    if (!file.flush())
        throw LocalSetupFailure::unexpected(tr("The installer couldn't be saved."));
    file.close();
    const QStringList arguments{path};
    auto run = runCommand(QStringLiteral("/bin/bash"), arguments, 900s, stop);
    const int status = co_await std::move(run);
    if (!self)
        throw CancellationError();
    // Judged by whether the tool can be found now. A found tool wins even after a nonzero exit.
    // Otherwise a nonzero status fails with installerFailed(status), and a zero status with
    // cliMissingAfterInstall.
    const std::optional<LocalCLIInstall> cli = co_await m_findCli(false);
    if (cli)
        co_return *cli;
    if (status != 0)
        throw LocalSetupFailure::installerFailed(status);
    throw LocalSetupFailure(LocalSetupFailure::Kind::cliMissingAfterInstall);
}

QCoro::Task<> LocalSetupService::downloadInstaller(QFile &file, std::stop_token stop)
{
    using Kind = FileDownload::Error::Kind;
    QNetworkRequest request(installerUrl());
    // Redirects stay on the service's own scheme, host and port. Only a body as long as its
    // Content-Length runs: a chunked one that Qt calls ended may have been cut short.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    std::optional<LocalSetupFailure> failure;
    try {
        // An empty body counts as incomplete too, so a zero-byte script never runs.
        const qint64 size = co_await FileDownload::toDevice(m_network, request, file, m_installerLimits,
                                                            FileDownload::Framing::Length, stop);
        if (size == 0)
            failure = LocalSetupFailure::unexpected(tr("The installer download was incomplete."));
    } catch (const FileDownload::Error &error) {
        // Each download error becomes a set-up failure. A timeout keeps its own kind; the others
        // become unexpected failures with a message for the user.
        switch (error.kind()) {
        case Kind::HttpStatus:
            failure = LocalSetupFailure::unexpected(
                tr("The installer couldn't be downloaded (%1).").arg(tr("HTTP %1").arg(*error.httpStatus())));
            break;
        case Kind::Incomplete:
        case Kind::UncheckedChunks:
            failure = LocalSetupFailure::unexpected(tr("The installer download was incomplete."));
            break;
        case Kind::TooLarge:
            failure = LocalSetupFailure::unexpected(tr("The installer is larger than an installer can be."));
            break;
        case Kind::TimedOut:
            failure = LocalSetupFailure(LocalSetupFailure::Kind::timedOut);
            break;
        case Kind::WriteFailed:
            failure = LocalSetupFailure::unexpected(tr("The installer couldn't be saved."));
            break;
        }
    } catch (const TransportError &error) {
        failure = LocalSetupFailure::unexpected(tr("The installer couldn't be downloaded (%1).").arg(error.errorDescription()));
    }
    if (failure)
        throw *failure;
}

QCoro::Task<std::optional<QString>> LocalSetupService::createCLIToken(GraphQLClient *network, std::stop_token stop)
{
    OrvellaAPI::CreateOpenTokenMutation mutation;
    // The token's input is built from the computer name.
    mutation.args = OrvellaAPI::setupTokenInput(m_computerName);
    std::optional<QString> token;
    try {
        const auto data = co_await network->perform(mutation, stop);
        const QString value = data.createOpenToken().token();
        // An empty token counts as none, which falls back to a plain `auth`.
        if (!value.isEmpty())
            token = value;
    } catch (const CancellationError &) {
        // Cancellation is rethrown so a stop ends the set-up. Any other failure is only logged and
        // returns no token.
        throw;
    } catch (...) {
        logCritical(lcLocalSetup, "Couldn't create a CLI token: %s",
                   qUtf8Printable(userFacingErrorMessage(std::current_exception())));
    }
    co_return token;
}

QCoro::Task<int> LocalSetupService::runCommand(QString program, QStringList arguments, std::chrono::milliseconds timeout,
                                               std::stop_token stop)
{
    QPointer<LocalSetupService> self(this);
    // A LineHandler, not a lambda: g++ warns of a frame field of a lambda's type.
    const ShellCommandRunner::LineHandler onLine = [self](const OutputLine &line) {
        if (self)
            self->handleCommandOutput(line);
    };
    int status = 0;
    std::optional<LocalSetupFailure> failure;
    try {
        auto run = ShellCommandRunner::run(std::move(program), std::move(arguments), timeout, onLine, machine(), stop);
        status = co_await std::move(run);
    } catch (const RunnerFailure &error) {
        // A runner timeout becomes timedOut and any other runner failure becomes unexpected with
        // the runner's text. The exit status is returned unchanged for callers to judge.
        failure = error.kind() == RunnerFailure::Kind::timedOut ? LocalSetupFailure(LocalSetupFailure::Kind::timedOut)
                                                                 : LocalSetupFailure::unexpected(error.text());
    }
    if (failure)
        throw *failure;
    co_return status;
}
