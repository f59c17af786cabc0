#pragma once

#include "AuthProvider.h"
#include "Core/LocalizedError.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QUrl>

#include <memory>

class UrlOpener;

// What a completed web or passkey sign-in hands to AuthService.
struct AuthCallbackData
{
    QString token;
    QString refreshToken;
    qint64 uid = 0;
    bool isNewUser = false;
};

class WebAuthError : public LocalizedError
{
public:
    enum class Kind { MissingParameter, Cancelled, NoCallbackUrl, InvalidCallbackUrl, InvalidUserId };

    explicit WebAuthError(Kind kind, QString parameter = {}) : m_kind(kind), m_parameter(std::move(parameter)) {}

    Kind kind() const { return m_kind; }
    QString parameter() const { return m_parameter; }
    QString errorDescription() const override;

    bool operator==(const WebAuthError &other) const
    {
        return m_kind == other.m_kind && (m_kind != Kind::MissingParameter || m_parameter == other.m_parameter);
    }

private:
    Kind m_kind;
    QString m_parameter;
};

// Runs the browser sign-in: opens the service's sign-in page for a provider in the user's
// browser and waits until the page calls back with an `orvella://auth/callback` link, which the
// application's link receiver hands to complete(). One attempt runs at a time. AuthService owns
// the one instance.
class WebAuthHandler : public QObject
{
    Q_OBJECT

public:
    explicit WebAuthHandler(UrlOpener &opener, QObject *parent = nullptr);
    ~WebAuthHandler() override;

    // The sign-in page: "<web base>/auth/mobile/<provider>?channel=ios&clean=true".
    static QUrl signInUrl(AuthProvider provider);

    // Throws WebAuthError (Cancelled when ended by cancel(), by a newer attempt or when the
    // browser cannot be opened; a parse error for an unusable callback).
    QCoro::Task<AuthCallbackData> authenticate(AuthProvider provider);

    // Ends the running attempt; its caller receives WebAuthError::Cancelled.
    void cancel();
    bool isPending() const { return m_attempt != nullptr; }

    // Completes the running attempt with a callback link. False (and nothing happens) when no
    // attempt is running.
    bool complete(const QUrl &callbackUrl);

    // The callback's query read into sign-in data; throws WebAuthError.
    static AuthCallbackData parseCallback(const QUrl &url);
    // A decimal user id from 1 to 2147483647 with an optional sign; none otherwise.
    static std::optional<qint64> parsePositiveUserId(QStringView text);
    // Query items by name: items without "=" are skipped, the first value of a name counts.
    static QHash<QString, QString> callbackQueryDictionary(const QUrl &url);

private:
    class Attempt;

    void finish(const std::shared_ptr<Attempt> &attempt, std::exception_ptr error,
                std::optional<AuthCallbackData> data);

    UrlOpener &m_opener;
    std::shared_ptr<Attempt> m_attempt;
    AuthProvider m_provider = AuthProvider::GitHub;
};
