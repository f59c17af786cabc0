#include "KeychainService.h"

#include "KeychainBackend.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStringDecoder>

#include <cstring>

Q_LOGGING_CATEGORY(lcKeychain, "Keychain")

QString KeychainError::errorDescription() const
{
    switch (m_kind) {
    case Kind::SaveFailed:
        return QCoreApplication::translate("KeychainError", "Failed to save to keychain: %1").arg(m_status);
    case Kind::EncodingFailed:
        return QCoreApplication::translate("KeychainError", "Failed to encode data");
    }
    return {};
}

KeychainService::KeychainService(KeychainBackend &backend) : m_backend(backend) {}

QString KeychainService::serviceName()
{
    return QStringLiteral("dev.orvella.ios");
}

std::optional<QString> KeychainService::getToken() const
{
    const std::optional<QByteArray> data = m_backend.read(serviceName(), QLatin1String(tokenKey));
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
    const std::optional<QByteArray> data = m_backend.read(serviceName(), QLatin1String(userIdKey));
    if (!data || data->size() != qsizetype(sizeof(qint64)))
        return std::nullopt;
    qint64 userId = 0;
    std::memcpy(&userId, data->constData(), sizeof userId);
    return userId;
}

void KeychainService::saveToken(const QString &token)
{
    try {
        save(tokenKey, token.toUtf8());
    } catch (const KeychainError &error) {
        qCCritical(lcKeychain, "Failed to save token: %d", error.status());
        throw;
    }
    qCDebug(lcKeychain, "Token saved successfully");
}

void KeychainService::saveRefreshToken(const QString &refreshToken)
{
    try {
        save(refreshTokenKey, refreshToken.toUtf8());
    } catch (const KeychainError &error) {
        qCCritical(lcKeychain, "Failed to save refresh token: %d", error.status());
        throw;
    }
    qCDebug(lcKeychain, "Refresh token saved successfully");
}

void KeychainService::saveUserId(qint64 userId)
{
    QByteArray data(sizeof userId, Qt::Uninitialized);
    std::memcpy(data.data(), &userId, sizeof userId);
    save(userIdKey, data);
}

void KeychainService::saveSession(const QString &token, const QString &refreshToken, qint64 userId)
{
    try {
        saveToken(token);
        saveRefreshToken(refreshToken);
        saveUserId(userId);
    } catch (const KeychainError &) {
        clearAll();
        throw;
    }
}

void KeychainService::deleteToken()
{
    remove(tokenKey);
    qCDebug(lcKeychain, "Token deleted");
}

void KeychainService::deleteRefreshToken()
{
    remove(refreshTokenKey);
    qCDebug(lcKeychain, "Refresh token deleted");
}

void KeychainService::deleteUserId()
{
    remove(userIdKey);
}

bool KeychainService::clearAll()
{
    const int tokenStatus = remove(tokenKey);
    qCDebug(lcKeychain, "Token deleted");
    const int refreshStatus = remove(refreshTokenKey);
    qCDebug(lcKeychain, "Refresh token deleted");
    const int userIdStatus = remove(userIdKey);
    qCDebug(lcKeychain, "All keychain items cleared");
    if (tokenStatus == 0 && refreshStatus == 0 && userIdStatus == 0)
        return true;
    qCCritical(lcKeychain, "Failed to delete keychain items (status %d, %d, %d)", tokenStatus, refreshStatus,
               userIdStatus);
    // An empty token and a user id of the wrong size both read as no session.
    m_backend.write(serviceName(), QLatin1String(tokenKey), QByteArray());
    m_backend.write(serviceName(), QLatin1String(refreshTokenKey), QByteArray());
    m_backend.write(serviceName(), QLatin1String(userIdKey), QByteArray());
    return false;
}

void KeychainService::save(const char *key, const QByteArray &data)
{
    // A save replaces the item: the old one goes first, whatever the status of that delete.
    m_backend.remove(serviceName(), QLatin1String(key));
    if (const int status = m_backend.write(serviceName(), QLatin1String(key), data); status != 0)
        throw KeychainError::saveFailed(status);
}

int KeychainService::remove(const char *key)
{
    return m_backend.remove(serviceName(), QLatin1String(key));
}
