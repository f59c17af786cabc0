/*
 * Builds StoreError values from failures and classifies exceptions by rethrowing them and matching
 * their types. fromError keeps an existing StoreError with its id, and otherwise takes the
 * user-facing message and a kind from the failure. kindForError relies on httpStatusCodeOfError,
 * which reads the status from a LocalizedError.
 */
#include "StoreError.h"

#include "Core/Cancellation.h"
#include "Core/ErrorMessages.h"
#include "Core/Narrowing.h"
#include "Core/TransportError.h"

#include <QCoreApplication>

StoreError::StoreError(QString message, Kind kind)
    : m_id(QUuid::createUuid())
    , m_message(std::move(message))
    , m_kind(kind)
{
}

StoreError StoreError::fromError(const std::exception_ptr &error)
{
    try {
        // A null pointer skips the rethrow and falls through to a new error made from it.
        if (error)
            std::rethrow_exception(error);
    } catch (const StoreError &storeError) {
        // Returned with its own id, so keeping the same error again is no change.
        return storeError;
    } catch (...) {
    }
    return StoreError(userFacingErrorMessage(error), kindForError(error));
}

StoreError::Kind StoreError::kindForError(const std::exception_ptr &error)
{
    return httpStatusCodeOfError(error) == 401 ? Kind::Unauthorized : Kind::Other;
}

std::optional<int> httpStatusCodeOfError(const std::exception_ptr &error)
{
    if (!error)
        return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const LocalizedError &e) {
        return e.httpStatus();
    } catch (...) {
    }
    return std::nullopt;
}

bool isCancellationError(const std::exception_ptr &error)
{
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const CancellationError &) {
        return true;
    } catch (const TransportError &e) {
        // Only a transfer aborted by its caller counts as a cancellation; other transport errors
        // are failures.
        return e.code() == QNetworkReply::OperationCanceledError;
    } catch (...) {
    }
    return false;
}

qint32 int32OrThrow(qint64 value)
{
    // A value outside the 32-bit range throws rather than wrapping.
    if (const auto narrowed = narrowChecked<qint32>(value))
        return *narrowed;
    throw StoreError(genericErrorMessage(), StoreError::Kind::Other);
}

StoreError noUserError()
{
    return StoreError(QCoreApplication::translate("Stores", "No user information available."));
}
