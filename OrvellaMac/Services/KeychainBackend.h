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
    // The statuses of write() and remove(); a backend may answer others, all of them failures.
    enum Status : int {
        Done = 0,
        // The keyring stayed locked, or its prompt was dismissed.
        StayedLocked = 1,
        // The keyring refused the change or answered with something unusable.
        Refused = 2,
        // The keyring that held the items cannot be reached any more.
        Unavailable = 3,
    };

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

    // False while what is written lives in memory only and ends with this run.
    virtual bool isPersistent() const { return true; }
    // True while what is written lives in memory only because the user dismissed the creation
    // of the keyring it would have gone to.
    virtual bool keyringNotCreated() const { return false; }
    // A new request of the user's begins (a start, a sign-in, a sign-out): after one prompt the
    // user dismissed, the backend asks no more until the next request.
    virtual void beginRequest() {}
    // Gives up waiting for the keyring at start: what waits on a prompt that shows now fails as
    // StayedLocked, and the load under way keeps nothing more of what it reads.
    virtual void stopWaiting() {}
};
