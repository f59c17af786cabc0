// The steps a user meets on the commands screen and the session timeline, driven through the
// real screen and stores over generated answers (100,000 commands; a 20,000-event session;
// pages of 100), each timed on the GUI thread up to its painted frame; the timeline both through
// its store and through its view beside the inspector (--timeline runs the timeline alone,
// --commands the commands screen alone; --frames=N paints N more frames of the searched commands
// list, for a profiler; --rows=N loads N commands). Prints one line per step with the median and
// the maximum of its runs, and the median and maximum of each run's longest pass (the longest
// single delivery of an event, or the step's own call, on the GUI thread): the goal of every pass
// is one frame (16 ms). Also prints the heap held per loaded command row.
// The answers come from a scripted client at once, so the times include decoding each page but
// no network; a commands page is decoded on a worker, and its figure is the GUI thread's CPU time
// from asking for it to its painted frame.

#include "ScriptedGraphQLClient.h"
#include "TaskRunner.h"
#include "ServiceDouble.h"
#include "TestDefaults.h"
#include "WorkerReleases.h"

#include "UI/ApplicationStyle.h"
#include "UI/FirstUseWarmup.h"
#include "UI/ScreenHeader.h"
#include "UI/SymbolIcon.h"
#include "App/Navigation/MacRouter.h"
#include "App/Navigation/MacSidebarItem.h"
#include "Platform/UrlOpener.h"
#include "Screens/Commands/CommandsEnvironment.h"
#include "Screens/Commands/CommandsTable.h"
#include "Screens/Commands/CommandsView.h"
#include "Stores/Commands/CommandsStore.h"
#include "Stores/MacStoreRegistry.h"
#include "Screens/Timeline/SessionTimelineView.h"
#include "Screens/TimelineInspector/TimelineEventInspector.h"
#include "Stores/Timeline/SessionTimelineStore.h"
#include "Stores/Timeline/SessionTimelineViewState.h"
#include "Stores/Timeline/TimelineRow.h"
#include "Stores/Timeline/TimelineSearchWorker.h"
#include "Stores/WorkerRelease.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr qint64 kUserId = 1842;

class NoOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl &) override { return true; }
};

QJsonObject commandsAnswer(qint64 firstId, int count, int total)
{
    static const char *programs[] = {"git", "docker", "make", "kubectl", "go", "npm"};
    QJsonArray edges;
    for (int i = 0; i < count; ++i) {
        const QString program = QString::fromLatin1(programs[i % 6]);
        const double time = 1797240420000.0 - double(firstId - i) * 37.0;
        edges.append(QJsonObject{{"__typename", "Command"}, {"id", firstId - i}, {"shell", "zsh"},
                                 {"sessionId", 1765697289757.0 + i / 40}, {"command", program + " status " + QString::number(i)},
                                 {"mainCommand", program}, {"originalCommand", program},
                                 {"host", QJsonObject{{"__typename", "Host"}, {"id", 301}, {"hostname", "maya-mbp.local"},
                                                      {"alias", "MacBook Pro"}}},
                                 {"username", "maya"}, {"time", time}, {"endTime", time + 120 + i % 900},
                                 {"result", i % 17 == 0 ? 1 : 0}, {"os", "darwin"}, {"osVersion", "26.1"},
                                 {"country", "DE"}, {"terminal", "ghostty"}, {"multiplexer", ""}});
    }
    return QJsonObject{{"fetchCommands", QJsonObject{{"__typename", "Commands"}, {"count", total}, {"edges", edges}}}};
}

// With PERF_CONTROL naming a perf control fifo (`perf record --control=fifo:PATH -D -1`), the
// profiler records only the step `name` given to `profiled` when PERF_STEP names it
// ("first-open" unless set; "first-selection", "select-all", "copy-start" (the key's pass),
// "refresh-selected", "timeline-first-view" (the first made and shown in the process),
// "timeline-first-page", "timeline-page" for the pages after the first,
// "timeline-first-selection"). Each run of a step is recorded.
void profiled(const char *name, const std::function<void()> &step)
{
    const QByteArray fifo = qgetenv("PERF_CONTROL");
    const QByteArray wanted = qEnvironmentVariableIsSet("PERF_STEP") ? qgetenv("PERF_STEP") : "first-open";
    FILE *control = fifo.isEmpty() || wanted != name ? nullptr : std::fopen(fifo.constData(), "w");
    if (control) {
        std::fputs("enable\n", control);
        std::fflush(control);
    }
    step();
    if (control) {
        std::fputs("disable\n", control);
        std::fclose(control);
    }
}

