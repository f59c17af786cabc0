#pragma once

#include "BillingSync.h"

#include "Services/CheckoutError.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>
#include <stop_token>

class AuthService;
class CheckoutService;
class UrlOpener;

// Runs a checkout for the application model: one at a time, the minted page (or the web site's
// fallback page) opened in the browser, the purchase reported so that the account status
// controller can watch for it, and the last failure the user has to see kept in `error`.
class CheckoutCoordinator : public QObject
{
    Q_OBJECT

public:
    // The page of a login on the service's web site under a path ("settings/profile"); nothing
    // for a login that makes no page.
    using UserPageResolver = std::function<std::optional<QUrl>(const QString &login, const QString &path)>;

    CheckoutCoordinator(CheckoutService &service, AuthService *auth, UrlOpener &browser, UserPageResolver userPage,
                        QObject *parent = nullptr);

    bool isWorking() const { return m_isWorking; }
    const std::optional<CheckoutError> &error() const { return m_error; }
    // The alert that shows the error clears it by setting none.
    void setError(const std::optional<CheckoutError> &error);
    // The signed-in user's login; empty while signed out or before the profile has arrived.
    QString currentLogin() const;
    // Whether a signed-in user with a login is known.
    bool hasLogin() const { return !currentLogin().isEmpty(); }

    // Never throws; a call while another checkout runs is dropped.
    QCoro::Task<> checkout(QString priceKey, std::optional<QUrl> fallbackURL, BillingSync::Purchase purchase,
                           std::stop_token stop = {});
    // The user's profile settings page on the web site, with the e-mail tip; nothing without a login.
    void openEmailSettings();

    std::function<void(BillingSync::Purchase)> onCheckoutOpened;

Q_SIGNALS:
    void isWorkingChanged();
    void errorChanged();
    // The signed-in user changed, so `currentLogin` may read differently.
    void currentLoginChanged();

private:
    void setIsWorking(bool working);
    void open(const QUrl &page, BillingSync::Purchase purchase);
    // sentToken: the session's token when the checkout started, the one its request carried.
    void handleFailure(const CheckoutError &failure, const QString &priceKey, const std::optional<QUrl> &fallbackURL,
                       BillingSync::Purchase purchase, const std::optional<QString> &sentToken);

    CheckoutService &m_service;
    QPointer<AuthService> m_auth;
    UrlOpener &m_browser;
    UserPageResolver m_userPage;
    bool m_isWorking = false;
    std::optional<CheckoutError> m_error;
};
