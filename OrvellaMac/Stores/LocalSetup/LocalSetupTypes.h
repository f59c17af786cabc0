/*
 * Declares the value types that the local setup flow passes around. A throwable failure carries a
 * kind and, for two of the kinds, an exit code or free text. Step IDs and per-step states describe
 * the step list, actions and action failures describe repairs, and `Report` is one snapshot of the
 * CLI install, the daemon status, the account and the agent tracking. Every type can be compared
 * for equality, either with a defaulted operator or a hand-written one.
 */
#pragma once

#include "DaemonStatusClient.h"
#include "LocalCLIProbes.h"
#include "Stores/AgentBrand.h"

#include <QString>

#include <exception>
#include <optional>

// Why a set-up step or a repair action did not reach its goal; `message` is the user's text.
class LocalSetupFailure : public std::exception
{
public:
    // Only `installerFailed` and `unexpected` have factories that fill a payload; the other kinds
    // are built through the constructor with no extra data.
    enum class Kind {
        installerFailed,
        unexpected,
        cliMissingAfterInstall,
        cliMissing,
        accountNotConnected,
        trackingNotInstalled,
        daemonNotResponding,
        timedOut,
    };

    // Not `explicit`, so a `Kind` converts implicitly to a failure; for example,
    // `StepState::failed(Kind::timedOut)` compiles. Default construction gives `unexpected` with
    // empty text.
    LocalSetupFailure(Kind kind = Kind::unexpected)
        : m_kind(kind)
    {
    }
    static LocalSetupFailure installerFailed(qint64 exitCode);
    static LocalSetupFailure unexpected(QString text);

    Kind kind() const { return m_kind; }
    qint64 exitCode() const { return m_exitCode; }
    const QString &text() const { return m_text; }
    QString message() const;
    // A stable rendering for the log: "installerFailed(2)", "unexpected".
    QString description() const;
    // The same fixed text is returned for every kind; the kind and payload are available only
    // through `message()` and `description()`.
    const char *what() const noexcept override { return "Local setup failure"; }
    bool operator==(const LocalSetupFailure &other) const
    {
        // All three fields are compared, so two `unexpected` failures with different text are
        // unequal.
        return m_kind == other.m_kind && m_exitCode == other.m_exitCode && m_text == other.m_text;
    }

private:
    Kind m_kind;
    qint64 m_exitCode = 0;
    QString m_text;
};

enum class LocalSetupProblem { setupSkipped, daemonNotRunning };

namespace LocalSetup {

enum class Gate { checking, blocked, passed };

enum class StepID { cli, account, aiCoding, daemon };
// Lists the steps in declaration order and serves as the set of candidates that `stepFromRawValue`
// searches.
inline constexpr StepID allSteps[] = {StepID::cli, StepID::account, StepID::aiCoding, StepID::daemon};
QString rawValue(StepID id);
std::optional<StepID> stepFromRawValue(const QString &raw);
// "Install the Orvella CLI", "Connect your account", ...
QString stepTitle(StepID id);

struct StepState
{
    enum class Kind { pending, running, done, skipped, failed };
    Kind kind = Kind::pending;
    // Set by `failed()`; a default-constructed state has no failure.
    std::optional<LocalSetupFailure> failure;

    static StepState failed(LocalSetupFailure failure) { return {Kind::failed, std::move(failure)}; }
    bool operator==(const StepState &) const = default;
};

struct Step
{
    StepID id;
    StepState state;
    bool operator==(const Step &) const = default;
};

struct Action
{
    enum class Kind { installTracking, reinstallCLI, restartDaemon };
    // The default kind is `reinstallCLI`, and the brand matters only for `installTracking`.
    Kind kind = Kind::reinstallCLI;
    // The agent of installTracking.
    AgentBrand brand = AgentBrand::claude;

    static Action installTracking(AgentBrand brand) { return {Kind::installTracking, brand}; }
    static Action reinstallCLI() { return {Kind::reinstallCLI}; }
    static Action restartDaemon() { return {Kind::restartDaemon}; }
    QString description() const;
    bool operator==(const Action &other) const
    {
        // The brand is ignored for the other kinds, so `reinstallCLI()` equals a `reinstallCLI`
        // action whose brand was changed to codex.
        return kind == other.kind && (kind != Kind::installTracking || brand == other.brand);
    }
};

struct ActionFailure
{
    Action action;
    LocalSetupFailure failure;
    bool operator==(const ActionFailure &) const = default;
};

// Supplies the initial value of `Report::socketPath`.
inline constexpr char defaultSocketPath[] = "/tmp/orvella.sock";

struct Report
{
    std::optional<LocalCLIInstall> cli;
    DaemonStatusClient::Status daemon;
    bool isAccountConnected = false;
    bool tracksClaude = false;
    bool tracksCodex = false;
    QString socketPath = QString::fromLatin1(defaultSocketPath);

    // Account and tracking state play no part here: a found CLI and a running daemon are enough.
    bool isReady() const { return cli.has_value() && daemon.isRunning(); }
    // Any brand other than `claude` reads `tracksCodex`.
    bool tracks(AgentBrand brand) const { return brand == AgentBrand::claude ? tracksClaude : tracksCodex; }
    bool operator==(const Report &) const = default;
};

// The tool's argument of an agent: "cc" or "codex".
QString agentArgument(AgentBrand brand);

} // namespace LocalSetup
