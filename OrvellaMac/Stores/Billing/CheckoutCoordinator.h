#pragma once

#include "BillingSync.h"

#include <QObject>
#include <QPointer>

#include <functional>

class AuthService;
class CheckoutService;

// Runs a checkout for the application model: one at a time, reporting the purchase it opened
// so that the account status controller can watch for it.
class CheckoutCoordinator : public QObject
{
    Q_OBJECT

public:
    CheckoutCoordinator(CheckoutService &service, AuthService *auth, QObject *parent = nullptr);

    bool isWorking() const { return m_isWorking; }
    // The signed-in user's login; empty while signed out or before the profile has arrived.
    QString currentLogin() const;

    std::function<void(BillingSync::Purchase)> onCheckoutOpened;

Q_SIGNALS:
    void isWorkingChanged();

private:
    [[maybe_unused]] CheckoutService &m_service;
    QPointer<AuthService> m_auth;
    bool m_isWorking = false;
};
