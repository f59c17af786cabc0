#include "TimelineTurnAccumulator.h"

#include "AgentEventKind.h"

#include <algorithm>

void TimelineTurnAccumulator::clear()
{
    *this = TimelineTurnAccumulator();
}

std::size_t TimelineTurnAccumulator::extend(const std::vector<TimelineEventPtr> &events,
                                            std::vector<TimelineTurn> &turns)
{
    if (!extendsInPlace(events))
        return regroupAll(events, turns);
    std::size_t firstTouched = std::size_t(-1);
    for (std::size_t i = m_taken; i < events.size(); ++i)
        place(*events[i], TimelineTurnBuilder::TimelineEventPosition(i), firstTouched);
    if (events.size() > m_taken)
        m_last = {qsizetype(events.size() - 1), events.back().get()};
    m_taken = events.size();
    std::size_t firstChanged = turns.size();
    writeTurns(events, firstTouched, turns, firstChanged);
    return firstChanged;
}

bool TimelineTurnAccumulator::extendsInPlace(const std::vector<TimelineEventPtr> &events) const
{
    if (m_taken > events.size())
        return false;
    // The new events must follow the taken ones in timeline order, else the turns they form
    // could begin before turns already written.
    IndexedTimelineEvent previous = m_last;
    for (std::size_t i = m_taken; i < events.size(); ++i) {
        const IndexedTimelineEvent next{qsizetype(i), events[i].get()};
        if (previous.second && !chronologicalEventOrder(previous, next))
            return false;
        previous = next;
    }
    return true;
}

std::size_t TimelineTurnAccumulator::regroupAll(const std::vector<TimelineEventPtr> &events,
                                                std::vector<TimelineTurn> &turns)
{
    clear();
    turns.clear();
    std::vector<IndexedTimelineEvent> sorted;
    sorted.reserve(events.size());
    for (qsizetype i = 0; i < qsizetype(events.size()); ++i)
        sorted.emplace_back(i, events[std::size_t(i)].get());
    sortEventsChronologically(sorted);
    std::size_t firstTouched = 0;
    for (const auto &[position, event] : sorted)
        place(*event, TimelineTurnBuilder::TimelineEventPosition(position), firstTouched);
    if (!sorted.empty())
        m_last = sorted.back();
    m_taken = events.size();
    std::size_t firstChanged = 0;
    writeTurns(events, 0, turns, firstChanged);
    return 0;
}

void TimelineTurnAccumulator::place(const TimelineEvent &event, TimelineTurnBuilder::TimelineEventPosition position,
                                    std::size_t &firstTouched)
{
    std::size_t group = 0;
    if (const std::optional<QString> promptId = event.promptId.nonEmpty()) {
        auto found = m_groupOfPrompt.constFind(*promptId);
        if (found == m_groupOfPrompt.constEnd()) {
            m_groups.emplace_back().promptId = *promptId;
            found = m_groupOfPrompt.insert(*promptId, m_groups.size() - 1);
        }
        group = *found;
    } else if (event.kind == AgentEventKind::UserPrompt || event.kind == AgentEventKind::InjectedPrompt) {
        m_groups.emplace_back();
        group = m_groups.size() - 1;
    } else if (m_groups.empty()) {
        m_setup.push_back(position);
        m_setupTouched = true;
        firstTouched = 0;
        return;
    } else {
        group = m_groups.size() - 1;
    }
    m_groups[group].add(event, position);
    m_touched.resize(m_groups.size(), false);
    m_touched[group] = true;
    firstTouched = std::min(firstTouched, turnIndexOfGroup(group));
}

void TimelineTurnAccumulator::writeTurns(const std::vector<TimelineEventPtr> &events, std::size_t firstTouched,
                                         std::vector<TimelineTurn> &turns, std::size_t &firstChanged)
{
    const std::size_t count = m_groups.size() + (m_setup.empty() ? 0 : 1);
    // A list grown past its capacity moves every turn, in the frame of the page that grew it: it
    // grows to twice what it holds, so a list grouped from the start (on a worker for a long
    // session) has room for as many turns again, and pages move its turns only once it doubles.
    if (count > turns.capacity())
        turns.reserve(2 * count);
    turns.resize(count);
    firstChanged = std::min(firstChanged, firstTouched);
    if (m_setupTouched)
        turns[0] = TimelineTurnBuilder::setupTurn(m_setup, events);
    // A group that gains its prompt stops being a system message and takes a number, so the
    // numbers of every later turn are written again; only the touched turns are re-derived.
    qint64 counter = 0;
    for (std::size_t group = 0; group < m_groups.size(); ++group) {
        TimelineTurn &turn = turns[turnIndexOfGroup(group)];
        if (m_touched[group]) {
            turn = TimelineTurnBuilder::turnOfGroup(m_groups[group], events, qsizetype(group), counter);
            continue;
        }
        const qint64 number = m_groups[group].systemMessage() != TimelineTurnBuilder::TurnGroup::none ? 0 : ++counter;
        if (turn.number != number) {
            turn.number = number;
            firstChanged = std::min(firstChanged, turnIndexOfGroup(group));
        }
    }
    std::fill(m_touched.begin(), m_touched.end(), false);
    m_setupTouched = false;
}
