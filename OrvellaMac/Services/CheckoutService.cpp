/*
 * Mints a hosted checkout page. mintCheckoutURL reads the token, POSTs to the price key's checkout
 * path through the transport, and accepts a 200 answer only when its data.url is a strictly valid
 * https address. Any other answer goes through failureFor, which picks the service's msg or the
 * envelope's message and maps a 400 with "email not set", a 401 and a 404 to their own
 * CheckoutError kinds. The transport can be injected; the default wraps sendHttpRequest.
 */
#include "CheckoutService.h"

#include "KeychainService.h"
#include "ServerErrorEnvelope.h"

#include "Core/Cancellation.h"
#include "Core/ErrorMessages.h"
#include "Core/LogCategory.h"
#include "Core/Logging.h"
#include "Core/ServiceConfiguration.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>

Q_LOGGING_CATEGORY(lcCheckout, "Checkout")

// Types a coroutine's frame holds: named rather than file-local, since g++ warns of a frame
// field whose type is in an anonymous namespace.
namespace CheckoutServiceFrame {

// Holds only the two fields decodeResponse reads: msg at the top level and url under data.
struct CheckoutResponse
{
    QString msg;
    std::optional<QString> url;
};

} // namespace CheckoutServiceFrame

namespace {

using CheckoutServiceFrame::CheckoutResponse;

// A body that is no JSON object counts as no response at all.
std::optional<CheckoutResponse> decodeResponse(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    CheckoutResponse response;
    // A missing or non-string msg becomes empty, which failureFor treats as no message and so
    // falls back to ServerErrorEnvelope.
    response.msg = object.value(QLatin1String("msg")).toString();
    const QJsonValue url = object.value(QLatin1String("data")).toObject().value(QLatin1String("url"));
    // url stays unset unless data.url is a string, so a null or numeric url counts as missing.
    if (url.isString())
        response.url = url.toString();
    return response;
}

} // namespace

CheckoutService::CheckoutService(KeychainService &keychain, QNetworkAccessManager *network)
    : CheckoutService(keychain, [manager = QPointer<QNetworkAccessManager>(network)](HttpRequest request,
                                                                                    std::stop_token stop) {
        return sendHttpRequest(manager, std::move(request), defaultTransferTimeout, std::move(stop));
    })
{
}

CheckoutService::CheckoutService(KeychainService &keychain, Transport transport)
    : m_keychain(keychain), m_transport(std::move(transport))
{
}

QUrl CheckoutService::checkoutUrl(const QString &priceKey)
{
    const QUrl base = ServiceConfiguration::appendingPath(ServiceConfiguration::apiBaseUrl(), u"api/v1/stripe/checkout");
    // The key is percent-encoded as one segment after the base's encoded form and parsed strictly.
    // A key "a/b" becomes "a%2Fb", not two segments.
    return QUrl(base.toString(QUrl::FullyEncoded) + QLatin1Char('/')
                    + QString::fromLatin1(QUrl::toPercentEncoding(priceKey)),
                QUrl::StrictMode);
}

void CheckoutService::requireHTTPS(const QUrl &url, const QString &priceKey)
{
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        return;
    // The price key goes to the log; the user sees only the generic text.
    logCritical(lcCheckout, "Checkout for %s returned a non-https URL", qUtf8Printable(priceKey));
    throw CheckoutError::server(genericErrorMessage());
}

CheckoutError CheckoutService::failureFor(int status, const QByteArray &body, const QString &priceKey)
{
    const std::optional<CheckoutResponse> response = decodeResponse(body);
    const QString message = response && !response->msg.isEmpty() ? response->msg
                                                                  : ServerErrorEnvelope::message(status, body);
    logCritical(lcCheckout, "Checkout for %s failed (%ld): %s", qUtf8Printable(priceKey), long(status),
               qUtf8Printable(message));
    // Only a 400 whose message contains "email not set" becomes emailMissing. Other 400s stay
    // server failures carrying the message.
    if (status == 400 && message.contains(QLatin1String("email not set")))
        return CheckoutError::emailMissing();
    if (status == 401)
        return CheckoutError::unauthorized();
    if (status == 404)
        return CheckoutError::priceNotFound();
    return CheckoutError::server(message);
}

QCoro::Task<QUrl> CheckoutService::mintCheckoutURL(QString priceKey, std::stop_token stop)
{
    const std::optional<QString> token = m_keychain.getToken();
    if (!token)
        throw CheckoutError::unauthorized();
    HttpRequest request;
    request.method = "POST";
    request.url = checkoutUrl(priceKey);
    request.headers.insert("Authorization", "Bearer " + token->toUtf8());
    HttpResponse answer;
    try {
        answer = co_await m_transport(std::move(request), stop);
    } catch (const CancellationError &) {
        throw;
    } catch (...) {
        logCritical(lcCheckout, "Checkout request for %s failed: %s", qUtf8Printable(priceKey),
                   qUtf8Printable(Log::priv(userFacingErrorMessage(std::current_exception()))));
        throw CheckoutError::network(std::current_exception());
    }
    // A stop that lands after the answer arrived still wins over that answer.
    throwIfCancelled(stop);
    if (answer.status == 200) {
        const std::optional<CheckoutResponse> response = decodeResponse(answer.body);
        // A 200 without a string url, or with one that is not strictly valid, falls through to
        // failureFor like any other failed answer.
        const QUrl page = response && response->url ? QUrl(*response->url, QUrl::StrictMode) : QUrl();
        if (page.isValid() && !page.isEmpty()) {
            // Throws for a non-https page, so only an https address is ever returned.
            requireHTTPS(page, priceKey);
            logInfo(lcCheckout, "Minted checkout session for %s", qUtf8Printable(priceKey));
            co_return page;
        }
    }
    throw failureFor(answer.status, answer.body, priceKey);
}
