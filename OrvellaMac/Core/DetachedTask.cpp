/*
 * Runs coroutine tasks that nothing awaits to their end: run awaits the task, catches whatever it
 * throws and logs it, then calls the error handler and the follow-up only while a given context
 * still exists.
 */
#include "DetachedTask.h"

#include "Cancellation.h"
#include "ErrorMessages.h"
#include "Logging.h"
#include "Core/LogCategory.h"

Q_LOGGING_CATEGORY(lcDetachedTask, "DetachedTask")

bool logDetachedFailure(const std::exception_ptr &error)
{
    try {
        // Rethrowing is the way to test the stored exception's type; a cancellation returns before
        // anything is logged.
        std::rethrow_exception(error);
    } catch (const CancellationError &) {
        return false;
    } catch (...) {
    }
    logWarning(lcDetachedTask, "A background task failed: %s", qUtf8Printable(Log::priv(userFacingErrorMessage(error))));
    return true;
}

namespace {

QCoro::Task<> run(QCoro::Task<> task, QPointer<QObject> context, bool hasContext, DetachedErrorHandler onError,
                  std::function<void()> then)
{
    std::exception_ptr failure;
    try {
        co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
    // A task without a context reports for as long as the process runs.
    const bool contextAlive = !hasContext || context;
    // The handler runs only after logging, and never for a cancellation, since logDetachedFailure
    // returns false then.
    if (failure && logDetachedFailure(failure) && onError && contextAlive)
        onError(failure);
    if (then && contextAlive)
        then();
}

} // namespace

void detach(QCoro::Task<> task, QObject *context, DetachedErrorHandler onError, std::function<void()> then)
{
    // The QPointer also reads null once the context is destroyed; the flag keeps a context that
    // was null from the start from counting as gone.
    run(std::move(task), QPointer<QObject>(context), context != nullptr, std::move(onError), std::move(then));
}
