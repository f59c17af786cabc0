#pragma once

#include <QCoroTask>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>
#include <stop_token>

#include "HttpExchange.h"

class QNetworkAccessManager;

// The JSON calls of sign-in, passkeys and the beacon to the service's REST endpoints, outside
// the GraphQL client: POST with "Content-Type: application/json", the 60-second transfer
// timeout, no retry, and a bearer token only where the caller gives one.
namespace RestCall {

// Throws TransportError when no answer arrives, CancellationError when stopped; answers of
// every status are returned.
QCoro::Task<HttpResponse> postJson(QPointer<QNetworkAccessManager> network, QUrl url,
                                   std::optional<QJsonObject> body, std::optional<QString> bearerToken,
                                   std::stop_token stop = {});

// The body as a JSON object, or none.
std::optional<QJsonObject> jsonObject(const QByteArray &body);

// The API base URL followed by a path that begins with "/" and may carry an encoded query.
QUrl apiUrl(const QString &pathAndQuery);

} // namespace RestCall