struct Figures
{
    const char *step;
    std::vector<double> ms;
    // Each run's longest pass, beside its whole time in `ms`.
    std::vector<double> longestPass = {};
    // Each run's GUI-thread CPU time, where the step records it: on a loaded machine the wall
    // time also counts the time the thread waited for a core.
    std::vector<double> cpuMs = {};
};

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(const Figures &figures)
{
    if (figures.ms.empty())
        return;
    std::printf("%-62s median %7.2f ms   max %7.2f ms", figures.step, medianOf(figures.ms),
                *std::max_element(figures.ms.begin(), figures.ms.end()));
    if (!figures.longestPass.empty()) {
        std::printf("   longest pass median %7.2f max %7.2f ms", medianOf(figures.longestPass),
                    *std::max_element(figures.longestPass.begin(), figures.longestPass.end()));
    }
    if (!figures.cpuMs.empty()) {
        std::printf("   GUI CPU median %7.2f max %7.2f ms", medianOf(figures.cpuMs),
                    *std::max_element(figures.cpuMs.begin(), figures.cpuMs.end()));
    }
    std::printf("   (%zu runs)\n", figures.ms.size());
    std::fflush(stdout);
}

// The application, timing each event it delivers from the event loop (not the events sent from
// inside another): the longest of them since the last reset is the longest pass the GUI thread
// made without returning to its loop.
class PassTimingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth > 0)
            return QApplication::notify(receiver, event);
        ++m_depth;
        QElapsedTimer timer;
        timer.start();
        const bool handled = QApplication::notify(receiver, event);
        m_longest = std::max(m_longest, double(timer.nsecsElapsed()) / 1e6);
        --m_depth;
        return handled;
    }

    double takeLongest() { return std::exchange(m_longest, 0.0); }
    // The step's own call counts as one pass, as the input event that starts it would.
    void addPass(double ms) { m_longest = std::max(m_longest, ms); }

private:
    int m_depth = 0;
    double m_longest = 0;
};

PassTimingApplication *passes()
{
    return static_cast<PassTimingApplication *>(QCoreApplication::instance());
}

// With --full-repaint a step's frame repaints the whole window, as the figures before the
// screens painted only what changed were measured.
bool fullRepaint = false;

// Runs the step and the frame it causes; the time it took on this thread. The frame is what the
// event loop paints after the step: the layouts it asked for and the updates they bring, until
// none is left. The longest pass within goes to `longestPass` when given.
double timed(const std::function<void()> &step, const std::unique_ptr<QWidget> &window,
             std::vector<double> *longestPass = nullptr)
{
    passes()->takeLongest();
    QElapsedTimer timer;
    timer.start();
    step();
    passes()->addPass(double(timer.nsecsElapsed()) / 1e6);
    QApplication::processEvents();
    if (fullRepaint) {
        QElapsedTimer paint;
        paint.start();
        window->repaint();
        passes()->addPass(double(paint.nsecsElapsed()) / 1e6);
    } else {
        // Events posted while others are delivered wait for the next round.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents();
    }
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    const double longest = passes()->takeLongest();
    if (longestPass)
        longestPass->push_back(longest);
    return elapsed;
}

// The CPU time the calling thread has used, in milliseconds.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Runs a step into `figures`: its whole time, its longest pass and its GUI-thread CPU time.
void timedInto(Figures &figures, const std::function<void()> &step, const std::unique_ptr<QWidget> &window)
{
    const double cpuBefore = threadCpuMs();
    figures.ms.push_back(timed(step, window, &figures.longestPass));
    figures.cpuMs.push_back(threadCpuMs() - cpuBefore);
}

// Runs a step whose answer lands later (decoded on a worker), the event loop until `landed`, and
// the frame after it, into `figures`: the GUI thread's CPU time from the step to the frame's end
// (the wait for the worker is not GUI time) and the longest pass within.
void timedUntilLanded(Figures &figures, const std::function<void()> &step, const std::function<bool()> &landed,
                      const std::unique_ptr<QWidget> &window)
{
    const double cpuBefore = threadCpuMs();
    passes()->takeLongest();
    QElapsedTimer timer;
    timer.start();
    step();
    passes()->addPass(double(timer.nsecsElapsed()) / 1e6);
    while (!landed())
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    const double longestWhileLanding = passes()->takeLongest();
    std::vector<double> frameLongest;
    timed([] {}, window, &frameLongest);
    figures.ms.push_back(threadCpuMs() - cpuBefore);
    figures.longestPass.push_back(std::max(longestWhileLanding, frameLongest.back()));
}

// Runs a step and its frame into `figures`, its figure the GUI thread's CPU time: on a shared
// machine the wall time also counts the turns other processes take.
void cpuTimedInto(Figures &figures, const std::function<void()> &step, const std::unique_ptr<QWidget> &window)
{
    const double cpuBefore = threadCpuMs();
    timed(step, window, &figures.longestPass);
    figures.ms.push_back(threadCpuMs() - cpuBefore);
}

// The heap in use: the arenas' allocated blocks and the blocks mapped on their own.
std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

volatile std::size_t kept = 0;
void benchmarkKeep(std::size_t value)
{
    kept = value;
}

void settle()
{
    // Lists replaced are freed on workers a moment later; a next step starts once they are.
    TestSupport::waitForWorkerReleases();
    QApplication::processEvents();
}

