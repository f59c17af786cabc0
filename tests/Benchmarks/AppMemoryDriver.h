#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

class QWidget;

// Drives the real application through the memory benchmark's scenario from inside its process,
// as a user would: the overview loaded, the Commands screen scrolled to its end until every page
// is in, the long session opened from the main window in a window of its own and its timeline
// scrolled to its end until every event is in, then the overview shown again. Places are reached
// with the application's own links, handed over its local socket as a second launch would. Each
// step is polled until it holds; progress and the end ("driver: done", or "driver: failed ...")
// go to stderr, where the benchmark reads them.
class AppMemoryDriver : public QObject
{
    Q_OBJECT

public:
    struct Scenario
    {
        int commands = 0;   // rows the Commands screen holds once every page is in
        int events = 0;     // events of the session's timeline
        QString sessionId;  // the session to open in its own window
    };

    explicit AppMemoryDriver(Scenario scenario, QObject *parent = nullptr);

private:
    struct Step
    {
        const char *name;
        std::function<void()> start; // run once, one poll before the step is first checked
        std::function<bool()> holds; // polled until true; may act on the interface meanwhile
    };

    void poll();
    void sendLink(const QString &path);
    void saveWindows();

    bool overviewLoaded();
    bool commandsAllLoaded();
    bool sessionShown();
    bool sessionWindowOpened();
    bool timelineAllLoaded();
    bool settled();

    Scenario m_scenario;
    std::vector<Step> m_steps;
    std::size_t m_step = 0;
    QTimer m_poll;
    QElapsedTimer m_stepClock;
    QPointer<QWidget> m_mainWindow;
    QPointer<QWidget> m_sessionWindow;
};
