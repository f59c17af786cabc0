/*
 * Runs one save as a coroutine: it raises isSaving, awaits send, and then either records the
 * failure or awaits then. A QPointer guards every step after an await, because the object can be
 * destroyed while the coroutine is suspended.
 */
#include "StoreSave.h"

#include "Core/PropertyChange.h"

#include <QPointer>

StoreSave::StoreSave(QObject *parent) : QObject(parent) {}

void StoreSave::setError(const std::optional<StoreError> &error)
{
    assignProperty(this, m_error, error, &StoreSave::errorChanged);
}

void StoreSave::setIsSaving(bool saving)
{
    assignProperty(this, m_isSaving, saving, &StoreSave::isSavingChanged);
}

QCoro::Task<bool> StoreSave::run(Send send, std::stop_token stop, Then then)
{
    // Checked after each await, because the store and this object can be destroyed while send or
    // then runs.
    QPointer<StoreSave> self(this);
    setIsSaving(true);
    std::exception_ptr failure;
    try {
        co_await send(std::move(stop));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return false;
    if (failure) {
        if (!isCancellationError(failure))
            setError(StoreError::fromError(failure));
        // A failed save stops running at once, and then is never run.
        setIsSaving(false);
        co_return false;
    }
    co_await then();
    // The object can also be destroyed during then, so isSaving is cleared only while it still
    // exists; true is returned either way.
    if (self)
        setIsSaving(false);
    co_return true;
}

#include "moc_StoreSave.cpp"