// The event loop running with nothing else to do, as between a user's steps.
void idle(std::chrono::milliseconds duration)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < duration.count())
        QApplication::processEvents(QEventLoop::AllEvents, 1);
}

// A frame painted just after a replaced list has gone to its worker, while it is freed there.
void frameWhileFreeing(Figures &figures, const std::unique_ptr<QWidget> &window)
{
    idle(WorkerRelease::kDelay + std::chrono::milliseconds(2));
    timedInto(figures, [&] { window->update(); }, window);
}

struct CommandsScreen
{
    ScriptedGraphQLClient client;
    MacStoreRegistry registry{kUserId};
    MacRouter router;
    TestDefaults defaults;
    NoOpener opener;
    std::shared_ptr<CommandsStore> store = std::make_shared<CommandsStore>(client, kUserId);
    std::unique_ptr<QWidget> window;
    QStackedWidget *stack = nullptr;
    CommandsView *view = nullptr;
    static constexpr QSize windowSize{1016, 820};
    qint64 nextId = 0;
    QJsonObject fullList;
    int fullListRows = -1;

    CommandsEnvironment environment()
    {
        return CommandsEnvironment{client, registry, router, defaults.defaults(), opener,
                                   [] { return std::optional<qint64>(kUserId); },
                                   [] { return QStringLiteral("maya"); }, nullptr};
    }

    // The list replaced whole by one answer of `rows` commands. The client's record of the call
    // is dropped once the list holds the rows, as every later step's is (it kept every answer:
    // a million commands' answer alone is over a gigabyte). What decoding freed is then merged
    // and the heap trimmed: the application never receives such an answer (its lists arrive a
    // page at a time), and the next step's first allocations would otherwise pay for merging it.
    void loadList(int rows)
    {
        prepareList(rows);
        client.answers[QStringLiteral("FetchCommands")] = fullList;
        nextId = 50000000 - rows;
        // A long answer is decoded on a worker: the list holds its rows once the refresh ends.
        TestSupport::runTask(store->list().refresh(), 600000);
        forgetAnswers();
        settle();
        malloc_trim(0);
    }

    // Made once: a million commands' answer takes longer to make than to decode.
    void prepareList(int rows)
    {
        if (fullListRows != rows) {
            fullList = commandsAnswer(50000000, rows, rows + 5000);
            fullListRows = rows;
        }
    }

    // The table shows a long list a step at a time and asks for the next page once it shows the
    // whole list: as when the user has scrolled to its end.
    void showWholeList()
    {
        view->table()->tableModel().showAllRows();
        QApplication::processEvents();
    }

    void answerNextPage(int rows)
    {
        client.answers[QStringLiteral("FetchCommands")] = commandsAnswer(nextId, 100, rows + 5000);
        nextId -= 100;
    }

    void forgetAnswers()
    {
        client.answers.remove(QStringLiteral("FetchCommands"));
        client.clear();
    }

    // The application's main window, shown and painted before any screen is opened: the
    // sidebar's symbols beside a stack of screens, the one in front with its header.
    void showWindow()
    {
        window = std::make_unique<QWidget>();
        window->resize(windowSize);
        auto *layout = new QHBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        auto *sidebar = new QVBoxLayout;
        for (MacSidebarItem item : MacSidebarItems::all()) {
            auto *symbol = new QLabel(window.get());
            symbol->setPixmap(SymbolIcon::pixmap(MacSidebarItems::symbol(item), 16));
            sidebar->addWidget(symbol);
        }
        layout->addLayout(sidebar);
        stack = new QStackedWidget(window.get());
        auto *front = new QWidget(stack);
        auto *frontLayout = new QVBoxLayout(front);
        frontLayout->addWidget(new ScreenHeader(QStringLiteral("Overview"), front));
        frontLayout->addStretch(1);
        stack->addWidget(front);
        layout->addWidget(stack, 1);
        window->show();
        QApplication::processEvents();
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents();
    }

    // Opens the screen as the main window does: made in its stack and brought to the front.
    void open()
    {
        if (!window)
            showWindow();
        view = new CommandsView(environment(), store, std::nullopt, stack);
        stack->addWidget(view);
        stack->setCurrentWidget(view);
    }

    void close()
    {
        delete view;
        view = nullptr;
        QApplication::processEvents();
    }

    template<typename T>
    static void startTask(QCoro::Task<T> task)
    {
        TestSupport::startTask(std::move(task));
    }
};

// What the application pays after its first frame, before a user can open a screen: the
// first-use warm-up, one step a pass. Each pass's time goes to `figures`.
void afterFirstFrameWarmup(Figures &figures)
{
    QObject context;
    bool finished = false;
    FirstUseWarmup *warmup = FirstUseWarmup::start(&context);
    QObject::connect(warmup, &FirstUseWarmup::finished, &context, [&finished] { finished = true; });
    while (!finished) {
        QElapsedTimer pass;
        pass.start();
        // Events posted meanwhile, such as the next step, wait for the next call.
        QCoreApplication::sendPostedEvents();
        figures.ms.push_back(double(pass.nsecsElapsed()) / 1e6);
    }
}

