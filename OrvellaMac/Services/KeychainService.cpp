#include "KeychainService.h"

#include "KeychainBackend.h"

#include "Core/LogCategory.h"
#include "Core/UserDefaults.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <cstring>

Q_LOGGING_CATEGORY(lcKeychain, "Keychain")

QString KeychainError::errorDescription() const
{
    switch (m_kind) {
    case Kind::SaveFailed:
        switch (m_status) {
        case KeychainBackend::StayedLocked:
            return QCoreApplication::translate("KeychainError", "The keyring stayed locked.");
        case KeychainBackend::Unavailable:
            return QCoreApplication::translate("KeychainError", "The keyring can no longer be reached.");
        default:
            return QCoreApplication::translate("KeychainError", "The keyring refused to save your sign-in.");
        }
    case Kind::EncodingFailed:
        return QCoreApplication::translate("KeychainError", "Failed to encode data");
    }
    return {};
}

KeychainService::KeychainService(KeychainBackend &backend, UserDefaults *settings)
    : m_backend(backend)
    , m_settings(settings)
    , m_signOutPending(settings && settings->boolValue(QLatin1String(signOutPendingKey), false))
    , m_hidesStored(m_signOutPending)
{
}

QString KeychainService::serviceName()
{
    return QStringLiteral("dev.orvella.ios");
}

std::optional<QByteArray> KeychainService::read(const char *key) const
{
    // A session that should be gone is never used, whatever the keyring still holds.
    if (m_hidesStored)
        return std::nullopt;
    return m_backend.read(serviceName(), QLatin1String(key));
}

std::optional<QString> KeychainService::getToken() const
{
    const std::optional<QByteArray> data = read(tokenKey);
    if (!data)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString token = decoder.decode(*data);
    if (decoder.hasError())
        return std::nullopt;
    return token;
}

std::optional<qint64> KeychainService::getUserId() const
{
    const std::optional<QByteArray> data = read(userIdKey);
    if (!data || data->size() != qsizetype(sizeof(qint64)))
        return std::nullopt;
    qint64 userId = 0;
    std::memcpy(&userId, data->constData(), sizeof userId);
    return userId;
}

QCoro::Task<> KeychainService::load()
{
    m_backend.beginRequest();
    if (m_signOutPending) {
        co_await retryPendingSignOut();
        co_return;
    }
    const QStringList keys{QLatin1String(tokenKey), QLatin1String(refreshTokenKey), QLatin1String(userIdKey)};
    co_await m_backend.load(serviceName(), keys);
}

QCoro::Task<> KeychainService::saveToken(const QString &token)
{
    m_backend.beginRequest();
    return storeToken(token.toUtf8());
}

QCoro::Task<> KeychainService::saveRefreshToken(const QString &refreshToken)
{
    m_backend.beginRequest();
    return storeRefreshToken(refreshToken.toUtf8());
}

QCoro::Task<> KeychainService::saveUserId(qint64 userId)
{
    m_backend.beginRequest();
    return storeUserId(userId);
}

QCoro::Task<> KeychainService::storeToken(QByteArray token)
{
    try {
        co_await save(tokenKey, std::move(token));
    } catch (const KeychainError &error) {
        logCritical(lcKeychain, "Failed to save token: %d", error.status());
        throw;
    }
    logDebug(lcKeychain, "Token saved successfully");
}

QCoro::Task<> KeychainService::storeRefreshToken(QByteArray refreshToken)
{
    try {
        co_await save(refreshTokenKey, std::move(refreshToken));
    } catch (const KeychainError &error) {
        logCritical(lcKeychain, "Failed to save refresh token: %d", error.status());
        throw;
    }
    logDebug(lcKeychain, "Refresh token saved successfully");
}

QCoro::Task<> KeychainService::storeUserId(qint64 userId)
{
    QByteArray data(sizeof userId, Qt::Uninitialized);
    std::memcpy(data.data(), &userId, sizeof userId);
    co_await save(userIdKey, std::move(data));
}

QCoro::Task<> KeychainService::saveSession(const QString &token, const QString &refreshToken, qint64 userId)
{
    // One request: a keyring prompt the user dismisses for the first item answers for all three.
    m_backend.beginRequest();
    return storeSession(token.toUtf8(), refreshToken.toUtf8(), userId);
}

QCoro::Task<> KeychainService::storeSession(QByteArray token, QByteArray refreshToken, qint64 userId)
{
    int saved = 0;
    // How many items reached a keyring that answered; the rest live in memory only.
    int persisted = 0;
    std::exception_ptr failure;
    try {
        co_await storeToken(std::move(token));
        ++saved;
        persisted += m_backend.isPersistent();
        co_await storeRefreshToken(std::move(refreshToken));
        ++saved;
        persisted += m_backend.isPersistent();
        co_await storeUserId(userId);
        ++saved;
        persisted += m_backend.isPersistent();
    } catch (const KeychainError &) {
        failure = std::current_exception();
    }
    if (!failure) {
        // Memory holds the new session now, whatever the keyring still holds.
        m_hidesStored = false;
        // Only a session the keyring holds whole replaces the one a pending sign-out left there;
        // a part of it beside the earlier session's items must be erased at the next start.
        if (persisted == saved)
            setSignOutPending(false);
        else if (persisted > 0)
            setSignOutPending(true);
        co_return;
    }
    // A failure at the first item changed nothing. Past it, the keyring holds a mix of the new
    // session and the one before, which must never be restored.
    if (saved > 0) {
        m_hidesStored = true;
        co_await eraseSession();
    }
    std::rethrow_exception(failure);
}

