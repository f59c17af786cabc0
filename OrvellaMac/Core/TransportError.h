#pragma once

#include "LocalizedError.h"

#include <QNetworkReply>

// A failure of an HTTP transfer itself (no connection, a time-out, a dropped connection,
// an aborted request), as the network stack reports it. Answers with a failing HTTP status
// are not transport errors.
class TransportError : public LocalizedError
{
public:
    TransportError(QNetworkReply::NetworkError code, QString description);

    QNetworkReply::NetworkError code() const { return m_code; }
    QString errorDescription() const override { return m_description; }

    // The error of a finished reply that failed at the transport level.
    static TransportError fromReply(const QNetworkReply &reply);

private:
    QNetworkReply::NetworkError m_code;
    QString m_description;
};
