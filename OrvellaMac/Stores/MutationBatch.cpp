/*
 * Runs store mutations through StoreMutations: begin() returns the ids not already busy, each is
 * performed in turn, a failure goes to recordFailure(), and finish() releases the ids at the end.
 * A QPointer to the mutations is checked after each await, since the store may be destroyed while
 * a request or refresh runs.
 */
#include "MutationBatch.h"

#include "StoreMutations.h"
#include "Core/LogCategory.h"

#include <QPointer>

#include <exception>

namespace MutationBatch {

QCoro::Task<bool> runOne(StoreMutations &mutations, qint64 id, std::stop_token stop, Perform perform, Refresh then,
                         const QLoggingCategory &(*category)(), const char *action)
{
    const QList<qint64> batch = mutations.begin({id});
    // Empty when the id is already busy: nothing is performed and the result is false.
    if (batch.isEmpty())
        co_return false;
    QPointer<StoreMutations> self(&mutations);
    std::exception_ptr failure;
    try {
        co_await perform(id, stop);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return false;
    // A failure releases the id without a refresh; only a success awaits `then`.
    if (failure)
        mutations.recordFailure(failure, category, action);
    else
        co_await then();
    // `then` may destroy the store, so it is checked again before finish().
    if (self)
        mutations.finish(batch);
    co_return !failure;
}

QCoro::Task<> run(StoreMutations &mutations, QList<qint64> ids, std::stop_token stop, Perform perform,
                  Refresh refresh, Log log)
{
    const QList<qint64> batch = mutations.begin(ids);
    if (batch.isEmpty())
        co_return;

    QPointer<StoreMutations> self(&mutations);
    for (const qint64 id : batch) {
        std::exception_ptr failure;
        try {
            co_await perform(id, stop);
        } catch (...) {
            failure = std::current_exception();
        }
        // On a stop nothing more is logged, refreshed or released.
        if (!self || stop.stop_requested())
            co_return;
        if (!failure) {
            logInfo(log.category, "%s %lld", log.done, static_cast<long long>(id));
            continue;
        }
        mutations.recordFailure(failure, log.category, log.action);
        break;
    }

    // Reached after every id succeeded or after the first failure's break alike.
    co_await refresh();
    if (!self)
        co_return;
    mutations.finish(batch);
}

} // namespace MutationBatch
