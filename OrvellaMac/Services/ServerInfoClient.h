#pragma once

#include "HttpExchange.h"
#include "ServerInfoResponse.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

// Asks the service which server version runs: a plain GET of "<api base>/api/v1/server-info"
// that never carries a bearer token, whoever is signed in. Owned by whoever shows the version;
// it uses its own network access manager unless it is given one that outlives it.
class ServerInfoClient : public QObject
{
    Q_OBJECT

public:
    explicit ServerInfoClient(QObject *parent = nullptr);
    explicit ServerInfoClient(const QUrl &apiBaseUrl, QNetworkAccessManager *manager = nullptr,
                              QObject *parent = nullptr);
    ~ServerInfoClient() override;

    QUrl url() const { return m_url; }
    void setTransferTimeout(std::chrono::milliseconds timeout) { m_transferTimeout = timeout; }

    // The server's version and commit. A status outside 200–299 throws ResponseCodeError, a
    // body without both members ResponseDecodingError, a failed transfer TransportError, and a
    // stop request CancellationError.
    QCoro::Task<ServerInfoResponse> fetchServerInfo(std::stop_token stop = {});

private:
    QUrl m_url;
    std::unique_ptr<QNetworkAccessManager> m_ownManager;
    QPointer<QNetworkAccessManager> m_manager;
    std::chrono::milliseconds m_transferTimeout = defaultTransferTimeout;
};
