/*
 * Fetches the server's version with a GET that carries no headers, and hands a 2xx body to
 * ServerInfoResponse::decode. Any other status is thrown as ResponseCodeError, carrying the body.
 */
#include "ServerInfoClient.h"

#include "ResponseCodeError.h"

#include "Core/ServiceConfiguration.h"

#include <QNetworkAccessManager>

ServerInfoClient::ServerInfoClient(QObject *parent)
    : ServerInfoClient(ServiceConfiguration::apiBaseUrl(), nullptr, parent)
{
}

ServerInfoClient::ServerInfoClient(const QUrl &apiBaseUrl, QNetworkAccessManager *manager, QObject *parent)
    : QObject(parent)
    , m_url(ServiceConfiguration::appendingPath(apiBaseUrl, u"api/v1/server-info"))
{
    // Without a given manager, the client makes and owns one; m_manager then points at whichever
    // manager is used.
    if (!manager) {
        m_ownManager = std::make_unique<QNetworkAccessManager>();
        manager = m_ownManager.get();
    }
    m_manager = manager;
}

// Defined here, where QNetworkAccessManager is a complete type, so the unique_ptr can delete it.
ServerInfoClient::~ServerInfoClient() = default;

QCoro::Task<ServerInfoResponse> ServerInfoClient::fetchServerInfo(std::stop_token stop)
{
    HttpRequest request{"GET", m_url, {}, {}};
    const HttpResponse response = co_await sendHttpRequest(m_manager, std::move(request), m_transferTimeout, stop);
    if (!ResponseCodeError::isSuccess(response.status))
        throw ResponseCodeError(response.status, response.body);
    co_return ServerInfoResponse::decode(response.body);
}

#include "moc_ServerInfoClient.cpp"
