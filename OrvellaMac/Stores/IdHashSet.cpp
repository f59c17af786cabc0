/*
 * Implements the segmented hash set. Look-ups scan the segments newest first, additions go to the
 * last segment and open a new one once it is full, and a whole list can be loaded on the worker
 * pool.
 */
#include "IdHashSet.h"

#include "WorkerPool.h"

#include <QCoroFuture>
#include <QPromise>
#include <QThreadPool>

#include <algorithm>
#include <memory>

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
    // A new segment opens once the last holds kSegmentSize hashes, so with 32768 per segment the
    // 32769th addition starts the second one.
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

QCoro::Task<IdHashSet> IdHashSet::filledOnWorker(std::vector<std::size_t> hashes)
{
    // The promise is shared so it lives as long as the worker task, and the set travels in a
    // shared_ptr so it can be moved out once the future resolves.
    auto promise = std::make_shared<QPromise<std::shared_ptr<IdHashSet>>>();
    QFuture<std::shared_ptr<IdHashSet>> future = promise->future();
    promise->start();
    workerPool().start([promise, hashes = std::move(hashes)] {
        auto set = std::make_shared<IdHashSet>();
        for (std::size_t hash : hashes)
            set->add(hash);
        promise->addResult(std::move(set));
        promise->finish();
    });
    const std::shared_ptr<IdHashSet> set = co_await future;
    co_return std::move(*set);
}
