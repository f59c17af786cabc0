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

QCoro::Task<> KeychainService::load()
{
    const QStringList keys{QLatin1String(tokenKey), QLatin1String(refreshTokenKey), QLatin1String(userIdKey)};
    co_await m_backend.load(serviceName(), keys);
}

QCoro::Task<> KeychainService::saveToken(const QString &token)
{
    try {
        co_await save(tokenKey, token.toUtf8());
    } catch (const KeychainError &error) {
        qCCritical(lcKeychain, "Failed to save token: %d", error.status());
        throw;
    }
    qCDebug(lcKeychain, "Token saved successfully");
}

QCoro::Task<> KeychainService::saveRefreshToken(const QString &refreshToken)
{
    try {
        co_await save(refreshTokenKey, refreshToken.toUtf8());
    } catch (const KeychainError &error) {
        qCCritical(lcKeychain, "Failed to save refresh token: %d", error.status());
        throw;
    }
    qCDebug(lcKeychain, "Refresh token saved successfully");
}

QCoro::Task<> KeychainService::saveUserId(qint64 userId)
{
    QByteArray data(sizeof userId, Qt::Uninitialized);
    std::memcpy(data.data(), &userId, sizeof userId);
    co_await save(userIdKey, std::move(data));
}

QCoro::Task<> KeychainService::saveSession(const QString &token, const QString &refreshToken, qint64 userId)
{
    std::exception_ptr failure;
    try {
        co_await saveToken(token);
        co_await saveRefreshToken(refreshToken);
        co_await saveUserId(userId);
    } catch (const KeychainError &) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await clearAll();
        std::rethrow_exception(failure);
    }
}

QCoro::Task<> KeychainService::deleteToken()
{
    co_await remove(tokenKey);
    qCDebug(lcKeychain, "Token deleted");
}

QCoro::Task<> KeychainService::deleteRefreshToken()
{
    co_await remove(refreshTokenKey);
    qCDebug(lcKeychain, "Refresh token deleted");
}

QCoro::Task<> KeychainService::deleteUserId()
{
    co_await remove(userIdKey);
}

QCoro::Task<bool> KeychainService::clearAll()
{
    // All three leave memory before the first answer arrives: the session is over at once.
    auto tokenRemoval = remove(tokenKey);
    auto refreshRemoval = remove(refreshTokenKey);
    auto userIdRemoval = remove(userIdKey);
    const int tokenStatus = co_await std::move(tokenRemoval);
    qCDebug(lcKeychain, "Token deleted");
    const int refreshStatus = co_await std::move(refreshRemoval);
    qCDebug(lcKeychain, "Refresh token deleted");
    const int userIdStatus = co_await std::move(userIdRemoval);
    qCDebug(lcKeychain, "All keychain items cleared");
    if (tokenStatus == 0 && refreshStatus == 0 && userIdStatus == 0)
        co_return true;
    qCCritical(lcKeychain, "Failed to delete keychain items (status %d, %d, %d)", tokenStatus, refreshStatus,
               userIdStatus);
    // An empty token and a user id of the wrong size both read as no session.
    const QString service = serviceName();
    for (const char *key : {tokenKey, refreshTokenKey, userIdKey}) {
        const QString name = QLatin1String(key);
        co_await m_backend.write(service, name, QByteArray());
    }
    co_return false;
}

QCoro::Task<> KeychainService::save(const char *key, QByteArray data)
{
    // A save replaces the item: the old one goes first, whatever the status of that delete.
    const QString service = serviceName();
    const QString name = QLatin1String(key);
    co_await m_backend.remove(service, name);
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
