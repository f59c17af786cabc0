#pragma once

#include "KeychainBackend.h"

#include <QHash>

// The keychain of the desktop session: the freedesktop Secret Service through qtkeychain, never
// a plain file. Each call waits for its job; values read or written are kept in memory so that
// the token read for every request does not go over D-Bus each time. Without a reachable Secret
// Service the items live in memory for this run only, and isPersistent() says so. Owned by the
// application's service container; used on the GUI thread only.
class QtKeychainBackend : public KeychainBackend
{
public:
    std::optional<QByteArray> read(const QString &service, const QString &key) override;
    int write(const QString &service, const QString &key, const QByteArray &data) override;
    int remove(const QString &service, const QString &key) override;

    // False once the Secret Service turned out to be unreachable: nothing outlives this run.
    bool isPersistent() const { return m_persistent; }

private:
    void becomeMemoryOnly();

    // A known absence is cached as an empty optional.
    QHash<QString, std::optional<QByteArray>> m_cache;
    bool m_persistent = true;
};
