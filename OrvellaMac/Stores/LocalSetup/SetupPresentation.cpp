/*
 * Turns the state of a `LocalSetupService` into what the setup screen shows: a title, subtitle,
 * badge, button label, status notice, per-step rail rows, manual shell commands and a diagnostics
 * text. Every function only reads `steps()`, `didFinish()`, `isInstalling()`, `report()` and
 * `handshakeURL()`. Most rank states in the same order, finished before failed before installing
 * before idle. The rail works in two modes: while a step list exists its rows follow the steps,
 * and when the list is empty they are derived from the report.
 */
#include "SetupPresentation.h"

#include "Core/ServiceConfiguration.h"

#include <QCoreApplication>
#include <QProcess>

using LocalSetup::StepID;
using Kind = LocalSetup::StepState::Kind;

namespace SetupPresentation {

namespace {

// Gives `tr()` the `SetupAssistant` translation context; it is never instantiated.
struct SetupAssistantText
{
    Q_DECLARE_TR_FUNCTIONS(SetupAssistant)
};

// Returns the first running step only. The optional position is 1-based, so if the third step is
// the first running one, `*position` becomes 3. When nothing is running, the result is null and
// `*position` is left unchanged.
const LocalSetup::Step *runningStep(const LocalSetupService &setup, int *position = nullptr)
{
    int index = 0;
    for (const auto &step : setup.steps()) {
        ++index;
        if (step.state.kind == Kind::running) {
            if (position)
                *position = index;
            return &step;
        }
    }
    return nullptr;
}

// A short progress line per step, used by both the notice and the rail row while that step runs.
QString runningText(StepID id)
{
    switch (id) {
    case StepID::cli:
        return SetupAssistantText::tr("Downloading and installing…");
    case StepID::account:
        return SetupAssistantText::tr("Connecting…");
    case StepID::aiCoding:
        return SetupAssistantText::tr("Configuring Claude Code and Codex…");
    case StepID::daemon:
        return SetupAssistantText::tr("Starting and waiting for it to respond…");
    }
    return {};
}

// Only the account step's wording depends on sign-in: signed in, the account is connected by
// creating a token; otherwise the user approves the computer in the browser.
QString pendingText(StepID id, bool isSignedIn)
{
    switch (id) {
    case StepID::cli:
        return SetupAssistantText::tr("Runs the official install script");
    case StepID::account:
        return isSignedIn ? SetupAssistantText::tr("Creates a token for this computer") : SetupAssistantText::tr("Approve this computer in your browser");
    case StepID::aiCoding:
        return SetupAssistantText::tr("Claude Code and Codex");
    case StepID::daemon:
        return SetupAssistantText::tr("Runs in the background and syncs your activity");
    }
    return {};
}

} // namespace

// Scans in list order and returns the first failed step, or null when none has failed; the other
// functions use a non-null result as "show failure".
const LocalSetup::Step *failedStep(const LocalSetupService &setup)
{
    for (const auto &step : setup.steps()) {
        if (step.state.kind == Kind::failed)
            return &step;
    }
    return nullptr;
}

// A finished run outranks a failed step, and a failed step outranks a run in progress.
QString title(const LocalSetupService &setup)
{
    if (setup.didFinish())
        return SetupAssistantText::tr("You're all set");
    if (failedStep(setup))
        return SetupAssistantText::tr("Something went wrong");
    if (setup.isInstalling())
        return SetupAssistantText::tr("Working…");
    return SetupAssistantText::tr("Let's set up this computer");
}

// Shows the step counter only when some step is running, none has failed and the run has not
// finished. For example, with four steps and the second one running, it gives "Step 2 of 4 · "
// followed by that step's title.
QString subtitle(const LocalSetupService &setup)
{
    int position = 0;
    const LocalSetup::Step *running = runningStep(setup, &position);
    if (!failedStep(setup) && !setup.didFinish() && running) {
        return SetupAssistantText::tr("Step %1 of %2 · %3")
            .arg(position)
            .arg(qsizetype(setup.steps().size()))
            .arg(LocalSetup::stepTitle(running->id));
    }
    if (setup.didFinish())
        return SetupAssistantText::tr("The CLI and daemon are running. Opening Orvella…");
    if (failedStep(setup))
        return SetupAssistantText::tr("One step didn't finish. Try again, or run the commands in Terminal.");
    if (setup.isInstalling())
        return SetupAssistantText::tr("Installing and connecting Orvella. Details lists every command it runs.");
    return SetupAssistantText::tr("Orvella tracks your shell, AI coding and editor activity with its CLI and a background daemon.");
}

// Uses the same precedence as `title`, so the badge and the heading always agree.
HeroBadge heroBadge(const LocalSetupService &setup)
{
    if (setup.didFinish())
        return HeroBadge::success;
    if (failedStep(setup))
        return HeroBadge::failure;
    if (setup.isInstalling())
        return HeroBadge::working;
    return HeroBadge::attention;
}

// Here installing is checked before failure, so a failed step during an active install still shows
// "Setting Up…". When idle, the label depends on whether the report found a CLI.
QString primaryButtonTitle(const LocalSetupService &setup)
{
    if (setup.didFinish())
        return SetupAssistantText::tr("Opening Orvella…");
    if (setup.isInstalling())
        return SetupAssistantText::tr("Setting Up…");
    if (failedStep(setup))
        return SetupAssistantText::tr("Try Again");
    if (!setup.report().cli)
        return SetupAssistantText::tr("Install & Start");
    return SetupAssistantText::tr("Start Daemon");
}

// Checks in order: a failed step, then a running step, then an idle state with no steps and an
// unfinished run, which warns about a missing CLI or a stopped daemon. Any other state, such as a
// finished run, gives no notice.
std::optional<Notice> statusNotice(const LocalSetupService &setup)
{
    if (const LocalSetup::Step *failed = failedStep(setup)) {
        return Notice{QStringLiteral("exclamationmark.triangle.fill"), NoticeTint::failure,
                      LocalSetup::stepTitle(failed->id), failed->state.failure ? failed->state.failure->message() : QString()};
    }
    // Left out while a handshake URL exists, because the account rail row already shows the wait
    // for browser approval.
    if (const LocalSetup::Step *running = runningStep(setup); running && !setup.handshakeURL())
        return Notice{QStringLiteral("ellipsis.circle"), NoticeTint::accent, runningText(running->id), {}};
    if (setup.steps().empty() && !setup.didFinish()) {
        const QString problem = setup.report().cli ? SetupAssistantText::tr("The CLI is installed, but its background daemon isn't running.")
                                                   : SetupAssistantText::tr("The Orvella CLI isn't on this computer yet.");
        return Notice{QStringLiteral("exclamationmark.circle.fill"), NoticeTint::warning, problem, {}};
    }
    return std::nullopt;
}

// While steps exist, each step gives one row from its state. Otherwise four rows are built from
// the report, always in the order cli, account, aiCoding, daemon.
std::vector<RailItem> railItems(const LocalSetupService &setup, bool isSignedIn)
{
    using Status = RailItem::Status;
    std::vector<RailItem> items;
    if (!setup.steps().empty()) {
        for (const auto &step : setup.steps()) {
            switch (step.state.kind) {
            case Kind::pending:
                items.push_back({step.id, pendingText(step.id, isSignedIn), Status::pending});
                break;
            case Kind::running:
                // The handshake URL changes the wording only for the account step; every other
                // running step keeps its usual progress text.
                items.push_back({step.id,
                                 step.id == StepID::account && setup.handshakeURL()
                                     ? SetupAssistantText::tr("Waiting for approval in your browser…")
                                     : runningText(step.id),
                                 Status::running});
                break;
            case Kind::done:
                items.push_back({step.id, SetupAssistantText::tr("Done"), Status::done});
                break;
            case Kind::skipped:
                items.push_back({step.id, SetupAssistantText::tr("Already set up"), Status::skipped});
                break;
            case Kind::failed:
                items.push_back({step.id, step.state.failure ? step.state.failure->message() : QString(), Status::failed});
                break;
            }
        }
        return items;
    }
    // Reached only when the step list is empty, so every row reflects the last report instead of a
    // run.
    const LocalSetup::Report &report = setup.report();
    if (report.cli) {
        QStringList parts;
        if (report.cli->version)
            parts.append(QStringLiteral("v") + *report.cli->version);
        // `section('/', 0, -2)` drops the last path component, so a path of "/opt/tool/bin/cli"
        // shows "/opt/tool/bin" before `abbreviatingHome` is applied.
        parts.append(setup.machine().abbreviatingHome(report.cli->path.section(QLatin1Char('/'), 0, -2)));
        items.push_back({StepID::cli, SetupAssistantText::tr("Installed · %1").arg(parts.join(QStringLiteral(" · "))), Status::done});
    } else {
        items.push_back({StepID::cli, SetupAssistantText::tr("Not installed"), Status::attention});
    }
    if (report.isAccountConnected)
        items.push_back({StepID::account, SetupAssistantText::tr("Connected"), Status::done});
    else
        items.push_back({StepID::account, pendingText(StepID::account, isSignedIn), Status::pending});
    // The row counts as done when either brand is tracked and names the tracked brands; it is
    // pending only when neither is tracked.
    if (report.tracksClaude && report.tracksCodex)
        items.push_back({StepID::aiCoding, SetupAssistantText::tr("Claude Code and Codex"), Status::done});
    else if (report.tracksClaude)
        items.push_back({StepID::aiCoding, SetupAssistantText::tr("Claude Code"), Status::done});
    else if (report.tracksCodex)
        items.push_back({StepID::aiCoding, SetupAssistantText::tr("Codex"), Status::done});
    else
        items.push_back({StepID::aiCoding, SetupAssistantText::tr("Claude Code and Codex"), Status::pending});
    // Three daemon states: running with a summary, stopped, or neither because no check has been
    // made yet.
    if (report.daemon.isRunning())
        items.push_back({StepID::daemon, SetupAssistantText::tr("Running · %1").arg(report.daemon.summary().value_or(QString())), Status::done});
    else if (report.daemon.isStopped())
        items.push_back({StepID::daemon, SetupAssistantText::tr("Not running"), Status::attention});
    else
        items.push_back({StepID::daemon, SetupAssistantText::tr("Not checked yet"), Status::pending});
    return items;
}

// The install URL is `webBase` with "/i" appended, and the remaining entries are the CLI commands
// matching each setup step.
std::vector<ManualCommand> manualCommands(const QUrl &webBase)
{
    // -f: an error page is never piped into bash.
    const QString installer = ServiceConfiguration::appendingPath(webBase, u"/i").toString();
    return {{SetupAssistantText::tr("Install the CLI"), QStringLiteral("curl -fsSL ") + installer + QStringLiteral(" | bash")},
            {SetupAssistantText::tr("Connect your account"), QStringLiteral("orvella auth")},
            {SetupAssistantText::tr("Track Claude Code"), QStringLiteral("orvella cc install")},
            {SetupAssistantText::tr("Track Codex"), QStringLiteral("orvella codex install")},
            {SetupAssistantText::tr("Start the daemon"), QStringLiteral("orvella daemon reinstall")}};
}

// Tries `x-terminal-emulator` first and falls back to `$TERMINAL`; if both fail, or `TERMINAL` is
// empty, nothing opens and no error is reported.
void openTerminalApp()
{
    if (QProcess::startDetached(QStringLiteral("x-terminal-emulator"), {}))
        return;
    const QString terminal = qEnvironmentVariable("TERMINAL");
    if (!terminal.isEmpty())
        QProcess::startDetached(terminal, {});
}

// Builds a plain-text block, one fact per line. An empty version or build shows as "?", and a CLI
// without a known version shows "unknown version". The daemon line reads running details, "not
// responding" with its reason, or "not checked".
QString diagnosticsText(const LocalSetup::Report &report, const QString &version, const QString &build,
                        const QString &system)
{
    const auto orUnknown = [](const QString &text) { return text.isEmpty() ? QStringLiteral("?") : text; };
    QString cli = QStringLiteral("not installed");
    if (report.cli) {
        cli = (report.cli->version ? QStringLiteral("v") + *report.cli->version : QStringLiteral("unknown version"))
            + QStringLiteral(" at ") + report.cli->path;
    }
    QString daemon = QStringLiteral("not checked");
    if (const auto *running = report.daemon.asRunning()) {
        QStringList parts{QStringLiteral("running")};
        if (running->info.version)
            parts.append(QStringLiteral("v") + *running->info.version);
        if (running->info.uptime)
            parts.append(QStringLiteral("up ") + *running->info.uptime);
        // The latency is always included when the daemon is running, while version, uptime and
        // platform appear only when present.
        parts.append(formatLatency(running->latencyMillis));
        if (running->info.platform)
            parts.append(*running->info.platform);
        daemon = parts.join(QStringLiteral(" · "));
    } else if (const auto *stopped = report.daemon.asStopped()) {
        daemon = QStringLiteral("not responding (") + stopped->reason + QLatin1Char(')');
    }
    const auto onOff = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
    // `system` is inserted unchanged as the second line, and all the lines are joined with single
    // line feeds, with no newline at the end.
    return QStringList{QStringLiteral("Orvella for Linux %1 (%2)").arg(orUnknown(version), orUnknown(build)),
                       system,
                       QStringLiteral("CLI: ") + cli,
                       QStringLiteral("Account connected: ") + (report.isAccountConnected ? QStringLiteral("yes") : QStringLiteral("no")),
                       QStringLiteral("Daemon: ") + daemon,
                       QStringLiteral("Socket: ") + report.socketPath,
                       QStringLiteral("Claude Code tracking: ") + onOff(report.tracksClaude),
                       QStringLiteral("Codex tracking: ") + onOff(report.tracksCodex)}
        .join(QLatin1Char('\n'));
}

} // namespace SetupPresentation
