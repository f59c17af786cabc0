#pragma once

#include "KeychainBackend.h"
#include "SecretServiceClient.h"
#include "SecretServiceQueue.h"

#include <QHash>

// The keychain of the desktop session: the freedesktop Secret Service over the session bus, never
// a plain file. Every exchange is awaited, never waited for, one at a time: load() reads the
// items the application needs once, read() answers from memory, write() and remove() change
// memory at once and then the Secret Service. Without a reachable Secret Service the items live
// in memory for this run only, and isPersistent() says so. Owned by the application's service
// container; used on the GUI thread only.
class SecretServiceBackend : public KeychainBackend
{
public:
    // The non-zero statuses of write() and remove().
    enum Status : int {
        // The keychain stayed locked, or its prompt was dismissed.
        StayedLocked = 1,
        // The Secret Service refused the change or answered with something unusable.
        Refused = 2,
    };

    QCoro::Task<> load(const QString &service, const QStringList &keys) override;
    std::optional<QByteArray> read(const QString &service, const QString &key) override;
    QCoro::Task<int> write(const QString &service, const QString &key, const QByteArray &data) override;
    QCoro::Task<int> remove(const QString &service, const QString &key) override;

    // False once the Secret Service turned out to be unreachable: nothing outlives this run.
    bool isPersistent() const { return m_persistent; }

    // Holds the Secret Service's exchanges until release() (memory still answers at once). The
    // application holds them until its first frame is painted: the first exchange connects to
    // the session bus and opens an encrypted session.
    void hold();
    void release();

protected:
    // Tests: sessions opened from now on pass secrets unencrypted.
    void preferPlainSessions() { m_client.preferPlainSessions(); }

private:
    QCoro::Task<> loadItems(QString service, QStringList keys);
    QCoro::Task<> loadOne(QString service, QString key);
    QCoro::Task<int> writeItem(QString service, QString key, QByteArray data);
    // Runs one change in the Secret Service in its turn and answers its status. Nothing runs
    // while, or once, the items live in memory only; an unreachable Secret Service makes them
    // so, which is no error.
    enum class Change { Store, Erase };
    QCoro::Task<int> persist(Change change, QString service, QString key, QByteArray data);
    void becomeMemoryOnly();

    SecretServiceClient m_client;
    SecretServiceQueue m_queue;
    // What the Secret Service holds, as far as this run knows; a known absence is an empty
    // optional.
    QHash<QString, std::optional<QByteArray>> m_cache;
    bool m_persistent = true;
};