QCoro::Task<> KeychainService::deleteToken()
{
    m_backend.beginRequest();
    const int status = co_await remove(tokenKey);
    logRemoval(status, "Token deleted", "Failed to delete token: %d");
}

QCoro::Task<> KeychainService::deleteRefreshToken()
{
    m_backend.beginRequest();
    const int status = co_await remove(refreshTokenKey);
    logRemoval(status, "Refresh token deleted", "Failed to delete refresh token: %d");
}

QCoro::Task<> KeychainService::deleteUserId()
{
    m_backend.beginRequest();
    co_await remove(userIdKey);
}

QCoro::Task<bool> KeychainService::clearAll()
{
    m_backend.beginRequest();
    m_hidesStored = true;
    return eraseSession();
}

QCoro::Task<bool> KeychainService::eraseSession()
{
    // Marked before the erase begins: a run that ends while it waits (on an unlock prompt, or on
    // a keyring that never answers) leaves the erase to the next start.
    setSignOutPending(true);
    const bool removed = co_await removeAll();
    // Gone from a keyring that answered: an unreachable one may still hold the items.
    if (removed && m_backend.isPersistent())
        setSignOutPending(false);
    co_return removed;
}

QCoro::Task<bool> KeychainService::removeAll()
{
    // All three leave memory before the first answer arrives: the session is over at once. They
    // are asked for together, so a keyring prompt the user dismisses ends all three.
    auto tokenRemoval = remove(tokenKey);
    auto refreshRemoval = remove(refreshTokenKey);
    auto userIdRemoval = remove(userIdKey);
    const int tokenStatus = co_await std::move(tokenRemoval);
    const int refreshStatus = co_await std::move(refreshRemoval);
    const int userIdStatus = co_await std::move(userIdRemoval);
    logRemoval(tokenStatus, "Token deleted", "Failed to delete token: %d");
    logRemoval(refreshStatus, "Refresh token deleted", "Failed to delete refresh token: %d");
    if (tokenStatus != 0 || refreshStatus != 0 || userIdStatus != 0) {
        logCritical(lcKeychain, "Failed to delete keychain items (status %d, %d, %d)", tokenStatus, refreshStatus,
                   userIdStatus);
        co_return false;
    }
    if (m_backend.isPersistent())
        logDebug(lcKeychain, "All keychain items cleared");
    else
        logWarning(lcKeychain, "No keyring is reachable: the keychain items were removed from memory only");
    co_return true;
}

void KeychainService::logRemoval(int status, const char *deletedLine, const char *failedLine) const
{
    // A removal the keyring never saw deleted nothing it holds: removeAll says so once.
    if (status != 0)
        logWarning(lcKeychain, failedLine, status);
    else if (m_backend.isPersistent())
        logDebug(lcKeychain, "%s", deletedLine);
}

QCoro::Task<> KeychainService::retryPendingSignOut()
{
    logInfo(lcKeychain, "A sign-out is pending: erasing the stored session again");
    const bool removed = co_await eraseSession();
    if (removed && !m_signOutPending)
        logInfo(lcKeychain, "The pending sign-out is complete");
}

void KeychainService::setSignOutPending(bool pending)
{
    if (m_signOutPending == pending)
        return;
    m_signOutPending = pending;
    if (!pending)
        m_hidesStored = false;
    if (!m_settings)
        return;
    if (pending)
        m_settings->setValue(QLatin1String(signOutPendingKey), true);
    else
        m_settings->remove(QLatin1String(signOutPendingKey));
}

bool KeychainService::hasPendingSignOut() const
{
    return m_signOutPending;
}

bool KeychainService::isPersistent() const
{
    return m_backend.isPersistent();
}

bool KeychainService::keyringNotCreated() const
{
    return m_backend.keyringNotCreated();
}

void KeychainService::stopWaiting()
{
    m_backend.stopWaiting();
}

QCoro::Task<> KeychainService::save(const char *key, QByteArray data)
{
    // The keyring replaces an item it is given again, so nothing is deleted first: a failed save
    // leaves the stored item as it was.
    const QString service = serviceName();
    const QString name = QLatin1String(key);
    const int status = co_await m_backend.write(service, name, data);
    if (status != 0)
        throw KeychainError::saveFailed(status);
}

QCoro::Task<int> KeychainService::remove(const char *key)
{
    const QString service = serviceName();
    const QString name = QLatin1String(key);
    co_return co_await m_backend.remove(service, name);
}
