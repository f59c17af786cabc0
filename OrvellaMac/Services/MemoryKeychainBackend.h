#pragma once

#include "KeychainBackend.h"

#include <QHash>
#include <QMutex>

// A keychain in memory: the backend of tests, which can also make single keys fail.
class MemoryKeychainBackend : public KeychainBackend
{
public:
    std::optional<QByteArray> read(const QString &service, const QString &key) override;
    QCoro::Task<int> write(const QString &service, const QString &key, const QByteArray &data) override;
    QCoro::Task<int> remove(const QString &service, const QString &key) override;

    // Writes (or removes) of this key fail with the status until it is set back to 0.
    void setWriteStatus(const QString &key, int status);
    void setRemoveStatus(const QString &key, int status);

    // The stored items, keyed "service/key".
    QHash<QString, QByteArray> items() const;

private:
    static QString itemName(const QString &service, const QString &key);

    mutable QMutex m_mutex;
    QHash<QString, QByteArray> m_items;
    QHash<QString, int> m_writeStatus;
    QHash<QString, int> m_removeStatus;
};
