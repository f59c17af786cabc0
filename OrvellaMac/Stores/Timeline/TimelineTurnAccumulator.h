#pragma once

#include "TimelineTurnBuilder.h"

#include <QHash>
#include <QString>

#include <cstddef>
#include <vector>

// Groups a session's events into turns as TimelineTurnBuilder does, and keeps the grouping so
// that events loaded later, behind the ones it has taken, re-derive only the turns they join:
// a page of 100 events costs the turns it touches, not every turn of the session. Events that
// do not come in timeline order after the ones taken start the grouping over. Owned by the
// session timeline store; buildSharedTimelineTurns uses one for a single pass.
class TimelineTurnAccumulator
{
public:
    // How many of the list's events have been taken.
    std::size_t taken() const { return m_taken; }
    // Whether `events` are the taken ones, in place, followed by events in timeline order after
    // them: extend() then re-derives only the turns those join instead of grouping everything.
    bool extendsInPlace(const std::vector<TimelineEventPtr> &events) const;

    // Takes the events after the first taken() of `events`, which must be the events taken
    // before, unchanged and in place, and writes the turns of all of them into `turns` (which
    // holds the turns written before). Gives the index of the first turn that changed or was
    // added; turns.size() when none did.
    std::size_t extend(const std::vector<TimelineEventPtr> &events, std::vector<TimelineTurn> &turns);
    // Forgets every event taken: the next extend() groups its list from the start.
    void clear();

private:
    // Puts the event at `position` into its group (or the set-up) and notes the turn it changes.
    void place(const TimelineEvent &event, TimelineTurnBuilder::TimelineEventPosition position,
               std::size_t &firstTouched);
    std::size_t turnIndexOfGroup(std::size_t group) const { return group + (m_setup.empty() ? 0 : 1); }
    std::size_t regroupAll(const std::vector<TimelineEventPtr> &events, std::vector<TimelineTurn> &turns);
    // Writes the touched turns and every turn's number; lowers firstChanged to the first turn
    // written or renumbered.
    void writeTurns(const std::vector<TimelineEventPtr> &events, std::size_t firstTouched,
                    std::vector<TimelineTurn> &turns, std::size_t &firstChanged);

    // The groups and the set-up hold the positions of their events in the list taken.
    std::vector<TimelineTurnBuilder::TurnGroup> m_groups;
    QHash<QString, std::size_t> m_groupOfPrompt;
    std::vector<TimelineTurnBuilder::TimelineEventPosition> m_setup;
    // The groups changed since the turns were last written.
    std::vector<bool> m_touched;
    bool m_setupTouched = false;
    IndexedTimelineEvent m_last{-1, nullptr};
    std::size_t m_taken = 0;
};
