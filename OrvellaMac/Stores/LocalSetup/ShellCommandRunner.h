#pragma once

#include "LocalMachine.h"
#include "OutputLineSplitter.h"

#include <QCoroTask>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <exception>
#include <functional>
#include <stop_token>

// Why a child process could not give a status: it could not be started, or it ran out of time.
class RunnerFailure : public std::exception
{
public:
    enum class Kind { launchFailed, timedOut };

    static RunnerFailure launchFailed(QString text) { return RunnerFailure(Kind::launchFailed, std::move(text)); }
    static RunnerFailure timedOut() { return RunnerFailure(Kind::timedOut, {}); }

    Kind kind() const { return m_kind; }
    // The launch error's description; empty for a time-out.
    const QString &text() const { return m_text; }
    const char *what() const noexcept override;
    bool operator==(const RunnerFailure &other) const { return m_kind == other.m_kind && m_text == other.m_text; }

private:
    RunnerFailure(Kind kind, QString text)
        : m_kind(kind)
        , m_text(std::move(text))
    {
    }
    Kind m_kind;
    QString m_text;
    QByteArray m_what;
};

// Runs one outside program as a child process: no shell in between, a fixed environment, the
// home folder as working folder, standard input from the null device and standard output and
// error merged into cleaned lines. The child leads its own process group, so stopping it (time
// limit or cancellation) reaches everything it started: SIGTERM to the group and the child,
// SIGKILL a second later to whatever still runs.
namespace ShellCommandRunner {

using LineHandler = std::function<void(const OutputLine &)>;

// The child's status: its exit code, or the signal number when a signal ended it. Throws
// RunnerFailure, or CancellationError when `stop` was requested (also after the child exited).
// `onLine` is called on the GUI thread for each line, in order, before the task ends.
QCoro::Task<int> run(QString executable, QStringList arguments, std::chrono::milliseconds timeout, LineHandler onLine,
                     LocalMachine machine, std::stop_token stop = {});

// The child's environment: the inherited one with PATH replaced by the fixed folder list (the
// executable's folder first), HOME, SHELL, TERM=dumb, NO_COLOR=1, HOMEBREW_NO_ENV_HINTS=1, and
// LANG=en_US.UTF-8 only when no LANG is inherited.
QProcessEnvironment childEnvironment(const QString &executable, const LocalMachine &machine);

// How long a child has after SIGTERM before it is killed.
inline constexpr std::chrono::milliseconds killGrace{1000};

} // namespace ShellCommandRunner