void commandsSteps(int rows, int extraFrames)
{
    CommandsScreen screen;
    screen.client.answers[QStringLiteral("FetchCommand")] =
        ServiceDouble().fixture(QStringLiteral("FetchCommand"))[QStringLiteral("data")].toObject();
    screen.prepareList(rows);
    settle();
    const std::size_t heapBefore = heapInUse();
    screen.loadList(rows);
    const std::size_t heapAfter = heapInUse();
    std::printf("%-62s %7.1f bytes (%d rows)\n", "Commands: heap held per loaded row",
                double(heapAfter - std::min(heapAfter, heapBefore)) / rows, rows);

    // The first opening comes after the application's first frame and its after-first-frame
    // warm-up (FirstUseWarmup), which the application has run by the time a user can open the
    // commands: the first figure is the first screen in such a process, made in the main window's
    // stack once that window is painted, the fonts, the clear icon and the time patterns loaded.
    Figures warmup{"Start-up warm-up after the first frame: its passes, a step each", {}};
    Figures firstOpened{"Commands: screen first opened in the process, after the start-up warm-up", {}};
    Figures opened{"Commands: screen opened over the loaded list", {}};
    screen.showWindow();
    afterFirstFrameWarmup(warmup);
    profiled("first-open", [&] { timedInto(opened, [&] { screen.open(); }, screen.window); });
    firstOpened.ms.push_back(opened.ms.back());
    firstOpened.longestPass.push_back(opened.longestPass.back());
    screen.close();
    for (int run = 1; run < 7; ++run) {
        timedInto(opened, [&] { screen.open(); }, screen.window);
        screen.close();
    }
    for (const Figures *figures : {&warmup, &firstOpened, &opened})
        report(*figures);

    screen.open();
    screen.showWholeList();
    // A page is decoded on a worker; its figure is the GUI thread's CPU time until it is painted.
    Figures firstPage{"Commands: the first page of 100 after the list was replaced", {}};
    Figures page{"Commands: a page of 100 arriving (GUI CPU: list, table, paint)", {}};
    const auto pageStep = [&](Figures &figures) {
        screen.answerNextPage(rows);
        timedUntilLanded(
            figures, [&] { CommandsScreen::startTask(screen.store->list().loadMore()); },
            [&] { return !screen.store->list().isLoadingMore(); }, screen.window);
        screen.forgetAnswers();
    };
    pageStep(firstPage);
    for (int run = 0; run < 20; ++run)
        pageStep(page);

    Figures selection{"Commands: selection -> inspector", {}};
    for (int run = 0; run < 20; ++run) {
        const qint64 id = screen.view->table()->tableModel().rows()[size_t(run * 37)].id;
        const auto select = [&] { timedInto(selection, [&] { screen.view->table()->selectIds({id}); }, screen.window); };
        if (run == 0)
            profiled("first-selection", select);
        else
            select();
    }

    // Select All over the whole list, Ctrl+click taking one row off that selection, Ctrl+C, then
    // a refresh whose first page holds two new commands and 98 of the selected ones.
    Figures selectAll{"Commands: Select All (GUI CPU)", {}};
    Figures toggleOne{"Commands: Ctrl+click taking one row off it (GUI CPU)", {}};
    Figures copy{"Commands: Ctrl+C over that selection, in all (GUI CPU)", {}};
    Figures refreshSelected{"Commands: refresh keeping that selection (GUI CPU)", {}};
    for (int run = 0; run < 5; ++run) {
        if (run > 0) {
            screen.loadList(rows);
            screen.showWholeList();
        }
        CommandsTable *table = screen.view->table();
        table->clearSelection();
        table->setFocus();
        QApplication::processEvents();
        profiled("select-all", [&] {
            cpuTimedInto(selectAll, [&] { QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier); }, screen.window);
        });
        const QPoint third = table->visualRect(table->model()->index(2, CommandsTableModel::Command)).center();
        cpuTimedInto(
            toggleOne, [&] { QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, third); },
            screen.window);
        // The copy goes on over several passes of the event loop: its figure is the GUI thread's
        // CPU time in all, beside its longest pass.
        const double cpuBefore = threadCpuMs();
        passes()->takeLongest();
        QElapsedTimer keyPass;
        keyPass.start();
        profiled("copy-start", [&] { QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier); });
        passes()->addPass(double(keyPass.nsecsElapsed()) / 1e6);
        while (screen.view->copyProgress()->isVisible())
            QApplication::processEvents();
        copy.ms.push_back(threadCpuMs() - cpuBefore);
        copy.longestPass.push_back(passes()->takeLongest());
        screen.client.answers[QStringLiteral("FetchCommands")] = commandsAnswer(50000002, 100, rows + 5000);
        profiled("refresh-selected", [&] {
            cpuTimedInto(refreshSelected, [&] { CommandsScreen::startTask(screen.store->refresh()); }, screen.window);
        });
        if (table->selectedCount() != 97)
            std::printf("refresh kept %lld commands selected, not 97\n", static_cast<long long>(table->selectedCount()));
        screen.forgetAnswers();
        table->clearSelection();
        settle();
    }

    Figures search{"Commands: search applied over the loaded list", {}};
    Figures filter{"Commands: host filter applied over the loaded list", {}};
    Figures refresh{"Commands: refresh over the loaded list", {}};
    Figures freeing{"Commands: a frame while the replaced list is freed", {}};
    Figures steady{"Commands: a frame after the search, nothing being freed", {}};
    // Applies `query` (a new list of one page) over a freshly loaded list.
    const auto queryStep = [&](Figures &figures, const CommandsQuery &query) {
        screen.store->apply(CommandsQuery());
        screen.loadList(rows);
        screen.showWholeList();
        pageStep(firstPage);
        screen.client.answers[QStringLiteral("FetchCommands")] = commandsAnswer(40000000, 100, 100);
        timedInto(figures, [&] { CommandsScreen::startTask(screen.store->apply(query)); }, screen.window);
        screen.forgetAnswers();
    };
    for (int run = 0; run < 5; ++run) {
        CommandsQuery query;
        query.text = QStringLiteral("status %1").arg(run);
        queryStep(search, query);
        frameWhileFreeing(freeing, screen.window);
        settle();
        frameWhileFreeing(steady, screen.window);
        CommandsQuery hosts;
        hosts.hostnames = QStringList{QStringLiteral("maya-mbp.local")};
        queryStep(filter, hosts);
        settle();
        screen.store->apply(CommandsQuery());
        screen.loadList(rows);
        screen.client.answers[QStringLiteral("FetchCommands")] = commandsAnswer(40000000, 100, 100);
        timedInto(refresh, [&] { CommandsScreen::startTask(screen.store->refresh()); }, screen.window);
        screen.forgetAnswers();
        settle();
    }
    for (const Figures *figures : {&firstPage, &page, &selection, &selectAll, &toggleOne, &copy, &refreshSelected, &search,
                                   &filter, &refresh, &freeing, &steady})
        report(*figures);
    // More frames of the searched list, nothing being freed, for a profiler to look at.
    if (extraFrames > 0) {
        CommandsQuery query;
        query.text = QStringLiteral("status");
        CommandsScreen::startTask(screen.store->apply(query));
        settle();
        Figures frames{"Commands: further frames after a search (--frames)", {}};
        for (int run = 0; run < extraFrames; ++run)
            timedInto(frames, [&] { screen.window->update(); }, screen.window);
        report(frames);
    }
}

