/*
 * Keeps keychain items in one hash keyed "service/key", behind one mutex that every method takes,
 * so tests may call it from more than one thread. Writes and removes first look up a failure
 * status by the bare key alone, not the service. When that status is nonzero, they return it and
 * leave the items untouched.
 */
#include "MemoryKeychainBackend.h"

std::optional<QByteArray> MemoryKeychainBackend::read(const QString &service, const QString &key)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_items.constFind(itemName(service, key));
    if (it == m_items.cend())
        return std::nullopt;
    return *it;
}

QCoro::Task<int> MemoryKeychainBackend::write(const QString &service, const QString &key, const QByteArray &data)
{
    QMutexLocker lock(&m_mutex);
    // A key that was never set reads 0 from value(), so the write succeeds. Setting a key's status
    // back to 0 makes its writes succeed again.
    if (const int status = m_writeStatus.value(key); status != 0)
        co_return status;
    m_items.insert(itemName(service, key), data);
    co_return 0;
}

QCoro::Task<int> MemoryKeychainBackend::remove(const QString &service, const QString &key)
{
    QMutexLocker lock(&m_mutex);
    if (const int status = m_removeStatus.value(key); status != 0)
        co_return status;
    m_items.remove(itemName(service, key));
    co_return 0;
}

void MemoryKeychainBackend::setWriteStatus(const QString &key, int status)
{
    QMutexLocker lock(&m_mutex);
    m_writeStatus.insert(key, status);
}

void MemoryKeychainBackend::setRemoveStatus(const QString &key, int status)
{
    QMutexLocker lock(&m_mutex);
    m_removeStatus.insert(key, status);
}

QHash<QString, QByteArray> MemoryKeychainBackend::items() const
{
    QMutexLocker lock(&m_mutex);
    return m_items;
}

QString MemoryKeychainBackend::itemName(const QString &service, const QString &key)
{
    return service + QLatin1Char('/') + key;
}
