#include "SecretServiceBackend.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSecretService, "Keychain")

namespace {

QString cacheKey(const QString &service, const QString &key)
{
    return service + QLatin1Char('/') + key;
}

int statusOf(const SecretServiceError &error)
{
    return error.kind() == SecretServiceError::Kind::Locked ? SecretServiceBackend::StayedLocked
                                                            : SecretServiceBackend::Refused;
}

} // namespace

QCoro::Task<> SecretServiceBackend::load(const QString &service, const QStringList &keys)
{
    co_await m_queue.wait();
    const SecretServiceQueue::Turn turn(m_queue);
    for (const QString &key : keys) {
        if (!m_persistent)
            co_return;
        co_await loadOne(service, key);
    }
}

QCoro::Task<> SecretServiceBackend::loadOne(QString service, QString key)
{
    try {
        m_cache.insert(cacheKey(service, key), co_await m_client.find(service, key));
    } catch (const SecretServiceError &error) {
        if (error.kind() == SecretServiceError::Kind::Unreachable)
            becomeMemoryOnly();
        else
            // A locked keychain that stays locked: the item reads as missing for this run.
            qCWarning(lcSecretService, "Reading a keychain item failed (%d)", statusOf(error));
    }
}

std::optional<QByteArray> SecretServiceBackend::read(const QString &service, const QString &key)
{
    return m_cache.value(cacheKey(service, key), std::nullopt);
}

template<typename Change>
QCoro::Task<int> SecretServiceBackend::persist(Change change)
{
    if (!m_persistent)
        co_return 0;
    co_await m_queue.wait();
    const SecretServiceQueue::Turn turn(m_queue);
    if (!m_persistent)
        co_return 0;
    try {
        co_await change();
    } catch (const SecretServiceError &error) {
        if (error.kind() != SecretServiceError::Kind::Unreachable) {
            qCWarning(lcSecretService, "The Secret Service refused a change: %s", qPrintable(error.detail()));
            co_return statusOf(error);
        }
        becomeMemoryOnly();
    }
    co_return 0;
}

QCoro::Task<int> SecretServiceBackend::write(const QString &service, const QString &key, const QByteArray &data)
{
    const QString name = cacheKey(service, key);
    const std::optional<QByteArray> previous = m_cache.value(name, std::nullopt);
    m_cache.insert(name, data);
    const int status = co_await persist([this, service, key, data] { return m_client.store(service, key, data); });
    // Memory goes back to what the keychain still holds, unless a later write replaced it.
    if (status != 0 && m_cache.value(name) == data)
        m_cache.insert(name, previous);
    co_return status;
}

QCoro::Task<int> SecretServiceBackend::remove(const QString &service, const QString &key)
{
    m_cache.insert(cacheKey(service, key), std::nullopt);
    co_return co_await persist([this, service, key] { return m_client.erase(service, key); });
}

void SecretServiceBackend::hold()
{
    m_queue.hold();
}

void SecretServiceBackend::release()
{
    m_queue.release();
}

void SecretServiceBackend::becomeMemoryOnly()
{
    if (!m_persistent)
        return;
    m_persistent = false;
    qCWarning(lcSecretService, "No Secret Service is reachable: the session is kept in memory for this run only");
}
