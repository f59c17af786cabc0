#include "CheckoutCoordinator.h"

#include "Services/AuthService.h"

CheckoutCoordinator::CheckoutCoordinator(CheckoutService &service, AuthService *auth, QObject *parent)
    : QObject(parent), m_service(service), m_auth(auth)
{
}

QString CheckoutCoordinator::currentLogin() const
{
    if (!m_auth || !m_auth->currentUser())
        return {};
    return m_auth->currentUser()->login;
}
