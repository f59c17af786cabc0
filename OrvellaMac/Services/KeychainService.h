#pragma once

#include "Core/LocalizedError.h"

#include <QString>

#include <QCoroTask>

#include <optional>

class KeychainBackend;
class UserDefaults;

// A failed keychain save.
class KeychainError : public LocalizedError
{
public:
    enum class Kind { SaveFailed, EncodingFailed };

    static KeychainError saveFailed(int status) { return KeychainError(Kind::SaveFailed, status); }

    Kind kind() const { return m_kind; }
    // The backend's status (KeychainBackend::Status); the description says it in words.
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
//
// A sign-out leaves a mark in the settings (never a secret) from before its erase begins until
// the erase has reached a keyring that answered: while it is set the stored session reads as
// none, and the next start erases it again before anything else. A new session lifts it only
// once all of it reached such a keyring; one kept in memory leaves it for the next start.
class KeychainService
{
public:
    static constexpr char tokenKey[] = "jwt_token";
    static constexpr char refreshTokenKey[] = "refresh_token";
    static constexpr char userIdKey[] = "user_id";
    // The settings key of the sign-out mark.
    static constexpr char signOutPendingKey[] = "keychain.signOutPending";

    // Without settings the sign-out mark lasts for this object's life only.
    explicit KeychainService(KeychainBackend &backend, UserDefaults *settings = nullptr);

    // The service name the items are stored under.
    static QString serviceName();

    // Brings the three items into memory; the reads below answer from there. Awaited once at
    // start, before the stored session is looked at. With a sign-out pending it erases the
    // items instead, and lifts the mark once they are gone from a reachable keyring.
    QCoro::Task<> load();

    // Reads never fail and never wait: a missing item, unusable data or a pending sign-out reads
    // as none.
    std::optional<QString> getToken() const;
    std::optional<qint64> getUserId() const;

    // Each save replaces the item; throws KeychainError. The reads give the new value at once.
    QCoro::Task<> saveToken(const QString &token);
    QCoro::Task<> saveRefreshToken(const QString &refreshToken);
    QCoro::Task<> saveUserId(qint64 userId);

    // Stores a whole session: token, refresh token and user id, in that order. It lifts a
    // pending sign-out when all three reached a keyring that answered (the items are replaced);
    // a session kept in memory reads at once but leaves the mark, and one that reached the
    // keyring in part sets it. The first failure ends the save and is thrown as KeychainError: a
    // session stored before stays as it was, except that the items this save had already
    // replaced are removed (no mix of two sessions stays behind).
    QCoro::Task<> saveSession(const QString &token, const QString &refreshToken, qint64 userId);

    QCoro::Task<> deleteToken();
    QCoro::Task<> deleteRefreshToken();
    QCoro::Task<> deleteUserId();
    // Removes the three items; the reads give none at once. The sign-out is marked pending
    // before the erase begins and stays so unless the items are gone from a keyring that
    // answered. False when an item could not be removed.
    QCoro::Task<bool> clearAll();

    // Whether a sign-out could not erase the stored session yet.
    bool hasPendingSignOut() const;
    // False while a saved session lives in memory only and ends with this run.
    bool isPersistent() const;
    // True while it does because the user dismissed the creation of the keyring.
    bool keyringNotCreated() const;
    // Gives up waiting for the keyring at start: a prompt that shows now is dismissed, and the
    // load keeps nothing it reads from then on.
    void stopWaiting();

private:
    // The steps of the requests above, which begin the backend's request themselves.
    QCoro::Task<> storeToken(QByteArray token);
    QCoro::Task<> storeRefreshToken(QByteArray refreshToken);
    QCoro::Task<> storeUserId(qint64 userId);
    QCoro::Task<> storeSession(QByteArray token, QByteArray refreshToken, qint64 userId);
    QCoro::Task<> save(const char *key, QByteArray data);
    QCoro::Task<int> remove(const char *key);
    QCoro::Task<bool> removeAll();
    // Marks the sign-out pending, removes the three items and lifts the mark once they are gone
    // from a keyring that answered; answers whether every removal succeeded.
    QCoro::Task<bool> eraseSession();
    QCoro::Task<> retryPendingSignOut();
    void logRemoval(int status, const char *deletedLine, const char *failedLine) const;
    // Writes or removes the mark; lifting it lets the reads answer again.
    void setSignOutPending(bool pending);
    std::optional<QByteArray> read(const char *key) const;

    KeychainBackend &m_backend;
    UserDefaults *m_settings;
    bool m_signOutPending = false;
    // The reads answer none: the session stored before a pending sign-out is not used. A session
    // saved since, even in memory only, reads again.
    bool m_hidesStored = false;
};
