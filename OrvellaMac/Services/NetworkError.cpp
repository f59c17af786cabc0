/*
 * Builds NetworkError values through named factories, each setting the kind and only the fields
 * that kind uses. It turns those values into user-facing text and an HTTP status. errorDescription
 * prefers a non-empty server message for unauthorized and serverError, and otherwise uses
 * translated texts. httpStatus reports 401 or the carried status, and nothing for the remaining
 * kinds.
 */
#include "NetworkError.h"

#include "Core/ErrorMessages.h"
#include "Core/Narrowing.h"

#include <QCoreApplication>

namespace {
// Gives tr() the translation context "NetworkError", so every text below is looked up under that
// context.
struct NetworkErrorText
{
    Q_DECLARE_TR_FUNCTIONS(NetworkError)
};
} // namespace

NetworkError::NetworkError(Kind kind)
    : m_kind(kind)
{
}

NetworkError NetworkError::unauthorized(std::optional<QString> message)
{
    NetworkError error(Kind::Unauthorized);
    error.m_message = std::move(message);
    return error;
}

NetworkError NetworkError::serverError(qint64 status, std::optional<QString> message, std::optional<QString> body)
{
    NetworkError error(Kind::ServerError);
    error.m_status = status;
    error.m_message = std::move(message);
    error.m_body = std::move(body);
    return error;
}

NetworkError NetworkError::decodingFailed(std::exception_ptr underlying)
{
    NetworkError error(Kind::DecodingFailed);
    error.m_underlying = std::move(underlying);
    return error;
}

NetworkError NetworkError::networkUnavailable()
{
    return NetworkError(Kind::NetworkUnavailable);
}

NetworkError NetworkError::noData()
{
    return NetworkError(Kind::NoData);
}

QString NetworkError::errorDescription() const
{
    // An empty message counts as none, so unauthorized("") still shows the session-expired text
    // and serverError(500, "") shows "Server error (500)".
    const bool hasMessage = m_message && !m_message->isEmpty();
    switch (m_kind) {
    case Kind::Unauthorized:
        return hasMessage ? *m_message : NetworkErrorText::tr("Your session has expired. Please sign in again.");
    case Kind::ServerError:
        return hasMessage ? *m_message : NetworkErrorText::tr("Server error (%1)").arg(m_status);
    case Kind::DecodingFailed:
        if (!m_underlying)
            return NetworkErrorText::tr("Failed to decode server response.");
        return NetworkErrorText::tr("Failed to decode server response: %1").arg(userFacingErrorMessage(m_underlying));
    case Kind::NetworkUnavailable:
        return NetworkErrorText::tr("Network unavailable. Please check your connection.");
    case Kind::NoData:
        return NetworkErrorText::tr("No data received from server.");
    }
    // Reached only when m_kind holds a value that none of the switch's five cases names.
    return genericErrorMessage();
}

std::optional<int> NetworkError::httpStatus() const
{
    switch (m_kind) {
    case Kind::Unauthorized:
        return 401;
    case Kind::ServerError:
        // The status is held as qint64 and passed through narrowChecked to fit the int result.
        return narrowChecked<int>(m_status);
    default:
        return std::nullopt;
    }
}
