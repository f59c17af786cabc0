#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Where KeychainService keeps its items: the Secret Service through qtkeychain in the
// application, a map in memory in tests. Items are named by a service and a key.
class KeychainBackend
{
public:
    virtual ~KeychainBackend() = default;

    // The item's data; none when it is missing or cannot be read.
    virtual std::optional<QByteArray> read(const QString &service, const QString &key) = 0;
    // 0 on success, otherwise the backend's non-zero status.
    virtual int write(const QString &service, const QString &key, const QByteArray &data) = 0;
    // 0 when the item is gone afterwards (a missing item included), otherwise a non-zero status.
    virtual int remove(const QString &service, const QString &key) = 0;
};
