#pragma once

#include "Core/LocalizedError.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <optional>
#include <stop_token>

class KeychainService;
class QNetworkAccessManager;

// A password change or reset request that the service refused; its message is what the user
// reads, unchanged.
class AccountPasswordError : public LocalizedError
{
public:
    explicit AccountPasswordError(QString message) : m_message(std::move(message)) {}

    QString message() const { return m_message; }
    QString errorDescription() const override { return m_message; }

private:
    QString m_message;
};

enum class PasswordStrength { TooShort, Weak, Fair, Strong };

// The account's two password calls to the service's REST API, the web pages of account
// self-service, and the password rules the password sheet applies.
namespace AccountPassword {

// POST /api/v1/me/password with the stored access token as bearer (none when no token is
// stored). currentPassword is sent only when given, an empty one included. Only status 200
// succeeds; a refusal throws AccountPasswordError, a failed transfer TransportError, a stop
// CancellationError. Neither password is ever logged.
QCoro::Task<> changePassword(QNetworkAccessManager &network, const KeychainService &keychain,
                             std::optional<QString> currentPassword, QString newPassword,
                             std::stop_token stop = {});

// POST /api/v1/auth/password/reset-request without authorization; the address is sent as given.
QCoro::Task<> sendPasswordResetRequest(QNetworkAccessManager &network, QString email, std::stop_token stop = {});

// The web site's password-reset page.
QUrl passwordResetPageURL();
// The web page of the account's linked sign-in methods; none for an empty login.
std::optional<QUrl> linkedAccountsWebURL(const QString &login);

// The first rule the pair breaks, or none: the two differ (under canonical equivalence), fewer
// than 8 characters (grapheme clusters), one repeated character.
std::optional<QString> validatePasswordChange(const QString &newPassword, const QString &confirmation);
PasswordStrength passwordStrength(const QString &password);

// The number of user-perceived characters (extended grapheme clusters).
qsizetype characterCount(const QString &text);

} // namespace AccountPassword
