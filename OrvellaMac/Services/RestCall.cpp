/*
 * Builds JSON POST requests with an optional bearer header and sends them through sendHttpRequest
 * with the default transfer timeout. Also turns answer bodies into JSON objects and joins API
 * paths to the configured base URL.
 */
#include "RestCall.h"

#include "Core/ServiceConfiguration.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>

namespace RestCall {

QCoro::Task<HttpResponse> postJson(QPointer<QNetworkAccessManager> network, QUrl url,
                                   std::optional<QJsonObject> body, std::optional<QString> bearerToken,
                                   std::stop_token stop)
{
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.headers.insert("Content-Type", "application/json");
    if (bearerToken)
        request.headers.insert("Authorization", "Bearer " + bearerToken->toUtf8());
    // Without a body the request carries none, though the Content-Type header is still set.
    if (body)
        request.body = QJsonDocument(*body).toJson(QJsonDocument::Compact);
    co_return co_await sendHttpRequest(std::move(network), std::move(request), defaultTransferTimeout, std::move(stop));
}

std::optional<QJsonObject> jsonObject(const QByteArray &body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // An array or scalar body such as "[1]" parses without error but still yields none, as does
    // malformed text.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

QUrl apiUrl(const QString &pathAndQuery)
{
    // The query is already percent-encoded, so the whole text is parsed rather than assembled.
    return QUrl(ServiceConfiguration::apiBaseUrl().toString(QUrl::FullyEncoded) + pathAndQuery, QUrl::StrictMode);
}

} // namespace RestCall