// The fixture session's events (five minutes of them) again and again, each round ten minutes
// after the one before with its own prompts and calls, so the session grows by whole turns in
// timeline order, as the service sends them.
class TimelineAnswers
{
public:
    TimelineAnswers()
    {
        m_body = ServiceDouble().fixture(QStringLiteral("FetchCodingAgentSessionTimeline"))[QStringLiteral("data")].toObject();
        m_template = eventsOf(m_body)[QStringLiteral("edges")].toArray();
    }

    QJsonObject page(int offset, int count, int total) const
    {
        QJsonArray edges;
        for (int i = offset; i < offset + count; ++i) {
            const int round = i / int(m_template.size());
            QJsonObject edge = m_template.at(i % m_template.size()).toObject();
            edge.insert(QStringLiteral("id"), 90000000 + i);
            const QDateTime time = QDateTime::fromString(edge[QStringLiteral("timestamp")].toString(), Qt::ISODateWithMs);
            edge.insert(QStringLiteral("timestamp"), time.addSecs(600 * round).toString(Qt::ISODateWithMs));
            for (const char *key : {"promptId", "callId"}) {
                const QJsonValue value = edge.value(QLatin1StringView(key));
                if (value.isString())
                    edge.insert(QLatin1StringView(key), value.toString() + QStringLiteral("-%1").arg(round));
            }
            edges.append(edge);
        }
        QJsonObject body = m_body;
        QJsonObject user = body[QStringLiteral("fetchUser")].toObject();
        QJsonObject otel = user[QStringLiteral("aiCodeOtel")].toObject();
        QJsonObject session = otel[QStringLiteral("session")].toObject();
        QJsonObject events = session[QStringLiteral("events")].toObject();
        events.insert(QStringLiteral("edges"), edges);
        events.insert(QStringLiteral("totalCount"), total);
        session.insert(QStringLiteral("events"), events);
        otel.insert(QStringLiteral("session"), session);
        user.insert(QStringLiteral("aiCodeOtel"), otel);
        body.insert(QStringLiteral("fetchUser"), user);
        return body;
    }

private:
    static QJsonObject eventsOf(const QJsonObject &data)
    {
        return data[QStringLiteral("fetchUser")][QStringLiteral("aiCodeOtel")][QStringLiteral("session")]
            [QStringLiteral("events")].toObject();
    }

