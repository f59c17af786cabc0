// The Timeline tab over a session of 20,000 events (200 pages from the service double, 2,001
// turns), step by step as a user meets it, each step with the repaint of the rows on screen: the
// rebuild when the tab comes into view, a category chip toggled, a search typed one character at
// a time, the search cleared, and a page of events arriving while the tab is shown. The goal is a
// 16 ms frame per step.
//
//   bench_TimelineView --benchmark_min_time=1     (CTest runs it briefly)

#include "Screens/Timeline/SessionTimelineView.h"

#include "Services/NetworkService.h"
#include "Stores/Timeline/SessionTimelineStore.h"
#include "Stores/Timeline/SessionTimelineViewState.h"
#include "Stores/Timeline/TimelineSearchWorker.h"

#include "ServiceDouble.h"
#include "TaskRunner.h"
#include "TestDefaults.h"

#include <QApplication>
#include <QLineEdit>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One view over a session loaded whole, shared by the benchmarks (loading takes seconds).
struct Timeline
{
    ServiceDouble service;
    std::unique_ptr<NetworkService> network;
    TestDefaults defaults;
    TestDefaults windowDefaults;
    SessionTimelineViewState state;
    std::unique_ptr<SessionTimelineStore> store;
    std::unique_ptr<SessionTimelineView> view;

    explicit Timeline(const QString &sessionId, bool loadAll = true)
    {
        if (!service.listen(0))
            qFatal("The service double did not start");
        network = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                   service.baseUrl());
        store = std::make_unique<SessionTimelineStore>(*network, 1842, sessionId);
        SessionTimelineView::Context context;
        context.defaults = &defaults.defaults();
        context.scene = SceneStorage(windowDefaults.defaults(), QStringLiteral("main"));
        view = std::make_unique<SessionTimelineView>(*store, state, context);
        view->resize(1240, 820);
        TestSupport::runTask(store->events().loadIfNeeded());
        while (loadAll && store->events().nextCursor())
            TestSupport::runTask(store->events().loadMore());
    }

    void paint() { view->tree()->viewport()->repaint(); }

    // A search answers from a worker: the event loop runs until its answer is in.
    void awaitSearch()
    {
        const auto *worker = view->findChild<TimelineSearchWorker *>();
        while (worker->isRunning())
            QApplication::processEvents();
    }
};

// Made on first use and freed before the application object (widgets cannot outlive it).
std::unique_ptr<Timeline> loadedTimeline;
std::unique_ptr<Timeline> pagingTimeline;

Timeline &loaded()
{
    if (!loadedTimeline)
        loadedTimeline = std::make_unique<Timeline>(QStringLiteral("generated-20000"));
    if (!loadedTimeline->view->isVisible()) {
        loadedTimeline->view->show();
        QApplication::processEvents();
    }
    return *loadedTimeline;
}

// The tab comes into view with events loaded behind it: one rebuild of every row.
void BM_ShowRebuild(benchmark::State &state)
{
    Timeline &timeline = loaded();
    for (auto _ : state) {
        state.PauseTiming();
        timeline.view->hide();
        // Hidden, the view only notes that its rows are out of date.
        timeline.store->toggleCategory(TimelineCategory::System);
        timeline.store->toggleCategory(TimelineCategory::System);
        state.ResumeTiming();
        timeline.view->show();
        timeline.paint();
    }
}

void BM_CategoryToggle(benchmark::State &state)
{
    Timeline &timeline = loaded();
    for (auto _ : state) {
        timeline.store->toggleCategory(TimelineCategory::Api);
        timeline.paint();
    }
    if (!timeline.store->enabledCategories().contains(TimelineCategory::Api))
        timeline.store->toggleCategory(TimelineCategory::Api);
}

// One character typed per iteration: the query grows to its full length, then starts again from
// its first character (as when the field's text is selected and typed over). Timed from the
// keystroke until the worker's answer is shown, though the GUI thread waits for none of it.
void BM_SearchTyping(benchmark::State &state)
{
    Timeline &timeline = loaded();
    const QString query = QStringLiteral("prompt 1999");
    qsizetype length = 0;
    for (auto _ : state) {
        length = length % query.size() + 1;
        timeline.view->searchField()->setText(query.left(length));
        timeline.awaitSearch();
        timeline.paint();
    }
    timeline.view->searchField()->clear();
}

// The field cleared after a search: every row comes back.
void BM_SearchCleared(benchmark::State &state)
{
    Timeline &timeline = loaded();
    for (auto _ : state) {
        state.PauseTiming();
        timeline.view->searchField()->setText(QStringLiteral("prompt 1999"));
        timeline.awaitSearch();
        state.ResumeTiming();
        timeline.view->searchField()->clear();
        timeline.paint();
    }
}

// A page of 100 arrives while the tab is shown: 19,900 events are on screen, the page is
// fetched from the service double (outside the timing: a page's rebuild starts from the loaded
// list) and the rows grow in place.
void BM_PageAppend(benchmark::State &state)
{
    if (!pagingTimeline)
        pagingTimeline = std::make_unique<Timeline>(QStringLiteral("generated-20000"), false);
    Timeline &timeline = *pagingTimeline;
    for (auto _ : state) {
        state.PauseTiming();
        // Loaded behind another tab up to the last page, then shown.
        timeline.view->hide();
        TestSupport::runTask(timeline.store->events().refresh());
        while (timeline.store->events().state().value()->size() < 19900)
            TestSupport::runTask(timeline.store->events().loadMore());
        timeline.view->show();
        QApplication::processEvents();
                state.ResumeTiming();
        TestSupport::runTask(timeline.store->events().loadMore());
        timeline.paint();
    }
}

} // namespace

BENCHMARK(BM_ShowRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategoryToggle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchTyping)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchCleared)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageAppend)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    loadedTimeline.reset();
    pagingTimeline.reset();
    return 0;
}
