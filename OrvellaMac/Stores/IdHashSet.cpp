#include "IdHashSet.h"

#include <algorithm>

bool IdHashSet::contains(std::size_t hash) const
{
    // The last segment holds the latest pages, where a repeated id most likely comes from.
    return std::any_of(m_segments.rbegin(), m_segments.rend(),
                       [hash](const QSet<std::size_t> &segment) { return segment.contains(hash); });
}

bool IdHashSet::insert(std::size_t hash)
{
    if (contains(hash))
        return false;
    add(hash);
    return true;
}

void IdHashSet::add(std::size_t hash)
{
    if (m_segments.empty() || m_segments.back().size() >= kSegmentSize)
        m_segments.emplace_back();
    m_segments.back().insert(hash);
}

qsizetype IdHashSet::size() const
{
    qsizetype total = 0;
    for (const QSet<std::size_t> &segment : m_segments)
        total += segment.size();
    return total;
}
