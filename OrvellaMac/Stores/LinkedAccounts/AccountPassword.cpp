/*
 * Implements the password REST calls, the web addresses for password reset and linked accounts,
 * and local password rules. Both calls post JSON; any answer other than 200 becomes an
 * AccountPasswordError carrying the server's message or a fallback. Validation and strength count
 * grapheme clusters, not UTF-16 units. Comparisons use the canonical decomposed form, so visually
 * equal text counts as equal.
 */
#include "AccountPassword.h"

#include "Core/ServiceConfiguration.h"
#include "Services/KeychainService.h"
#include "Services/RestCall.h"
#include "Services/ServerErrorEnvelope.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSet>
#include <QTextBoundaryFinder>

namespace AccountPassword {

namespace {

// Splits text into user-perceived characters, so an "e" followed by a combining accent counts as
// one.
QStringList graphemes(const QString &text)
{
    QStringList clusters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        // Skips empty spans between boundaries, such as a boundary at position 0.
        if (end > start)
            clusters.append(text.mid(start, end - start));
        start = end;
    }
    return clusters;
}

QString canonical(const QString &text)
{
    // Decomposing makes a precomposed "é" and "e" plus a combining accent compare equal.
    return text.normalized(QString::NormalizationForm_D);
}

} // namespace

QCoro::Task<> changePassword(QNetworkAccessManager &network, const KeychainService &keychain,
                             std::optional<QString> currentPassword, QString newPassword, std::stop_token stop)
{
    QJsonObject body{{QStringLiteral("newPassword"), newPassword}};
    // The current password is sent only when given; otherwise the body has only the new one.
    if (currentPassword)
        body.insert(QStringLiteral("currentPassword"), *currentPassword);
    const HttpResponse response = co_await RestCall::postJson(&network, RestCall::apiUrl(QStringLiteral("/api/v1/me/password")),
                                                              body, keychain.getToken(), stop);
    if (response.status == 200)
        co_return;
    if (response.status == 401) {
        // On 401 the server's own error text is preferred; the generic message is used when the
        // body does not decode.
        if (const auto envelope = ServerErrorEnvelope::decode(response.body))
            throw AccountPasswordError(envelope->error);
        throw AccountPasswordError(QCoreApplication::translate("AccountPassword", "Current password is incorrect"));
    }
    // Any other status becomes the server's message for that status and body.
    throw AccountPasswordError(ServerErrorEnvelope::message(response.status, response.body));
}

QCoro::Task<> sendPasswordResetRequest(QNetworkAccessManager &network, QString email, std::stop_token stop)
{
    const QJsonObject body{{QStringLiteral("email"), email}};
    const HttpResponse response = co_await RestCall::postJson(
        &network, RestCall::apiUrl(QStringLiteral("/api/v1/auth/password/reset-request")), body, std::nullopt, stop);
    if (response.status != 200)
        throw AccountPasswordError(ServerErrorEnvelope::message(response.status, response.body));
}

QUrl passwordResetPageURL()
{
    return ServiceConfiguration::appendingPath(ServiceConfiguration::webBaseUrl(), u"auth/password-reset");
}

std::optional<QUrl> linkedAccountsWebURL(const QString &login)
{
    // An empty login gives no address.
    if (login.isEmpty())
        return std::nullopt;
    QUrl url = ServiceConfiguration::webBaseUrl();
    QString path = url.path();
    // Dropped so a base path ending in "/" does not produce a double slash; "/app/" with login
    // "a/b" gives "/app/users/a%2Fb/settings/accounts".
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // The login is one path segment: a slash or question mark in it is encoded, not followed.
    const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(login));
    url.setPath(path + QStringLiteral("/users/") + segment + QStringLiteral("/settings/accounts"), QUrl::TolerantMode);
    return url;
}

std::optional<QString> validatePasswordChange(const QString &newPassword, const QString &confirmation)
{
    // A mismatch is checked first, so it is the error shown even for a short password.
    if (canonical(newPassword) != canonical(confirmation))
        return QCoreApplication::translate("AccountPassword", "Passwords do not match");
    const QStringList characters = graphemes(newPassword);
    // Counted in graphemes, so eight accented letters pass even when they take more UTF-16 units.
    if (characters.size() < 8)
        return QCoreApplication::translate("AccountPassword", "Password must be at least 8 characters");
    QSet<QString> distinct;
    for (const QString &character : characters)
        distinct.insert(canonical(character));
    // Distinct canonical graphemes; "aaaaaaaa" has one and is refused, while "aaaaaaab" has two
    // and passes.
    if (distinct.size() == 1)
        return QCoreApplication::translate("AccountPassword", "Password cannot be all the same character");
    return std::nullopt;
}

PasswordStrength passwordStrength(const QString &password)
{
    const qsizetype length = characterCount(password);
    if (length < 8)
        return PasswordStrength::TooShort;
    const QRegularExpression upper(QStringLiteral("[A-Z]"));
    const QRegularExpression digit(QStringLiteral("[0-9]"));
    const QRegularExpression other(QStringLiteral("[^A-Za-z0-9]"));
    // One point each for 12 or more characters, an ASCII capital, a digit, and any other
    // character, non-ASCII letters included. "Password1" scores 2 (Fair); "Password12!x" scores 4
    // (Strong).
    const int score = int(length > 11) + int(password.contains(upper)) + int(password.contains(digit))
        + int(password.contains(other));
    if (score <= 1)
        return PasswordStrength::Weak;
    return score == 2 ? PasswordStrength::Fair : PasswordStrength::Strong;
}

qsizetype characterCount(const QString &text)
{
    // Counts grapheme clusters, the same way as the length rule in validatePasswordChange.
    return graphemes(text).size();
}

} // namespace AccountPassword
