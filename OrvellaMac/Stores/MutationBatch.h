#pragma once

#include <QList>

#include <QCoro/QCoroTask>

#include <functional>
#include <stop_token>

class QLoggingCategory;
class StoreMutations;

// Runs a store's action over several ids, one request after another, for stores whose action
// has no batch form on the service (deleting hosts, disabling aliases). The store owns the
// `StoreMutations` it runs through; what a run does to it is the store's documented behaviour.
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

// Marks the ids of `ids` that are not busy yet and performs them in order; the first failure
// stops the run and lands in the mutations' error. `refresh` then runs in every case, and only
// after it are the ids released. Once the store is gone (with its mutations) or `stop` is
// requested, nothing more is touched. Never throws from a request.
QCoro::Task<> run(StoreMutations &mutations, QList<qint64> ids, std::stop_token stop, Perform perform,
                  Refresh refresh, Log log);

} // namespace MutationBatch
