#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>
#include <stop_token>

class KeychainService;
class PasskeyAuthenticator;
class QNetworkAccessManager;

// The account actions that do not go through the GraphQL client: registering a passkey and
// the two password calls. The linked accounts store owns one; tests give it a fake.
class AccountActions
{
public:
    virtual ~AccountActions() = default;

    // Throws PasskeyError (Cancelled when the user dismissed the dialog) or a transfer error.
    virtual QCoro::Task<> registerPasskey(QString name, std::stop_token stop) = 0;
    virtual QCoro::Task<> changePassword(std::optional<QString> currentPassword, QString newPassword,
                                         std::stop_token stop) = 0;
    virtual QCoro::Task<> sendPasswordResetRequest(QString email, std::stop_token stop) = 0;
};

// The actions against the service: the passkey ceremony through the authenticator, the
// password calls over REST. Everything it is given outlives it.
class ServiceAccountActions : public AccountActions
{
public:
    ServiceAccountActions(KeychainService &keychain, QNetworkAccessManager &network,
                          PasskeyAuthenticator *authenticator);

    QCoro::Task<> registerPasskey(QString name, std::stop_token stop) override;
    QCoro::Task<> changePassword(std::optional<QString> currentPassword, QString newPassword,
                                 std::stop_token stop) override;
    QCoro::Task<> sendPasswordResetRequest(QString email, std::stop_token stop) override;

private:
    KeychainService &m_keychain;
    QNetworkAccessManager &m_network;
    PasskeyAuthenticator *m_authenticator;
};
