#pragma once

#include "KeychainBackend.h"

#include <QHash>
#include <QTimer>

// The keychain of the desktop session: the freedesktop Secret Service through qtkeychain, never
// a plain file. Every job is awaited, never waited for: load() reads the items the application
// needs once, read() answers from memory, write() and remove() change memory at once and then
// the Secret Service. Without a reachable Secret Service the items live in memory for this run
// only, and isPersistent() says so. Owned by the application's service container; used on the
// GUI thread only.
class QtKeychainBackend : public KeychainBackend
{
public:
    QCoro::Task<> load(const QString &service, const QStringList &keys) override;
    std::optional<QByteArray> read(const QString &service, const QString &key) override;
    QCoro::Task<int> write(const QString &service, const QString &key, const QByteArray &data) override;
    QCoro::Task<int> remove(const QString &service, const QString &key) override;

    // False once the Secret Service turned out to be unreachable: nothing outlives this run.
    bool isPersistent() const { return m_persistent; }

    // Holds the Secret Service's jobs until release() (memory still answers at once). The
    // application holds them until its first frame is painted: the first job loads the Secret
    // Service's library and connects to the session bus.
    void hold();
    void release();

private:
    void becomeMemoryOnly();
    QCoro::Task<> whenReleased();
    // Changes one item in the Secret Service once held jobs go on, with a job of type Job that
    // `configure` sets up, and answers the job's error. Nothing runs while, or once, the items
    // live in memory only; an unreachable Secret Service makes them so, which is no error.
    template<typename Job, typename Configure>
    QCoro::Task<int> persist(QString service, QString key, Configure configure);

    // What the Secret Service holds, as far as this run knows; a known absence is an empty
    // optional.
    QHash<QString, std::optional<QByteArray>> m_cache;
    bool m_persistent = true;
    bool m_held = false;
    // Started by release(): held jobs go on at its timeout.
    QTimer m_release;
};
