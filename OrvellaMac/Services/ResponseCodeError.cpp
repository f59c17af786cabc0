/*
 * Holds an HTTP status and body, and builds the user-facing message from both through
 * ServerErrorEnvelope.
 */
#include "ResponseCodeError.h"

#include "ServerErrorEnvelope.h"

ResponseCodeError::ResponseCodeError(int status, QByteArray body)
    : m_status(status)
    , m_body(std::move(body))
{
}

QString ResponseCodeError::errorDescription() const
{
    return ServerErrorEnvelope::message(m_status, m_body);
}
