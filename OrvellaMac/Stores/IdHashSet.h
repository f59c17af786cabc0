#pragma once

#include <QCoroTask>
#include <QSet>

#include <cstddef>
#include <vector>

// The hashes of the ids a paged list holds, for telling a next page's new ids from known ones.
// Held by a PagedResource. The hashes are kept in segments of at most kSegmentSize, filled one
// after the other: a set that grows rehashes only its last segment, never every hash of a long
// list, so adding a page costs the same at a million ids as at a thousand; a look-up asks each
// segment (about thirty at a million ids).
class IdHashSet
{
public:
    static constexpr qsizetype kSegmentSize = qsizetype(1) << 15;

    // A set of these hashes, filled on a worker thread.
    static QCoro::Task<IdHashSet> filledOnWorker(std::vector<std::size_t> hashes);

    bool contains(std::size_t hash) const;
    // Adds the hash unless it is known; whether it was new.
    bool insert(std::size_t hash);
    // Adds the hash without asking the segments before the last: for filling the set from a
    // list, where a repeated id only costs a second entry.
    void add(std::size_t hash);
    void clear() { m_segments.clear(); }
    // The entries held (a hash added twice may count twice).
    qsizetype size() const;
    qsizetype segmentCount() const { return qsizetype(m_segments.size()); }

private:
    std::vector<QSet<std::size_t>> m_segments;
};
