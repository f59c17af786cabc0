#include "ShellCommandRunner.h"

#include "Core/AwaitSignal.h"
#include "Core/Cancellation.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <memory>
#include <optional>

#include <sys/types.h>
#include <unistd.h>

const char *RunnerFailure::what() const noexcept
{
    return m_kind == Kind::timedOut ? "The command ran out of time." : "The command could not be started.";
}

namespace ShellCommandRunner {

// One run's child: the process, its splitter, and the stop logic shared by the time limit and
// cancellation. Lives as long as the run's coroutine frame, so it is in the runner's namespace
// rather than a file's own: g++ warns of a frame field whose type is in an anonymous namespace.
class ChildProcess : public QObject
{
    Q_OBJECT

public:
    ChildProcess(ShellCommandRunner::LineHandler onLine)
        : m_splitter([onLine = std::move(onLine)](const OutputLine &line) {
            if (onLine)
                onLine(line);
        })
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardInputFile(QProcess::nullDevice());
        // The child leads a process group of its own, so that a stop reaches its descendants.
        m_process.setChildProcessModifier([] { ::setpgid(0, 0); });
        connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] { m_splitter.append(m_process.readAll()); });
        connect(&m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus) {
            m_status = code;
            finishOutput();
            Q_EMIT ended();
        });
        connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            m_launchError = m_process.errorString();
            Q_EMIT ended();
        });
        m_watchdog.setSingleShot(true);
        connect(&m_watchdog, &QTimer::timeout, this, [this] {
            m_timedOut = true;
            requestStop();
        });
    }
    ~ChildProcess() override
    {
        // A run abandoned while its child still runs (its owner went away) leaves nothing behind.
        if (m_process.state() != QProcess::NotRunning)
            signalGroup(SIGKILL);
    }

    QProcess &process() { return m_process; }
    QTimer &watchdog() { return m_watchdog; }
    bool hasEnded() const { return m_status.has_value() || m_launchError.has_value(); }
    const std::optional<int> &status() const { return m_status; }
    const std::optional<QString> &launchError() const { return m_launchError; }
    bool timedOut() const { return m_timedOut; }

    void finishOutput()
    {
        if (m_outputFinished)
            return;
        m_outputFinished = true;
        m_splitter.append(m_process.readAll());
        m_splitter.flush();
    }

    void requestStop()
    {
        if (m_stopRequested)
            return;
        m_stopRequested = true;
        if (m_process.state() == QProcess::NotRunning)
            return;
        signalGroup(SIGTERM);
        QPointer<ChildProcess> self(this);
        const pid_t pid = pid_t(m_process.processId());
        QTimer::singleShot(ShellCommandRunner::killGrace, QCoreApplication::instance(), [self, pid] {
            // The group may outlive its leader (a descendant that ignored SIGTERM): its id stays
            // reserved while any member lives, so signalling it cannot reach a stranger.
            ::kill(-pid, SIGKILL);
            if (self && self->m_process.state() != QProcess::NotRunning)
                ::kill(pid, SIGKILL);
        });
    }

Q_SIGNALS:
    void ended();

private:
    void signalGroup(int signal)
    {
        const pid_t pid = pid_t(m_process.processId());
        if (pid < 1)
            return;
        ::kill(-pid, signal);
        ::kill(pid, signal);
    }

    QProcess m_process;
    QTimer m_watchdog;
    OutputLineSplitter m_splitter;
    std::optional<int> m_status;
    std::optional<QString> m_launchError;
    bool m_timedOut = false;
    bool m_stopRequested = false;
    bool m_outputFinished = false;
};

// Asks the child to stop from a stop request, queued so that it never ends inside the caller's
// request_stop().
struct QueuedChildStop
{
    ChildProcess *child;

    void operator()() const
    {
        QMetaObject::invokeMethod(child, [target = child] { target->requestStop(); }, Qt::QueuedConnection);
    }
};

QProcessEnvironment childEnvironment(const QString &executable, const LocalMachine &machine)
{
    QProcessEnvironment environment = machine.environment;
    QStringList path{QStringLiteral("/opt/homebrew/bin"), QStringLiteral("/opt/homebrew/sbin"),
                     QStringLiteral("/usr/local/bin"),    machine.home + QStringLiteral("/.orvella/bin"),
                     QStringLiteral("/usr/bin"),          QStringLiteral("/bin"),
                     QStringLiteral("/usr/sbin"),         QStringLiteral("/sbin")};
    const qsizetype slash = executable.lastIndexOf(QLatin1Char('/'));
    QString folder = slash > 0 ? executable.left(slash) : QStringLiteral("/");
    path.removeAll(folder);
    path.prepend(folder);
    environment.insert(QStringLiteral("PATH"), path.join(QLatin1Char(':')));
    environment.insert(QStringLiteral("HOME"), machine.home);
    environment.insert(QStringLiteral("SHELL"), machine.loginShell);
    environment.insert(QStringLiteral("TERM"), QStringLiteral("dumb"));
    environment.insert(QStringLiteral("NO_COLOR"), QStringLiteral("1"));
    environment.insert(QStringLiteral("HOMEBREW_NO_ENV_HINTS"), QStringLiteral("1"));
    if (!environment.contains(QStringLiteral("LANG")))
        environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    return environment;
}

QCoro::Task<int> run(QString executable, QStringList arguments, std::chrono::milliseconds timeout, LineHandler onLine,
                     LocalMachine machine, std::stop_token stop)
{
    throwIfCancelled(stop);
    auto child = std::make_unique<ChildProcess>(std::move(onLine));
    QProcess &process = child->process();
    process.setProgram(executable);
    process.setArguments(arguments);
    process.setProcessEnvironment(childEnvironment(executable, machine));
    process.setWorkingDirectory(machine.home);

    ChildProcess *raw = child.get();
    const std::stop_callback<QueuedChildStop> onStop(stop, QueuedChildStop{raw});
    process.start();
    child->watchdog().start(timeout);
    while (!child->hasEnded())
        co_await awaitSignal(raw, &ChildProcess::ended);
    child->watchdog().stop();
    child->finishOutput();

    if (const auto &error = child->launchError()) {
        throwIfCancelled(stop);
        throw RunnerFailure::launchFailed(*error);
    }
    throwIfCancelled(stop);
    if (child->timedOut())
        throw RunnerFailure::timedOut();
    co_return *child->status();
}

} // namespace ShellCommandRunner

#include "ShellCommandRunner.moc"
