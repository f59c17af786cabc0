/*
 * Implements the account actions against the service. A passkey registration makes a
 * PasskeyService for each call from the stored keychain, network and authenticator. The password
 * calls forward to AccountPassword with the same network and keychain.
 */
#include "AccountActions.h"

#include "AccountPassword.h"
#include "Services/PasskeyService.h"

ServiceAccountActions::ServiceAccountActions(KeychainService &keychain, QNetworkAccessManager &network,
                                             PasskeyAuthenticator *authenticator)
    : m_keychain(keychain), m_network(network), m_authenticator(authenticator)
{
}

// The stop token is unused, so a stop request does not end a running ceremony.
QCoro::Task<> ServiceAccountActions::registerPasskey(QString name, std::stop_token)
{
    // One service per ceremony, kept in this frame until the ceremony has ended.
    PasskeyService service(m_keychain, m_network, m_authenticator);
    co_await service.registerPasskey(name);
}

QCoro::Task<> ServiceAccountActions::changePassword(std::optional<QString> currentPassword, QString newPassword,
                                                    std::stop_token stop)
{
    // The keychain is passed so the request can carry the signed-in user's token.
    return AccountPassword::changePassword(m_network, m_keychain, std::move(currentPassword), std::move(newPassword),
                                           std::move(stop));
}

QCoro::Task<> ServiceAccountActions::sendPasswordResetRequest(QString email, std::stop_token stop)
{
    // Only the network is passed; the reset request is sent without a token.
    return AccountPassword::sendPasswordResetRequest(m_network, std::move(email), std::move(stop));
}
