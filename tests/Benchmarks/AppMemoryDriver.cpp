/*
 * Steps the running application through a benchmark scenario from inside its own process. The
 * constructor builds an ordered list of steps and starts a 100 ms timer. On each tick poll() runs
 * the current step's start action once, then checks its condition on later ticks, logging to
 * stderr when the step holds and moving on. Places are reached by writing application links to its
 * local socket, and widgets are found by class name through the meta-object and by object name.
 * The main and session windows are remembered across steps in QPointer fields.
 */
#include "AppMemoryDriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocalSocket>
#include <QPixmap>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace {

constexpr int kPollMs = 100;
// Five minutes per step before the driver gives up and saves screenshots.
constexpr qint64 kStepTimeoutMs = 300000;
// A "still waiting" line every ten seconds while a step has not held.
constexpr qint64 kReportEveryMs = 10000;
constexpr qint64 kSettleMs = 2000;

void report(const char *format, const QByteArray &text = {})
{
    // The format's %s gets text; formats without one ignore the empty default.
    std::fprintf(stderr, format, text.constData());
    std::fflush(stderr);
}

// The first shown top-level window of a class (by its meta-object, so no product header is needed).
QWidget *shownWindow(const char *className)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // inherits() compares class names through the meta-object, so subclasses match too.
        if (window->isVisible() && window->inherits(className))
            return window;
    }
    return nullptr;
}

template<typename T = QWidget>
T *shownChild(QWidget *root, const QString &name)
{
    // A window not yet found gives null, which callers read as "not yet".
    if (!root)
        return nullptr;
    // The search is recursive; the first visible widget with the name wins, so hidden widgets with
    // the same name are passed over.
    for (T *child : root->findChildren<T *>(name)) {
        if (child->isVisible())
            return child;
    }
    return nullptr;
}

QWidget *shownChildOfClass(QWidget *root, const char *className)
{
    if (!root)
        return nullptr;
    for (QWidget *child : root->findChildren<QWidget *>()) {
        if (child->isVisible() && child->inherits(className))
            return child;
    }
    return nullptr;
}

} // namespace

AppMemoryDriver::AppMemoryDriver(Scenario scenario, QObject *parent)
    : QObject(parent), m_scenario(std::move(scenario))
{
    // Order matters: each link is sent by a step's start action, and the next steps look for what
    // that link opened. Steps with no start only wait.
    m_steps = {
        {"overview loaded", {}, [this] { return overviewLoaded(); }},
        {"commands loaded", [this] { sendLink(QStringLiteral("commands")); }, [this] { return commandsAllLoaded(); }},
        {"session shown", [this] { sendLink(QStringLiteral("coding-agent/session/") + m_scenario.sessionId); },
         [this] { return sessionShown(); }},
        {"session window opened", {}, [this] { return sessionWindowOpened(); }},
        {"timeline loaded", {}, [this] { return timelineAllLoaded(); }},
        {"overview shown again", [this] { sendLink(QStringLiteral("overview")); }, [this] { return overviewLoaded(); }},
        {"settled", {}, [this] { return settled(); }},
    };
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &AppMemoryDriver::poll);
    m_poll.start();
    m_stepClock.start();
}

void AppMemoryDriver::poll()
{
    if (m_step >= m_steps.size())
        return;
    Step &step = m_steps[m_step];
    if (step.start) {
        // start is cleared before it runs, so it runs exactly once; returning delays the first
        // check to the next tick.
        std::exchange(step.start, {})();
        return;
    }
    if (step.holds()) {
        report("driver: %s\n", QByteArray(step.name) + " after " + QByteArray::number(m_stepClock.elapsed()) + " ms");
        // Restarted on every advance, so each step gets its own timeout and settled() counts from
        // its own start.
        m_stepClock.restart();
        if (++m_step == m_steps.size()) {
            m_poll.stop();
            report("driver: done\n");
        }
        return;
    }
    const qint64 waited = m_stepClock.elapsed();
    if (waited > kStepTimeoutMs) {
        m_poll.stop();
        saveWindows();
        report("driver: failed waiting for %s\n", step.name);
    } else if (waited / kReportEveryMs != (waited - kPollMs) / kReportEveryMs) {
        report("driver: still waiting for %s\n", step.name);
    }
}

