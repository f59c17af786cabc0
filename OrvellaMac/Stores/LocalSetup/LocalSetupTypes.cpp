/*
 * Renders the local setup types as text: translated messages for the user, fixed untranslated
 * strings for the log, and raw keys that step IDs can be parsed back from. Translated strings come
 * from `tr()` calls in the `LocalSetup` context, which an empty helper struct supplies. Each
 * renderer switches over every enumerator and ends with `return {}`, so an out-of-range enum value
 * gives an empty string instead of falling off the function.
 */
#include "LocalSetupTypes.h"

#include "Core/EnumFromText.h"

#include <QCoreApplication>

namespace {
// Holds no data and is never created; it exists only so `tr()` looks its strings up in the
// `LocalSetup` translation context.
struct LocalSetupText
{
    Q_DECLARE_TR_FUNCTIONS(LocalSetup)
};
} // namespace

// Only the exit code is filled in and the text stays empty, so two such failures compare equal
// exactly when their exit codes match.
LocalSetupFailure LocalSetupFailure::installerFailed(qint64 exitCode)
{
    LocalSetupFailure failure(Kind::installerFailed);
    failure.m_exitCode = exitCode;
    return failure;
}

// The text is moved in and the exit code stays 0, so equality between two unexpected failures
// depends on the text alone.
LocalSetupFailure LocalSetupFailure::unexpected(QString text)
{
    LocalSetupFailure failure(Kind::unexpected);
    failure.m_text = std::move(text);
    return failure;
}

// Only `installerFailed` and `unexpected` insert their stored data into the sentence; every other
// kind maps to a fixed sentence.
QString LocalSetupFailure::message() const
{
    switch (m_kind) {
    case Kind::installerFailed:
        return LocalSetupText::tr("The installer stopped with exit code %1.").arg(m_exitCode);
    case Kind::unexpected:
        return LocalSetupText::tr("Something went wrong: %1").arg(m_text);
    case Kind::cliMissingAfterInstall:
        return LocalSetupText::tr("The installer finished, but the orvella command wasn't found.");
    case Kind::cliMissing:
        return LocalSetupText::tr("The orvella command isn't installed on this computer.");
    case Kind::accountNotConnected:
        return LocalSetupText::tr("The CLI isn't connected to your account yet.");
    case Kind::trackingNotInstalled:
        return LocalSetupText::tr("The integration didn't install. The log has the details.");
    case Kind::daemonNotResponding:
        return LocalSetupText::tr("The daemon didn't respond. Its log is in ~/.orvella/logs.");
    case Kind::timedOut:
        return LocalSetupText::tr("This step took too long and was stopped.");
    }
    return {};
}

// Unlike `message`, the `unexpected` case leaves `m_text` out, so the free text never reaches this
// rendering.
QString LocalSetupFailure::description() const
{
    switch (m_kind) {
    case Kind::installerFailed:
        return QStringLiteral("installerFailed(%1)").arg(m_exitCode);
    case Kind::unexpected:
        return QStringLiteral("unexpected");
    case Kind::cliMissingAfterInstall:
        return QStringLiteral("cliMissingAfterInstall");
    case Kind::cliMissing:
        return QStringLiteral("cliMissing");
    case Kind::accountNotConnected:
        return QStringLiteral("accountNotConnected");
    case Kind::trackingNotInstalled:
        return QStringLiteral("trackingNotInstalled");
    case Kind::daemonNotResponding:
        return QStringLiteral("daemonNotResponding");
    case Kind::timedOut:
        return QStringLiteral("timedOut");
    }
    return {};
}

namespace LocalSetup {

// These keys must stay distinct per step, because `stepFromRawValue` matches text against them to
// recover the step.
QString rawValue(StepID id)
{
    switch (id) {
    case StepID::cli:
        return QStringLiteral("cli");
    case StepID::account:
        return QStringLiteral("account");
    case StepID::aiCoding:
        return QStringLiteral("aiCoding");
    case StepID::daemon:
        return QStringLiteral("daemon");
    }
    return {};
}

std::optional<StepID> stepFromRawValue(const QString &raw)
{
    // The candidates are the entries of `allSteps`, so a `StepID` missing from that array can
    // never be parsed back.
    return enumFromText(allSteps, [](StepID id) { return rawValue(id); }, raw);
}

QString stepTitle(StepID id)
{
    switch (id) {
    case StepID::cli:
        return LocalSetupText::tr("Install the Orvella CLI");
    case StepID::account:
        return LocalSetupText::tr("Connect your account");
    case StepID::aiCoding:
        return LocalSetupText::tr("Turn on AI coding tracking");
    case StepID::daemon:
        return LocalSetupText::tr("Start the background daemon");
    }
    return {};
}

// Only `installTracking` carries data, its brand written as the tool argument; for
// `AgentBrand::claude` this gives "installTracking(cc)".
QString Action::description() const
{
    switch (kind) {
    case Kind::installTracking:
        return QStringLiteral("installTracking(%1)").arg(agentArgument(brand));
    case Kind::reinstallCLI:
        return QStringLiteral("reinstallCLI");
    case Kind::restartDaemon:
        return QStringLiteral("restartDaemon");
    }
    return {};
}

QString agentArgument(AgentBrand brand)
{
    // Only `claude` is tested, so every other brand value yields "codex".
    return brand == AgentBrand::claude ? QStringLiteral("cc") : QStringLiteral("codex");
}

} // namespace LocalSetup
