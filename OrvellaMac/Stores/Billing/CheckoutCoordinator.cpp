/*
 * Runs one checkout at a time. checkout() marks the coordinator as working and awaits a minted
 * page from the service. It then either opens that page or routes the failure by kind: to a
 * fallback page, to the shown error, or to the auth service's unauthorized handling. open()
 * reports the purchase to onCheckoutOpened only after the opener says the page opened. The auth
 * pointer is optional and checked before each use; the login and the e-mail settings link are read
 * through it and through the injected resolver.
 */
#include "CheckoutCoordinator.h"

#include "Core/Cancellation.h"
#include "Core/ErrorMessages.h"
#include "Core/LogCategory.h"
#include "Core/Logging.h"
#include "Core/PropertyChange.h"
#include "Platform/UrlOpener.h"
#include "Services/AuthService.h"
#include "Services/CheckoutService.h"

#include <QUrlQuery>

Q_LOGGING_CATEGORY(lcCheckoutCoordinator, "CheckoutCoordinator")

CheckoutCoordinator::CheckoutCoordinator(CheckoutService &service, AuthService *auth, UrlOpener &browser,
                                         UserPageResolver userPage, QObject *parent)
    : QObject(parent), m_service(service), m_auth(auth), m_browser(browser), m_userPage(std::move(userPage))
{
    // Without an auth service the login always reads empty, so there is no change to forward.
    if (auth)
        connect(auth, &AuthService::currentUserChanged, this, &CheckoutCoordinator::currentLoginChanged);
}

void CheckoutCoordinator::setError(const std::optional<CheckoutError> &error)
{
    assignProperty(this, m_error, error, &CheckoutCoordinator::errorChanged);
}

void CheckoutCoordinator::setIsWorking(bool working)
{
    assignProperty(this, m_isWorking, working, &CheckoutCoordinator::isWorkingChanged);
}

QString CheckoutCoordinator::currentLogin() const
{
    return m_auth ? m_auth->currentLogin() : QString();
}

QCoro::Task<> CheckoutCoordinator::checkout(QString priceKey, std::optional<QUrl> fallbackURL,
                                            BillingSync::Purchase purchase, std::stop_token stop)
{
    // Tested and set without a suspension in between, so two quick clicks start one checkout.
    if (m_isWorking)
        co_return;
    setIsWorking(true);
    // The coroutine may resume after the coordinator is gone. This guard is checked after the
    // await, before any member is touched.
    QPointer<CheckoutCoordinator> self(this);
    // Read in the same turn as the service reads it for the request.
    const std::optional<QString> sentToken = m_auth ? m_auth->sessionToken() : std::nullopt;
    std::optional<QUrl> page;
    std::optional<CheckoutError> failure;
    // Cancellation sets neither a page nor a failure, so a cancelled checkout opens nothing and
    // shows no error; it only clears isWorking.
    try {
        page = co_await m_service.mintCheckoutURL(priceKey, stop);
    } catch (const CheckoutError &error) {
        failure = error;
    } catch (const CancellationError &) {
        logInfo(lcCheckoutCoordinator, "Checkout for %s cancelled", qUtf8Printable(priceKey));
    } catch (...) {
        logCritical(lcCheckoutCoordinator, "Checkout for %s failed: %s", qUtf8Printable(priceKey),
                   qUtf8Printable(Log::priv(userFacingErrorMessage(std::current_exception()))));
        // Any unexpected exception is treated as a network failure, so it takes the fallback-page
        // path below.
        failure = CheckoutError::network(std::current_exception());
    }
    // Returning here leaves isWorking untouched, because the object that holds it no longer
    // exists.
    if (!self)
        co_return;
    if (page)
        open(*page, purchase);
    else if (failure)
        handleFailure(*failure, priceKey, fallbackURL, purchase, sentToken);
    // This line is reached on every path where the object survives, including cancellation, so the
    // next click can start a new checkout.
    setIsWorking(false);
}

void CheckoutCoordinator::open(const QUrl &page, BillingSync::Purchase purchase)
{
    // The purchase is watched only once the page is open: with no browser nothing can be bought,
    // and the failure is announced by the opener.
    m_browser.openUrlThen(page, this, [this, purchase](bool opened) {
        if (opened && onCheckoutOpened)
            onCheckoutOpened(purchase);
    });
}

void CheckoutCoordinator::handleFailure(const CheckoutError &failure, const QString &priceKey,
                                        const std::optional<QUrl> &fallbackURL, BillingSync::Purchase purchase,
                                        const std::optional<QString> &sentToken)
{
    switch (failure.kind()) {
    // These three kinds open the caller's fallback page when one was given; only without one does
    // the user see the error.
    case CheckoutError::Kind::server:
    case CheckoutError::Kind::network:
    case CheckoutError::Kind::priceNotFound:
        logCritical(lcCheckoutCoordinator, "Minting %s failed; opening the web page instead", qUtf8Printable(priceKey));
        if (fallbackURL)
            open(*fallbackURL, purchase);
        else
            setError(failure);
        break;
    case CheckoutError::Kind::emailMissing:
        setError(failure);
        break;
    case CheckoutError::Kind::unauthorized:
        if (m_auth)
            m_auth->handleUnauthorized(sentToken);
        break;
    }
}

void CheckoutCoordinator::openEmailSettings()
{
    // With no resolver, or a login that makes no page, the method does nothing. Otherwise
    // tip=email is added alongside any query the page already has.
    std::optional<QUrl> page = m_userPage ? m_userPage(currentLogin(), QStringLiteral("settings/profile")) : std::nullopt;
    if (!page)
        return;
    QUrlQuery query(*page);
    query.addQueryItem(QStringLiteral("tip"), QStringLiteral("email"));
    page->setQuery(query);
    m_browser.openUrl(*page);
}

#include "moc_CheckoutCoordinator.cpp"
