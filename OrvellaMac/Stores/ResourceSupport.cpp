/*
 * Holds the non-template helpers of the resource types: an already finished task, and the decision
 * whether a failed load is reported.
 */
#include "ResourceSupport.h"

#include "Core/LogCategory.h"
#include "Core/Logging.h"

namespace ResourceSupport {

QCoro::Task<> nothingToDo()
{
    co_return;
}

std::optional<StoreError> reportableFailure(const std::exception_ptr &error, bool isCurrent,
                                            const std::stop_token &stop, const QLoggingCategory &category,
                                            const QString &what)
{
    if (!isCurrent || stop.stop_requested() || isCancellationError(error))
        return std::nullopt;
    // Only failures that pass all three tests get here, so cancelled or superseded loads leave no
    // log line.
    StoreError storeError = StoreError::fromError(error);
    logCritical(category).noquote()
        << QStringLiteral("Failed to load %1: %2").arg(what, Log::priv(storeError.message()));
    return storeError;
}

} // namespace ResourceSupport
