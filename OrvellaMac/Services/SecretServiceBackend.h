#pragma once

#include "KeychainBackend.h"
#include "SecretServiceClient.h"
#include "SecretServiceQueue.h"

#include <QHash>

#include <memory>

class SecretServiceTimer;

// The keychain of the desktop session: the freedesktop Secret Service over the session bus, never
// a plain file. Every exchange is awaited, never waited for, one at a time: load() reads the
// items the application needs once, read() answers from memory, write() and remove() change
// memory at once and then the Secret Service. Without a reachable Secret Service the items live
// in memory for this run only, and isPersistent() says so. Owned by the application's service
// container; used on the GUI thread only.
class SecretServiceBackend : public KeychainBackend
{
public:
    // The system's clock bounds the waits.
    SecretServiceBackend();
    explicit SecretServiceBackend(std::unique_ptr<SecretServiceTimer> timer);
    ~SecretServiceBackend() override;

    QCoro::Task<> load(const QString &service, const QStringList &keys) override;
    std::optional<QByteArray> read(const QString &service, const QString &key) override;
    QCoro::Task<int> write(const QString &service, const QString &key, const QByteArray &data) override;
    QCoro::Task<int> remove(const QString &service, const QString &key) override;

    // False while the Secret Service is unreachable (none runs, it left the bus, or it has no
    // keyring and none could be made), or after it was given a value too large to read back:
    // nothing written then outlives this run.
    bool isPersistent() const override { return m_persistent; }
    bool keyringNotCreated() const override { return !m_persistent && m_keyringNotCreated; }
    void stopWaiting() override;
    void beginRequest() override;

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
    QCoro::Task<> loadOne(QString service, QString key, quint64 loadsDropped);
    void noteChange(const QString &name, std::optional<QByteArray> data);
    QCoro::Task<int> writeItem(QString service, QString key, QByteArray data);
    // Runs one change in the Secret Service in its turn and answers its status, once more in a
    // new session when the service forgot ours. An unreachable Secret Service keeps a stored
    // item in memory, which is no error; an erase it cannot reach fails once it held our items.
    enum class Change { Store, Erase };
    QCoro::Task<int> persist(Change change, QString service, QString key, QByteArray data);
    QCoro::Task<> exchange(Change change, const QString &service, const QString &key, const QByteArray &data);
    int statusOfFailure(Change change, const SecretServiceError &error);
    static constexpr char unreachableLine[] =
        "No Secret Service is reachable: the session is kept in memory for this run only";
    int statusOfUnreachable(Change change, const char *memoryOnlyLine = unreachableLine);
    void becomeMemoryOnly(const char *line = unreachableLine);
    void becomeReachable();

    std::unique_ptr<SecretServiceTimer> m_timer;
    SecretServiceClient m_client;
    SecretServiceQueue m_queue;
    // What the Secret Service holds, as far as this run knows; a known absence is an empty
    // optional.
    QHash<QString, std::optional<QByteArray>> m_cache;
    // How often each item was written or removed in this run: a read keeps its answer only when
    // nothing changed the item while it was under way.
    QHash<QString, quint64> m_changes;
    // Counts the loads given up: a load keeps nothing it reads once it was.
    quint64 m_loadsDropped = 0;
    bool m_persistent = true;
    // Whether the Secret Service answered in this run: only then can it hold what we erase.
    bool m_reached = false;
    // The keyring did not answer in the request under way, had no keyring to store into, or was
    // given a value too large to read back: the request's other items live in memory without
    // being tried, so that a request waits out one bound, not one per item.
    bool m_memoryOnlyInRequest = false;
    // The user dismissed the creation of the default keyring.
    bool m_keyringNotCreated = false;
};
