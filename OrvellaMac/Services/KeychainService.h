#pragma once

#include "Core/LocalizedError.h"

#include <QString>

#include <QCoroTask>

#include <optional>

class KeychainBackend;

// A failed keychain save.
class KeychainError : public LocalizedError
{
public:
    enum class Kind { SaveFailed, EncodingFailed };

    static KeychainError saveFailed(int status) { return KeychainError(Kind::SaveFailed, status); }

    Kind kind() const { return m_kind; }
    int status() const { return m_status; }
    QString errorDescription() const override;

private:
    KeychainError(Kind kind, int status) : m_kind(kind), m_status(status) {}

    Kind m_kind;
    int m_status;
};

// Keeps the signed-in user's session in the keychain: the access token ("jwt_token"), the
// refresh token ("refresh_token") and the user id ("user_id"). The service container owns one
// instance over the Secret Service backend; everything that needs the token or the user id
// reads it here.
class KeychainService
{
public:
    static constexpr char tokenKey[] = "jwt_token";
    static constexpr char refreshTokenKey[] = "refresh_token";
    static constexpr char userIdKey[] = "user_id";

    explicit KeychainService(KeychainBackend &backend);

    // The service name the items are stored under.
    static QString serviceName();

    // Brings the three items into memory; the reads below answer from there. Awaited once at
    // start, before the stored session is looked at.
    QCoro::Task<> load();

    // Reads never fail and never wait: a missing item or unusable data reads as none.
    std::optional<QString> getToken() const;
    std::optional<qint64> getUserId() const;

    // Each save replaces the item; throws KeychainError. The reads give the new value at once.
    QCoro::Task<> saveToken(const QString &token);
    QCoro::Task<> saveRefreshToken(const QString &refreshToken);
    QCoro::Task<> saveUserId(qint64 userId);

    // Stores a whole session: token, refresh token and user id, in that order. When one of them
    // cannot be stored, all three are removed (no half session stays behind) and the save's
    // KeychainError is thrown.
    QCoro::Task<> saveSession(const QString &token, const QString &refreshToken, qint64 userId);

    QCoro::Task<> deleteToken();
    QCoro::Task<> deleteRefreshToken();
    QCoro::Task<> deleteUserId();
    // Removes the three items; the reads give none at once. False when an item could not be
    // removed; the items are then overwritten with empty data, so that no session is found at
    // the next start.
    QCoro::Task<bool> clearAll();

private:
    QCoro::Task<> save(const char *key, QByteArray data);
    QCoro::Task<int> remove(const char *key);

    KeychainBackend &m_backend;
};
