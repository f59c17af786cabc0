#include "TimelineDerivation.h"

std::size_t TimelineDerivation::extend(const std::vector<TimelineEventPtr> &events, std::vector<TimelineTurn> &turns,
                                       TimelineFilter::CategoryCounts &counts)
{
    const std::size_t firstChanged = m_grouping.extend(events, turns);
    // Only the changed turns are counted again; the totals add up every turn's counts.
    m_turnCounts.resize(turns.size());
    counts.clear();
    for (std::size_t turn = 0; turn < turns.size(); ++turn) {
        if (turn >= firstChanged) {
            m_turnCounts[turn].clear();
            TimelineFilter::addCategoryCounts(turns[turn], m_turnCounts[turn]);
        }
        for (const auto &[category, count] : m_turnCounts[turn])
            counts[category] += count;
    }
    return firstChanged;
}

void TimelineDerivation::clear()
{
    m_grouping.clear();
    m_turnCounts.clear();
}
