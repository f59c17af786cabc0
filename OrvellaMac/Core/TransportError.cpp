/*
 * Captures a failed reply's error code and error text as a LocalizedError.
 */
#include "TransportError.h"

TransportError::TransportError(QNetworkReply::NetworkError code, QString description)
    : m_code(code)
    , m_description(std::move(description))
{
}

TransportError TransportError::fromReply(const QNetworkReply &reply)
{
    return TransportError(reply.error(), reply.errorString());
}