void AppMemoryDriver::saveWindows()
{
    // What the windows showed when a step did not come, for whoever looks into it.
    int index = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        // Numbered per saved window, so several visible windows do not overwrite one another.
        const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("orvella-memory-driver-%1.png").arg(index++));
        if (window->grab().save(path))
            report("driver: the window is in %s\n", path.toUtf8());
    }
}

void AppMemoryDriver::sendLink(const QString &path)
{
    // The socket a second launch hands its links to.
    const QString socketPath = QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QStringLiteral("orvella-desktop.socket"));
    auto *socket = new QLocalSocket(this);
    // The link is newline-terminated, one per connection.
    const QByteArray link = QUrl(QStringLiteral("orvella://open/users/demo/") + path).toEncoded() + '\n';
    // disconnectFromServer lets pending data finish writing before the socket closes, so the write
    // is not cut short.
    connect(socket, &QLocalSocket::connected, socket, [socket, link] {
        socket->write(link);
        socket->disconnectFromServer();
    });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::errorOccurred, socket, [socket] {
        report("driver: failed handing a link over: %s\n", socket->errorString().toUtf8());
        socket->deleteLater();
    });
    socket->connectToServer(socketPath);
}

bool AppMemoryDriver::overviewLoaded()
{
    // Cached once found; the QPointer becomes null if the window is destroyed, and the lookup then
    // runs again.
    if (!m_mainWindow)
        m_mainWindow = shownWindow("MainWindow");
    // A machine without the command-line tool is offered its set-up first; a user skips it.
    if (auto *skip = shownChild<QAbstractButton>(m_mainWindow, QStringLiteral("setupSkip")); skip && skip->isEnabled())
        skip->click();
    // The dashboard replaces the loading state once the overview's answer is in.
    return shownChildOfClass(shownChild(m_mainWindow, QStringLiteral("overviewScreen")), "DashboardScroll");
}

bool AppMemoryDriver::commandsAllLoaded()
{
    auto *table = qobject_cast<QAbstractItemView *>(shownChildOfClass(m_mainWindow, "CommandsTable"));
    if (!table || !table->model())
        return false;
    // Bringing the last row into view loads the next page.
    table->scrollToBottom();
    // >= lets a final page that overshoots the scenario's count still finish the step.
    return table->model()->rowCount() >= m_scenario.commands;
}

bool AppMemoryDriver::sessionShown()
{
    auto *openWindow = shownChild<QAbstractButton>(m_mainWindow, QStringLiteral("openInNewWindow"));
    if (!openWindow || !openWindow->isEnabled())
        return false;
    // Reporting true right after the click means the button is clicked only once.
    openWindow->click();
    return true;
}

bool AppMemoryDriver::sessionWindowOpened()
{
    // Looked up on every poll, since the window appears some time after the click.
    m_sessionWindow = shownWindow("SessionWindow");
    auto *timelineTab = shownChild<QAbstractButton>(m_sessionWindow, QStringLiteral("tab-timeline"));
    if (!timelineTab || !timelineTab->isEnabled())
        return false;
    timelineTab->click();
    return true;
}

bool AppMemoryDriver::timelineAllLoaded()
{
    auto *tree = shownChild<QAbstractItemView>(m_sessionWindow, QStringLiteral("timelineTable"));
    QWidget *statusBar = shownChild(m_sessionWindow, QStringLiteral("timelineStatusBar"));
    if (!tree || !statusBar)
        return false;
    tree->scrollToBottom();
    // "N events" once all are in, "M of N events loaded" before.
    const QString expected = QStringLiteral("%L1 events").arg(m_scenario.events);
    for (const QLabel *label : statusBar->findChildren<QLabel *>()) {
        if (label->text() == expected)
            return true;
    }
    return false;
}

bool AppMemoryDriver::settled()
{
    // Replaced lists are freed on a worker a moment after the change that dropped them.
    return m_stepClock.elapsed() >= kSettleMs;
}

#include "moc_AppMemoryDriver.cpp"
