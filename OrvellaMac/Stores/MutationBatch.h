#pragma once

#include "Services/GraphQLClient.h"
#include "Stores/StoreError.h"

#include <QList>

#include <QCoro/QCoroTask>

#include <functional>
#include <stop_token>

class QLoggingCategory;
class StoreMutations;

// Runs a store's action for one id or over several, one request after another (the service has
// no batch form of deleting hosts or disabling aliases), through the `StoreMutations` the store
// owns for that kind of action: the ids are busy while it runs, and a failure lands in its error.
namespace MutationBatch {

// What the run logs: "<done> <id>" for each success, "Failed to <action>: <message>" for the
// failure that stops it.
struct Log
{
    const QLoggingCategory &(*category)();
    const char *done;
    const char *action;
};

using Perform = std::function<QCoro::Task<>(qint64 id, std::stop_token stop)>;
using Refresh = std::function<QCoro::Task<>()>;

// The action that sends a `Mutation` naming the id. An id outside 32 bits would name another
// row once wrapped: it fails unsent.
template<typename Mutation>
Perform sendMutation(GraphQLClient &client)
{
    return [client = &client](qint64 id, std::stop_token stop) -> QCoro::Task<> {
        Mutation mutation;
        mutation.id = int32OrThrow(id);
        co_await client->perform(std::move(mutation), stop);
    };
}

// Performs the action for `id` unless one already runs for it. A failure lands in the mutations'
// error (see StoreMutations::recordFailure); a success runs `then` (the refresh). The id is
// released last. Returns whether the action was performed and succeeded; once the store is gone
// (with its mutations), nothing more is touched.
QCoro::Task<bool> runOne(StoreMutations &mutations, qint64 id, std::stop_token stop, Perform perform, Refresh then,
                         const QLoggingCategory &(*category)(), const char *action);

// Marks the ids of `ids` that are not busy yet and performs them in order; the first failure
// stops the run and lands in the mutations' error. `refresh` then runs in every case, and only
// after it are the ids released. Once the store is gone (with its mutations) or `stop` is
// requested, nothing more is touched. Never throws from a request.
QCoro::Task<> run(StoreMutations &mutations, QList<qint64> ids, std::stop_token stop, Perform perform,
                  Refresh refresh, Log log);

} // namespace MutationBatch
