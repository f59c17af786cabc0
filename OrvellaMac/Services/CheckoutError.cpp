/*
 * Builds checkout failures of each kind and maps them to the text the user reads and, for the
 * three fixed cases, to the HTTP status they stand for.
 */
#include "CheckoutError.h"

#include "Core/ErrorMessages.h"

#include <QCoreApplication>

CheckoutError CheckoutError::server(QString message)
{
    CheckoutError error(Kind::server);
    error.m_message = std::move(message);
    return error;
}

CheckoutError CheckoutError::network(std::exception_ptr underlying)
{
    CheckoutError error(Kind::network);
    error.m_underlying = std::move(underlying);
    return error;
}

QString CheckoutError::errorDescription() const
{
    switch (m_kind) {
    case Kind::server:
        return m_message;
    case Kind::network:
        // A network failure's text comes from the wrapped exception, so its wording follows that
        // error rather than a fixed string.
        return userFacingErrorMessage(m_underlying);
    case Kind::emailMissing:
        return QCoreApplication::translate("CheckoutError", "Add an email address to your Orvella account before checking out.");
    case Kind::priceNotFound:
        return QCoreApplication::translate("CheckoutError", "This purchase isn't available right now. Please try again later.");
    case Kind::unauthorized:
        return QCoreApplication::translate("CheckoutError", "Your session has expired. Please sign in again.");
    }
    return {};
}

std::optional<int> CheckoutError::httpStatus() const
{
    switch (m_kind) {
    case Kind::emailMissing:
        return 400;
    case Kind::priceNotFound:
        return 404;
    case Kind::unauthorized:
        return 401;
    // server and network give no status, even though failureFor makes a server failure from any
    // non-200 answer not mapped to its own kind.
    case Kind::server:
    case Kind::network:
        break;
    }
    return std::nullopt;
}
