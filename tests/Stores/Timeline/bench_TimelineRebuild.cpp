// One rebuild of a session of 20,000 events (a prompt every tenth event, API requests between,
// 2,000 turns), step by step: deriving the turns, filtering them by category, and replacing the
// tree model's rows. The view's one rebuild when its tab comes on screen is the sum of these.

#include "TimelineTestEvents.h"

#include "Stores/Timeline/TimelineFilter.h"
#include "Stores/Timeline/TimelineTreeModel.h"
#include "Stores/Timeline/TimelineTurnBuilder.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kEventCount = 20000;

std::vector<TimelineEvent> makeEvents()
{
    std::vector<TimelineEvent> events;
    events.reserve(kEventCount);
    for (int i = 0; i < kEventCount; ++i) {
        const bool prompt = i % 10 == 0;
        TimelineEvent event = TimelineTestEvents::makeEvent(QStringLiteral("gen-%1").arg(i),
                                                            prompt ? AgentEventKind::UserPrompt : AgentEventKind::ApiRequest, i * 3);
        event = TimelineTestEvents::withPrompt(std::move(event), QStringLiteral("prompt-%1").arg(i / 10));
        if (prompt)
            event.prompt = QStringLiteral("Generated prompt %1").arg(i / 10);
        events.push_back(std::move(event));
    }
    return events;
}

const TimelineCategorySet everyCategory{TimelineCategory::Prompts, TimelineCategory::Tools, TimelineCategory::Api,
                                        TimelineCategory::Errors, TimelineCategory::System};

void BM_DeriveTurns(benchmark::State &state)
{
    const std::vector<TimelineEvent> events = makeEvents();
    for (auto _ : state)
        benchmark::DoNotOptimize(TimelineTurnBuilder::buildTimelineTurns(events));
}

void BM_FilterTurns(benchmark::State &state)
{
    const std::vector<TimelineTurn> turns = TimelineTurnBuilder::buildTimelineTurns(makeEvents());
    for (auto _ : state)
        benchmark::DoNotOptimize(TimelineFilter::visibleTurns(turns, everyCategory));
}

void BM_ReplaceModelRows(benchmark::State &state)
{
    const std::vector<TimelineTurn> turns = TimelineTurnBuilder::buildTimelineTurns(makeEvents());
    TimelineTreeModel model;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<TimelineFilter::VisibleTurn> visible = TimelineFilter::visibleTurns(turns, everyCategory);
        state.ResumeTiming();
        model.setTurns(std::move(visible));
    }
}

} // namespace

BENCHMARK(BM_DeriveTurns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterTurns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceModelRows)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
