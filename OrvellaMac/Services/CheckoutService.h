#pragma once

#include "CheckoutError.h"
#include "HttpExchange.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <stop_token>

class KeychainService;
class QNetworkAccessManager;

// Asks the service for a hosted checkout page for one price key and gives back its https
// address. Keeps no state between calls; every call reads the access token afresh. The
// application model owns the one instance and hands it to the checkout coordinator.
class CheckoutService
{
public:
    // Sends one request and gives its answer; the default goes over `network`.
    using Transport = std::function<QCoro::Task<HttpResponse>(HttpRequest, std::stop_token)>;

    CheckoutService(KeychainService &keychain, QNetworkAccessManager *network);
    CheckoutService(KeychainService &keychain, Transport transport);

    // Throws CheckoutError, or CancellationError when stopped.
    QCoro::Task<QUrl> mintCheckoutURL(QString priceKey, std::stop_token stop = {});

    // "<API base>/api/v1/stripe/checkout/<price key as one path segment>".
    static QUrl checkoutUrl(const QString &priceKey);
    // Throws CheckoutError::server with the generic text unless the scheme is https.
    static void requireHTTPS(const QUrl &url, const QString &priceKey);
    // The failure for an answer that carried no usable page address.
    static CheckoutError failureFor(int status, const QByteArray &body, const QString &priceKey);

private:
    KeychainService &m_keychain;
    Transport m_transport;
};
