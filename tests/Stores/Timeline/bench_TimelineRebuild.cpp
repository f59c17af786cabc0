// The timeline's rows over a session of 20,000 events (a prompt every tenth event, API requests
// between, 2,001 turns), step by step and as the view meets them: deriving the turns, filtering
// them by category, replacing the tree model's rows, a whole rebuild, a category toggled, a
// search typed, and a page of 100 events appended to 19,900 shown ones.

#include "TimelineTestEvents.h"

#include "Stores/Timeline/TimelineFilter.h"
#include "Stores/Timeline/TimelineTreeModel.h"
#include "Stores/Timeline/TimelineTurnBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kEventCount = 20000;
constexpr int kPageSize = 100;

// Shared, as the store holds them.
std::vector<TimelineEventPtr> makeEvents(int count = kEventCount)
{
    std::vector<TimelineEventPtr> events;
    events.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        // The first five events are the set-up; then a prompt every tenth, so a page ends
        // inside a turn and the next page adds to it.
        const bool prompt = i % 10 == 5;
        TimelineEvent event = TimelineTestEvents::makeEvent(QStringLiteral("gen-%1").arg(i),
                                                            prompt ? AgentEventKind::UserPrompt : AgentEventKind::ApiRequest, i * 3);
        const int turn = (i + 5) / 10;
        if (turn > 0)
            event = TimelineTestEvents::withPrompt(std::move(event), QStringLiteral("prompt-%1").arg(turn));
        if (prompt)
            event.prompt = QStringLiteral("Generated prompt %1").arg(turn);
        events.push_back(std::make_shared<TimelineEvent>(std::move(event)));
    }
    return events;
}

const TimelineCategorySet everyCategory{TimelineCategory::Prompts, TimelineCategory::Tools, TimelineCategory::Api,
                                        TimelineCategory::Errors, TimelineCategory::System};
const TimelineCategorySet promptsOnly{TimelineCategory::Prompts};

std::vector<TimelineFilter::VisibleTurn> visible(const std::vector<TimelineEventPtr> &events,
                                                 const TimelineCategorySet &categories = everyCategory)
{
    return TimelineFilter::visibleTurns(TimelineTurnBuilder::buildSharedTimelineTurns(events), categories);
}

void BM_DeriveTurns(benchmark::State &state)
{
    const std::vector<TimelineEventPtr> events = makeEvents();
    for (auto _ : state)
        benchmark::DoNotOptimize(TimelineTurnBuilder::buildSharedTimelineTurns(events));
}

void BM_FilterTurns(benchmark::State &state)
{
    const std::vector<TimelineTurn> turns = TimelineTurnBuilder::buildSharedTimelineTurns(makeEvents());
    for (auto _ : state)
        benchmark::DoNotOptimize(TimelineFilter::visibleTurns(turns, everyCategory));
}

void BM_ReplaceModelRows(benchmark::State &state)
{
    const std::vector<TimelineTurn> turns = TimelineTurnBuilder::buildSharedTimelineTurns(makeEvents());
    TimelineTreeModel model;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<TimelineFilter::VisibleTurn> shown = TimelineFilter::visibleTurns(turns, everyCategory);
        model.setTurns({});
        state.ResumeTiming();
        model.setTurns(std::move(shown));
    }
}

// The view's rebuild when its tab comes on screen: derive, filter, replace the rows.
void BM_FullRebuild(benchmark::State &state)
{
    const std::vector<TimelineEventPtr> events = makeEvents();
    TimelineTreeModel model;
    for (auto _ : state) {
        state.PauseTiming();
        model.setTurns({});
        state.ResumeTiming();
        model.setTurns(visible(events));
    }
}

// A chip toggled: the derived turns are cached; the filter runs and the rows are replaced.
void BM_CategoryToggle(benchmark::State &state)
{
    const std::vector<TimelineTurn> turns = TimelineTurnBuilder::buildSharedTimelineTurns(makeEvents());
    TimelineTreeModel model;
    model.setTurns(TimelineFilter::visibleTurns(turns, everyCategory));
    bool all = false;
    for (auto _ : state) {
        model.setTurns(TimelineFilter::visibleTurns(turns, all ? everyCategory : promptsOnly));
        all = !all;
    }
}

// A search typed into the field: every loaded event is matched, the rows are replaced.
void BM_Search(benchmark::State &state)
{
    const std::vector<TimelineTurn> turns = TimelineTurnBuilder::buildSharedTimelineTurns(makeEvents());
    const std::vector<TimelineFilter::VisibleTurn> shown = TimelineFilter::visibleTurns(turns, everyCategory);
    TimelineTreeModel model;
    for (auto _ : state) {
        state.PauseTiming();
        model.setTurns(shown);
        state.ResumeTiming();
        model.setTurns(TimelineFilter::applySearch(shown, QStringLiteral("prompt 1999")));
    }
}

// A page arrives while the tab is shown: the turns are derived again over all 20,000 events and
// the rows grow in place (no reset).
void BM_PageAppend(benchmark::State &state)
{
    const std::vector<TimelineEventPtr> all = makeEvents();
    const std::vector<TimelineEventPtr> before(all.begin(), all.end() - kPageSize);
    TimelineTreeModel model;
    for (auto _ : state) {
        state.PauseTiming();
        model.setTurns({});
        model.setTurns(visible(before));
        state.ResumeTiming();
        const TimelineTreeModel::TurnsUpdate update = model.setTurns(visible(all));
        if (update.replaced)
            state.SkipWithError("an appended page reset the model");
    }
}

} // namespace

BENCHMARK(BM_DeriveTurns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterTurns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceModelRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategoryToggle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageAppend)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
