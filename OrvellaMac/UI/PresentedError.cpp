/*
 * Builds the single value an alert shows, from either a caught exception or a store's error. A
 * store error keeps its id, while a screen's own failure gets a new one.
 */
#include "PresentedError.h"

#include "Core/ErrorMessages.h"

PresentedError::PresentedError(QUuid id, QString title, QString message)
    : m_id(id)
    , m_title(std::move(title))
    , m_message(std::move(message))
{
}

PresentedError PresentedError::fromFailure(const QString &title, const std::exception_ptr &failure)
{
    // Each call makes a new id, so two failures with the same text still compare unequal.
    return PresentedError(QUuid::createUuid(), title, userFacingErrorMessage(failure));
}

std::optional<PresentedError> PresentedError::fromStoreError(const std::optional<StoreError> &error,
                                                             const QString &title)
{
    // No store error means no alert.
    if (!error)
        return std::nullopt;
    return PresentedError(error->id(), title, error->message());
}
