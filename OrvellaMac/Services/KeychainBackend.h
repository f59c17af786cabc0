#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <optional>

// Where KeychainService keeps its items: the Secret Service over D-Bus in the application, a map
// in memory in tests. Items are named by a service and a key. Nothing here waits on the calling
// thread: reads answer from what the backend holds in memory (brought in by load()), writes and
// removals are awaited.
class KeychainBackend
{
public:
    virtual ~KeychainBackend() = default;

    // Brings the items of these keys into memory, so that read() can answer for them.
    virtual QCoro::Task<> load(const QString &service, const QStringList &keys)
    {
        Q_UNUSED(service);
        Q_UNUSED(keys);
        co_return;
    }
    // The item's data as last loaded or written; none when it is missing or cannot be read.
    virtual std::optional<QByteArray> read(const QString &service, const QString &key) = 0;
    // 0 on success, otherwise the backend's non-zero status. read() gives the new data at once.
    virtual QCoro::Task<int> write(const QString &service, const QString &key, const QByteArray &data) = 0;
    // 0 when the item is gone afterwards (a missing item included), otherwise a non-zero status.
    // read() gives none at once.
    virtual QCoro::Task<int> remove(const QString &service, const QString &key) = 0;
};
