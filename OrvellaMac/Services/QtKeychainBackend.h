#pragma once

#include "KeychainBackend.h"

#include <QHash>

// The keychain of the desktop session: the freedesktop Secret Service through qtkeychain, with
// no fallback to a plain file. Each call waits for its job; values read or written are kept in
// memory so that the token read for every request does not go over D-Bus each time. Owned by
// the application's service container; used on the GUI thread only.
class QtKeychainBackend : public KeychainBackend
{
public:
    std::optional<QByteArray> read(const QString &service, const QString &key) override;
    int write(const QString &service, const QString &key, const QByteArray &data) override;
    int remove(const QString &service, const QString &key) override;

private:
    // A known absence is cached as an empty optional.
    QHash<QString, std::optional<QByteArray>> m_cache;
};
