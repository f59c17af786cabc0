/*
 * Tracks the ids that a store's actions are running for, and the last failure. The list that begin
 * returns is what the action passes back to finish, so ids that were already busy stay marked.
 * Each change replaces the whole set through assignProperty, which signals only when the value
 * differs.
 */
#include "StoreMutations.h"

#include "Core/LogCategory.h"
#include "Core/Logging.h"
#include "Core/PropertyChange.h"

StoreMutations::StoreMutations(QObject *parent) : QObject(parent) {}

QList<qint64> StoreMutations::begin(const QList<qint64> &ids)
{
    QList<qint64> started;
    for (const qint64 id : ids) {
        // Already busy ids and repeats within the call are dropped: begin({1, 2, 2}) with 2 busy
        // returns {1}.
        if (!m_busyIds.contains(id) && !started.contains(id))
            started.append(id);
    }
    // With nothing new, the set stays as it was and no signal fires.
    if (started.isEmpty())
        return started;
    // The whole set is built as a copy and then assigned, so assignProperty can compare the old
    // value with the new.
    QSet<qint64> marked = m_busyIds;
    for (const qint64 id : started)
        marked.insert(id);
    setBusyIds(std::move(marked));
    return started;
}

void StoreMutations::finish(const QList<qint64> &ids)
{
    QSet<qint64> remaining = m_busyIds;
    for (const qint64 id : ids)
        remaining.remove(id);
    setBusyIds(std::move(remaining));
}

void StoreMutations::setError(const std::optional<StoreError> &error)
{
    assignProperty(this, m_error, error, &StoreMutations::errorChanged);
}

void StoreMutations::recordFailure(const std::exception_ptr &failure, const QLoggingCategory &(*category)(),
                                   const char *action)
{
    // A cancellation leaves both the error and the log untouched.
    if (isCancellationError(failure))
        return;
    const StoreError error = StoreError::fromError(failure);
    logCritical(category, "Failed to %s: %s", action, qUtf8Printable(Log::priv(error.message())));
    setError(error);
}

void StoreMutations::setBusyIds(QSet<qint64> ids)
{
    assignProperty(this, m_busyIds, std::move(ids), &StoreMutations::busyIdsChanged);
}

#include "moc_StoreMutations.cpp"
