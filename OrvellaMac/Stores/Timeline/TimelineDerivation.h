#pragma once

#include "TimelineFilter.h"
#include "TimelineTurn.h"
#include "TimelineTurnAccumulator.h"

#include <cstddef>
#include <vector>

// The turns of a session's events and their category counts, with what keeps them current as
// events are appended: the grouping of the events taken and each turn's own counts, so a page
// re-derives and recounts only the turns it joins. Owned by the session timeline store; a
// grouping from the start over many events is made whole on a worker and handed to the store.
class TimelineDerivation
{
public:
    std::size_t taken() const { return m_grouping.taken(); }
    // See TimelineTurnAccumulator::extendsInPlace.
    bool extendsInPlace(const std::vector<TimelineEventPtr> &events) const { return m_grouping.extendsInPlace(events); }

    // Takes the events after the first taken() (all of them, grouped anew, when they do not
    // extend the ones taken in place) and writes the turns of all of them into `turns`, which
    // holds the turns written before, and their counts into `counts`. Gives the index of the
    // first turn that changed or was added; turns.size() when none did.
    std::size_t extend(const std::vector<TimelineEventPtr> &events, std::vector<TimelineTurn> &turns,
                       TimelineFilter::CategoryCounts &counts);
    // Forgets every event taken: the next extend() groups its list from the start.
    void clear();

private:
    TimelineTurnAccumulator m_grouping;
    std::vector<TimelineFilter::TurnCategoryCounts> m_turnCounts;
};