    QJsonObject m_body;
    QJsonArray m_template;
};

// Waits, the event loop idle, while a worker's answer is out (`busy`); gives the GUI thread's
// time in the round that took the answer in (and the frame after when a window is given), and
// adds the wait from `since` to `latency` when given.
template <typename Busy>
double answerLanded(const Busy &busy, Figures *latency, const QElapsedTimer &since, const std::unique_ptr<QWidget> *window)
{
    double swap = 0;
    while (busy()) {
        QElapsedTimer round;
        round.start();
        QApplication::processEvents();
        if (!busy())
            swap = double(round.nsecsElapsed()) / 1e6;
    }
    if (latency)
        latency->ms.push_back(double(since.nsecsElapsed()) / 1e6);
    return swap + (window ? timed([] {}, *window) : 0.0);
}

// The store's worker has grouped its events: the time taking its turns in (the view's rows with
// them when a window is given).
double derivationLanded(SessionTimelineStore &store, Figures *latency, const QElapsedTimer &since,
                        const std::unique_ptr<QWidget> *window = nullptr)
{
    return answerLanded([&store] { return store.isDeriving(); }, latency, since, window);
}

void timelineSteps(int events)
{
    const TimelineAnswers answers;
    const QString operation = QStringLiteral("FetchCodingAgentSessionTimeline");
    const int total = events + 2000;
    Figures derived{"Timeline: one answer's turns asked for (store, GUI thread)", {}};
    Figures landed{"  its turns taken in from the worker (GUI thread)", {}};
    Figures latency{"  from asking to the turns (worker)", {}};
    Figures page{"Timeline: a page of 100 arriving, turns and counts (store)", {}};
    for (int run = 0; run < 3; ++run) {
        ScriptedGraphQLClient client;
        SessionTimelineStore store(client, kUserId, QStringLiteral("session"));
        client.answers[operation] = answers.page(0, events, total);
        TestSupport::startTask(store.events().loadIfNeeded());
        QElapsedTimer timer;
        timer.start();
        benchmarkKeep(store.derived().turns.size());
        derived.ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        landed.ms.push_back(derivationLanded(store, &latency, timer));
        for (int offset = events; offset < events + 1000; offset += 100) {
            client.answers[operation] = answers.page(offset, 100, total);
            timer.restart();
            TestSupport::startTask(store.events().loadMore());
            benchmarkKeep(store.derived().turns.size());
            page.ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    report(derived);
    report(landed);
    report(latency);
    report(page);
}

// The Timeline tab as the session workspace holds it: the view beside the inspector, which
// shows the selected row (looked up over all turns, as the workspace does).
struct TimelineScreen
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    SessionTimelineViewState state;
    SessionTimelineView *view = nullptr;
    TimelineEventInspector *inspector = nullptr;

    // The defaults outlive the screen, as the application's do: a layout written on a first show
    // is not written again.
    TimelineScreen(SessionTimelineStore &store, UserDefaults &defaults)
    {
        window->resize(1180, 775);
        auto *row = new QHBoxLayout(window.get());
        SessionTimelineView::Context context;
        context.defaults = &defaults;
        context.scene = SceneStorage(defaults, QStringLiteral("main"));
        view = new SessionTimelineView(store, state, context, window.get());
        inspector = new TimelineEventInspector(QLocale(), window.get());
        row->addWidget(view, 1);
        row->addWidget(inspector);
        QObject::connect(&state, &SessionTimelineViewState::selectionChanged, inspector, [this, &store] {
            std::optional<TimelineRow> selected;
            if (const std::optional<QString> id = state.selection())
                selected = TimelineRow::find(*id, store.derived().turns);
            inspector->setRow(selected, store.sessionStart());
        });
    }
};

// A search runs on a worker while the GUI thread goes on: the time swapping its answer in with
// its frame, the wait from the keystroke to the answer added to `latency`.
double searchAnswered(TimelineScreen &screen, Figures &latency, const QElapsedTimer &typed)
{
    const auto *worker = screen.view->findChild<TimelineSearchWorker *>();
    return answerLanded([worker] { return worker->isRunning(); }, &latency, typed, &screen.window);
}

// A worker's answer landed (see answerLanded) into `landed`, with the longest pass from the
// wait on to a moment after its frame: a long session's rows are expanded a batch a pass after
// the first screenful.
template <typename Busy>
void landedInto(Figures &landed, const Busy &busy, Figures *latency, const QElapsedTimer &since,
                const std::unique_ptr<QWidget> &window)
{
    passes()->takeLongest();
    const double swap = answerLanded(busy, latency, since, nullptr);
    const double before = passes()->takeLongest();
    std::vector<double> frame;
    landed.ms.push_back(swap + timed([] {}, window, &frame));
    idle(std::chrono::milliseconds(100));
    landed.longestPass.push_back(std::max({before, frame.back(), passes()->takeLongest()}));
}

// A long session's categories are filtered on the search's worker, and so is the search
// cleared: its rows swapped in, into `landed`.
void filterAnswered(TimelineScreen &screen, Figures &landed)
{
    const auto *worker = screen.view->findChild<TimelineSearchWorker *>();
    QElapsedTimer since;
    since.start();
    landedInto(landed, [worker] { return worker->isRunning(); }, nullptr, since, screen.window);
}

// A row id of each kind, from the middle of the session: a turn, an event, a tool call.
std::vector<QString> rowIdsToSelect(SessionTimelineStore &store)
{
    const std::vector<TimelineTurn> &turns = store.derived().turns;
    const TimelineTurn &turn = turns[turns.size() / 2];
    std::vector<QString> ids{turn.id};
    for (const TimelineItem &item : turn.items) {
        if (ids.size() == 1 && item.asEvent())
            ids.push_back(item.id());
        if (ids.size() == 2 && item.asToolCall())
            ids.push_back(item.id());
    }
    return ids;
}

void timelineViewSteps(int events)
{
    const TimelineAnswers answers;
    const QString operation = QStringLiteral("FetchCodingAgentSessionTimeline");
    Figures derivedShow{"Timeline view: made and shown over events never derived (loading)", {}};
    Figures derivedLanded{"  the turns taken in from the worker, rows and frame (GUI thread)", {}};
    Figures derivedLatency{"  from the show to the rows (worker)", {}};
    Figures shown{"Timeline view: made and shown over the derived turns", {}};
    Figures again{"Timeline view: shown again after another tab", {}};
    Figures coldSearch{"Timeline view: first search typed at once on show", {}};
    Figures coldAnswer{"  its answer swapped in (GUI thread)", {}};
    Figures coldLatency{"  from the keystroke to the answer (worker)", {}};
    Figures search{"Timeline view: first search, after a quarter second on show", {}};
    Figures searchAnswer{"  its answer swapped in (GUI thread)", {}};
    Figures searchLatency{"  from the keystroke to the answer (worker)", {}};
    Figures narrower{"Timeline view: the search typed one letter further", {}};
    Figures narrowerAnswer{"  its answer swapped in (GUI thread)", {}};
    Figures narrowerLatency{"  from the keystroke to the answer (worker)", {}};
    Figures cleared{"Timeline view: search cleared", {}};
    Figures clearedLanded{"  its rows swapped in (GUI thread)", {}};
    Figures firstSelection{"Timeline view: first selection -> inspector (each kind)", {}};
    Figures selection{"Timeline view: selection -> inspector, same kind", {}};
    Figures categoryOff{"Timeline view: a category filtered out (tools)", {}};
    Figures categoryOffLanded{"  its rows swapped in (GUI thread)", {}};
    Figures categoryOn{"  and shown again", {}};
    Figures categoryOnLanded{"  its rows swapped in (GUI thread)", {}};
    // The cold run comes after the application's after-first-frame warm-up (FirstUseWarmup), which
    // the application has run by the time a user can open a session: the cold figure is the first
    // view in such a process, the fonts, the clear icon and the time patterns already loaded.
    Figures warmup{"Start-up warm-up after the first frame: its passes, a step each", {}};
    Figures coldShow{"Timeline view: the first made and shown in the process, after the start-up warm-up (loading)", {}};
    Figures coldLanded{"  its rows landing and expanded, the longest pass", {}};
    Figures page{"Timeline view: a page of 100 arriving while shown", {}};
    TestDefaults defaults;
    afterFirstFrameWarmup(warmup);
    for (int run = 0; run < 10; ++run) {
        // The last run's session is freed on workers; a next one is opened once it is.
        settle();
        ScriptedGraphQLClient client;
        SessionTimelineStore store(client, kUserId, QStringLiteral("session"));
        client.answers[operation] = answers.page(0, events, events + 2000);
        TestSupport::startTask(store.events().loadIfNeeded());
        // The events were loaded while the tab was not shown; every other run has their turns
        // derived already, as a view shown while they arrived has them.
        if (run % 2 == 1) {
            QElapsedTimer asked;
            asked.start();
            benchmarkKeep(store.derived().turns.size());
            derivationLanded(store, nullptr, asked);
        }
        std::optional<TimelineScreen> made;
        QElapsedTimer timer;
        double construction = 0;
        Figures &showFigures = run % 2 == 1 ? shown : derivedShow;
        profiled(run == 0 ? "timeline-first-view" : "", [&] {
            timer.start();
            made.emplace(store, defaults.defaults());
            construction = double(timer.nsecsElapsed()) / 1e6;
            showFigures.ms.push_back(construction
                                     + timed([&] { made->window->show(); }, made->window, &showFigures.longestPass));
        });
        TimelineScreen &screen = *made;
        showFigures.longestPass.back() = std::max(showFigures.longestPass.back(), construction);
        if (run == 0) {
            coldShow.ms.push_back(showFigures.ms.back());
            coldShow.longestPass.push_back(showFigures.longestPass.back());
        }
        if (run % 2 == 0) {
            landedInto(derivedLanded, [&store] { return store.isDeriving(); }, &derivedLatency, timer, screen.window);
            if (run == 0) {
                coldLanded.ms.push_back(derivedLanded.ms.back());
                coldLanded.longestPass.push_back(derivedLanded.longestPass.back());
            }
            // Typed at once, before the view has had a moment to make the events' summaries.
            QElapsedTimer typed;
            typed.start();
            timedInto(coldSearch, [&] { screen.view->searchField()->setText(QStringLiteral("sonn")); }, screen.window);
            coldAnswer.ms.push_back(searchAnswered(screen, coldLatency, typed));
            continue;
        }
        idle(std::chrono::milliseconds(250));
        screen.view->hide();
        timedInto(again, [&] { screen.view->show(); }, screen.window);
        QElapsedTimer typed;
        typed.start();
        timedInto(search, [&] { screen.view->searchField()->setText(QStringLiteral("sonn")); }, screen.window);
        searchAnswer.ms.push_back(searchAnswered(screen, searchLatency, typed));
        typed.restart();
        timedInto(narrower, [&] { screen.view->searchField()->setText(QStringLiteral("sonne")); }, screen.window);
        narrowerAnswer.ms.push_back(searchAnswered(screen, narrowerLatency, typed));
        timedInto(cleared, [&] { screen.view->searchField()->clear(); }, screen.window);
        filterAnswered(screen, clearedLanded);
        std::vector<QString> ids = rowIdsToSelect(store);
        for (const QString &id : ids) {
            const auto select = [&] { timedInto(firstSelection, [&] { screen.state.setSelection(id); }, screen.window); };
            if (firstSelection.ms.empty())
                profiled("timeline-first-selection", select);
            else
                select();
        }
        const std::vector<TimelineTurn> &turns = store.derived().turns;
        for (std::size_t turn = 1; turn < 6; ++turn) {
            const QString id = turns[turns.size() / 2 + turn].id;
            timedInto(selection, [&] { screen.state.setSelection(id); }, screen.window);
        }
        timedInto(categoryOff, [&] { store.toggleCategory(TimelineCategory::Tools); }, screen.window);
        filterAnswered(screen, categoryOffLanded);
        timedInto(categoryOn, [&] { store.toggleCategory(TimelineCategory::Tools); }, screen.window);
        filterAnswered(screen, categoryOnLanded);
        for (int offset = events; offset < events + 500; offset += 100) {
            client.answers[operation] = answers.page(offset, 100, events + 2000);
            const auto pageStep = [&] { timedInto(page, [&] { TestSupport::startTask(store.events().loadMore()); }, screen.window); };
            profiled(page.ms.empty() ? "timeline-first-page" : "timeline-page", pageStep);
        }
    }
    for (const Figures *figures : {&warmup, &coldShow, &coldLanded, &derivedShow, &derivedLanded, &derivedLatency, &shown, &again, &coldSearch, &coldAnswer, &coldLatency, &search,
                                   &searchAnswer, &searchLatency, &narrower, &narrowerAnswer, &narrowerLatency, &cleared, &clearedLanded,
                                   &firstSelection, &selection, &categoryOff, &categoryOffLanded, &categoryOn,
                                   &categoryOnLanded, &page})
        report(*figures);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PassTimingApplication app(argc, argv);
    // The style the application runs with: it paints some controls itself (tall scroll bars in
    // bands, off Qt's fill threads).
    if (ApplicationStyle *style = ApplicationStyle::wrappingApplicationStyle())
        QApplication::setStyle(style);
    // The screens' own warnings (an offscreen platform without size hints) are not figures;
    // BENCH_MESSAGES=1 keeps them, and what QT_LOGGING_RULES turns on (which fonts are loaded).
    if (qEnvironmentVariableIsEmpty("BENCH_MESSAGES"))
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    int rows = 100000;
    int events = 20000;
    int extraFrames = 0;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--rows="))
            rows = std::max(1000, arg.mid(7).toInt());
        else if (arg.startsWith("--events="))
            events = std::max(1000, arg.mid(9).toInt());
        else if (arg.startsWith("--frames="))
            extraFrames = std::max(0, arg.mid(9).toInt());
    }
    const bool timelineOnly = app.arguments().contains(QStringLiteral("--timeline"));
    fullRepaint = app.arguments().contains(QStringLiteral("--full-repaint"));
    if (!timelineOnly)
        commandsSteps(rows, extraFrames);
    if (app.arguments().contains(QStringLiteral("--commands")))
        return 0;
    timelineSteps(events);
    timelineViewSteps(events);
    return 0;
}
