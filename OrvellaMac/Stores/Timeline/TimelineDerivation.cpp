#include "TimelineDerivation.h"

#include <array>

std::size_t TimelineDerivation::extend(const std::vector<TimelineEventPtr> &events, std::vector<TimelineTurn> &turns,
                                       TimelineFilter::CategoryCounts &counts)
{
    const std::size_t firstChanged = m_grouping.extend(events, turns);
    // Only the changed turns are counted again; the totals add up every turn's counts. Room for
    // as many as the turns have.
    m_turnCounts.reserve(turns.capacity());
    m_turnCounts.resize(turns.size());
    std::array<qint64, allTimelineCategories.size()> totals{};
    for (std::size_t turn = 0; turn < turns.size(); ++turn) {
        if (turn >= firstChanged)
            m_turnCounts[turn] = TimelineFilter::turnCategoryCounts(turns[turn]);
        for (std::size_t category = 0; category < totals.size(); ++category)
            totals[category] += m_turnCounts[turn][category];
    }
    // Categories with nothing have no entry.
    counts.clear();
    for (TimelineCategory category : allTimelineCategories) {
        if (const qint64 total = totals[std::size_t(category)])
            counts[category] = total;
    }
    return firstChanged;
}

void TimelineDerivation::clear()
{
    m_grouping.clear();
    m_turnCounts.clear();
}
