/*
 * Chooses which turns and items of a session's timeline are shown, given the enabled categories
 * and a search text, and counts items per category. itemPasses is the rule for a single item.
 * visibleTurn applies it to one turn, and visibleTurns to the turns from an index on, stopping
 * early on request. visibleMatchingTurns does filtering and search in one pass, while applySearch
 * searches turns that are already filtered. Quiet stream events are hidden from every view and
 * left out of the counts.
 */
#include "TimelineFilter.h"

#include "TimelineSearchTexts.h"

#include "Core/SearchFolding.h"

#include <algorithm>
#include <iterator>

namespace TimelineFilter {

namespace {

// Server-sent and WebSocket events are the two stream kinds.
bool isStreamKind(AgentEventKind kind)
{
    return kind == AgentEventKind::SseEvent || kind == AgentEventKind::WebsocketEvent;
}

bool itemPasses(const TimelineItem &item, const TimelineCategorySet &enabled)
{
    // A tool call shows whenever Tools is on. With Tools off, it shows under Errors only when it
    // failed.
    if (const ToolCall *call = item.asToolCall()) {
        // The outcome reads the decision's texts: asked only when the tools are off.
        return enabled.contains(TimelineCategory::Tools)
            || (enabled.contains(TimelineCategory::Errors) && call->isFailed());
    }
    // An item that is not a tool call is read as an event here. A quiet stream event never passes,
    // whatever categories are on.
    if (isQuietStreamEvent(*item.asEvent()))
        return false;
    return enabled.contains(item.category());
}

// The items that pass: the turn's own list when all of them do, else a list of their own
// at its final size.
TimelineTurnItems passingItems(const TimelineTurnItems &items, const TimelineCategorySet &enabled)
{
    const auto passes = [&enabled](const TimelineItem &item) { return itemPasses(item, enabled); };
    // Counts first so the copy can be reserved at its exact size. When every item passes, no copy
    // is made at all.
    const std::size_t passing = std::size_t(std::count_if(items.begin(), items.end(), passes));
    if (passing == items.size())
        return items;
    std::vector<TimelineItem> kept;
    kept.reserve(passing);
    std::copy_if(items.begin(), items.end(), std::back_inserter(kept), passes);
    return kept;
}

} // namespace

bool isQuietStreamEvent(const TimelineEvent &event)
{
    // An event is quiet when it is a stream event, its sub-kind is not "response.completed", its
    // success is not explicitly false and it has no non-empty error. A completed response, a
    // failed one or one with an error stays visible.
    return isStreamKind(event.kind) && event.extras->eventKind != QLatin1StringView("response.completed")
        && event.success != false && (!event.extras->error || event.extras->error->isEmpty());
}

std::optional<VisibleTurn> visibleTurn(const TimelineTurn &turn, const TimelineCategorySet &enabled)
{
    TimelineTurnItems kept = passingItems(turn.items, enabled);
    // A turn is dropped when it would show no prompt, no item and no system message.
    const bool showPrompt = enabled.contains(TimelineCategory::Prompts) && turn.prompt.has_value();
    const bool showSystem = enabled.contains(TimelineCategory::System) && turn.hasSystemMessage();
    if (!showPrompt && kept.empty() && !showSystem)
        return std::nullopt;
    return VisibleTurn{turn, std::move(kept), showPrompt};
}

std::vector<VisibleTurn> visibleTurns(const std::vector<TimelineTurn> &turns, const TimelineCategorySet &enabled,
                                      std::size_t from, std::stop_token stop)
{
    std::vector<VisibleTurn> visible;
    // The rows shown of a whole session grow by pages: room for as many turns again, as the
    // session's own list has, so its first pages move none of them.
    const std::size_t count = turns.size() - std::min(from, turns.size());
    // For example, 500 turns read from index 0 reserve room for 1000. A later page reserves only
    // its own remaining count.
    visible.reserve(from == 0 ? 2 * count : count);
    for (std::size_t index = from; index < turns.size(); ++index) {
        // Checked before each turn. A stopped run returns an empty list, never a partial one.
        if (stop.stop_requested())
            return {};
        if (std::optional<VisibleTurn> shown = visibleTurn(turns[index], enabled)) {
            // Records the turn's position in `turns`, which applySearch carries over to the turns
            // it keeps.
            shown->index = index;
            visible.push_back(std::move(*shown));
        }
    }
    return visible;
}

CategoryCounts categoryCounts(const std::vector<TimelineTurn> &turns)
{
    CategoryCounts counts;
    for (const TimelineTurn &turn : turns)
        addCategoryCounts(turn, counts);
    return counts;
}

void addCategoryCounts(const TimelineTurn &turn, CategoryCounts &counts)
{
    // Only the turn's non-zero categories are added to the totals.
    const TurnCategoryCounts own = turnCategoryCounts(turn);
    for (TimelineCategory category : allTimelineCategories) {
        if (const std::uint32_t count = own[std::size_t(category)])
            counts[category] += count;
    }
}

TurnCategoryCounts turnCategoryCounts(const TimelineTurn &turn)
{
    TurnCategoryCounts counts{};
    const auto count = [&counts](TimelineCategory category) { ++counts[std::size_t(category)]; };
    if (turn.prompt)
        count(TimelineCategory::Prompts);
    if (turn.hasSystemMessage())
        count(TimelineCategory::System);
    for (const TimelineItem &item : turn.items) {
        const TimelineEvent *event = item.asEvent();
        // Items that are not events, such as tool calls, always count in their category. Quiet
        // stream events never count. The counts ignore which categories are enabled.
        if (!event || !isQuietStreamEvent(*event))
            count(item.category());
    }
    return counts;
}

std::vector<VisibleTurn> applySearch(const std::vector<VisibleTurn> &turns, const QString &text, const QLocale &locale)
{
    const QString query = text.trimmed();
    // A blank or whitespace-only query returns the turns unchanged.
    if (query.isEmpty())
        return turns;
    TimelineSearchTexts texts(locale);
    const QString folded = foldedForSearch(query);
    std::vector<VisibleTurn> matching;
    for (const VisibleTurn &visible : turns) {
        // The head is the prompt, else the system message. When it matches, the turn is kept with
        // all its visible items.
        const SharedTimelineEvent &head = visible.turn.prompt ? visible.turn.prompt : visible.turn.systemMessage;
        if (head && texts.eventMatches(head.pointer(), folded)) {
            matching.push_back(visible);
            continue;
        }
        std::vector<TimelineItem> items;
        for (const TimelineItem &item : visible.items) {
            if (texts.itemMatches(item, folded))
                items.push_back(item);
        }
        if (!items.empty())
            matching.push_back(VisibleTurn{visible.turn, std::move(items), visible.showPrompt, visible.index});
    }
    return matching;
}

std::vector<VisibleTurn> visibleMatchingTurns(const std::vector<TimelineTurn> &turns, const TimelineCategorySet &enabled,
                                              const QString &text, const QLocale &locale)
{
    // Builds a searcher for this call only. The other overload takes one from the caller so it can
    // be reused across searches.
    TimelineSearchTexts texts(locale);
    return visibleMatchingTurns(turns, enabled, text, texts);
}

std::vector<VisibleTurn> visibleMatchingTurns(const std::vector<TimelineTurn> &turns, const TimelineCategorySet &enabled,
                                              const QString &text, TimelineSearchTexts &texts, std::stop_token stop)
{
    const QString query = text.trimmed();
    // Without a query, this is plain filtering from the first turn.
    if (query.isEmpty())
        return visibleTurns(turns, enabled, 0, stop);
    const QString folded = foldedForSearch(query);
    const bool promptsOn = enabled.contains(TimelineCategory::Prompts);
    const bool systemOn = enabled.contains(TimelineCategory::System);
    std::vector<VisibleTurn> matching;
    std::vector<const TimelineItem *> kept;
    for (std::size_t index = 0; index < turns.size(); ++index) {
        const TimelineTurn &turn = turns[index];
        if (stop.stop_requested())
            return {};
        kept.clear();
        // Passing items are held as pointers in a vector that is cleared for each turn, so only
        // the items that end up kept are copied.
        for (const TimelineItem &item : turn.items) {
            if (itemPasses(item, enabled))
                kept.push_back(&item);
        }
        const bool showPrompt = promptsOn && turn.prompt.has_value();
        // The same rule as visibleTurn: a turn with nothing to show is skipped before any search
        // text is read.
        if (!showPrompt && kept.empty() && !(systemOn && turn.hasSystemMessage()))
            continue;
        // A turn whose prompt or system message matches stays whole; otherwise only its
        // matching entries do.
        const SharedTimelineEvent &head = turn.prompt ? turn.prompt : turn.systemMessage;
        const bool headMatches = head && texts.eventMatches(head.pointer(), folded);
        std::vector<TimelineItem> items;
        for (const TimelineItem *item : kept) {
            // A matching head keeps every passing item. Otherwise each item must match on its own.
            if (headMatches || texts.itemMatches(*item, folded))
                items.push_back(*item);
        }
        // A turn whose head does not match and that has no matching item is dropped, even if its
        // prompt would have been shown.
        if (headMatches || !items.empty())
            matching.push_back(VisibleTurn{turn, std::move(items), showPrompt, index});
    }
    return matching;
}

} // namespace TimelineFilter
