#pragma once

#include <QByteArray>
#include <QMap>
#include <QPointer>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <stop_token>

class QNetworkAccessManager;

// One HTTP request as our request steps see it: the headers form a map, so setting a header
// replaces any earlier value.
struct HttpRequest
{
    QByteArray method = "GET";
    QUrl url;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

// An HTTP answer, whatever its status.
struct HttpResponse
{
    int status = 0;
    QByteArray body;
};

// Every request gets this transfer timeout unless its caller sets another.
inline constexpr std::chrono::milliseconds defaultTransferTimeout{60'000};

// Sends the request and waits for the whole answer. A transfer that fails (no connection,
// a dropped connection, the transfer timeout) throws TransportError, the timeout with the code
// QNetworkReply::TimeoutError; a stop request aborts the transfer and throws CancellationError.
// An answer with any HTTP status is returned, not thrown. The manager must outlive the call.
QCoro::Task<HttpResponse> sendHttpRequest(QPointer<QNetworkAccessManager> manager, HttpRequest request,
                                          std::chrono::milliseconds transferTimeout, std::stop_token stop);
