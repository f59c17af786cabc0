/*
 * Caches keychain items in memory under "service/key" names and mirrors them to the Secret Service
 * through the client; loads and changes take turns through a queue. read() answers only from the
 * cache. Writes and removals change the cache first and count each change, so a load or a failed
 * write that finishes later does not replace a newer value. stopWaiting() bumps a counter that
 * makes every load in flight discard its answers. A request that finds the service unreachable
 * stays memory-only until beginRequest() starts the next one.
 */
#include "SecretServiceBackend.h"

#include "SecretServiceTimer.h"
#include "Core/LogCategory.h"

Q_LOGGING_CATEGORY(lcSecretService, "Keychain")

namespace {

// For example, service "app" and key "token" give "app/token".
QString cacheKey(const QString &service, const QString &key)
{
    return service + QLatin1Char('/') + key;
}

int statusOf(const SecretServiceError &error)
{
    // A Locked error maps to StayedLocked; every other kind maps to Refused.
    return error.kind() == SecretServiceError::Kind::Locked ? KeychainBackend::StayedLocked : KeychainBackend::Refused;
}

} // namespace

SecretServiceBackend::SecretServiceBackend() : SecretServiceBackend(std::make_unique<SystemSecretServiceTimer>()) {}

// m_timer is declared before m_client, so it is built first and the reference the client receives
// is already valid.
SecretServiceBackend::SecretServiceBackend(std::unique_ptr<SecretServiceTimer> timer)
    : m_timer(std::move(timer))
    , m_client(*m_timer)
{
}

// Defined here, where SecretServiceTimer is a complete type, so the unique_ptr can destroy it.
SecretServiceBackend::~SecretServiceBackend() = default;

void SecretServiceBackend::beginRequest()
{
    // A dismissed prompt, or a keyring that did not answer, answers for every exchange of its
    // request: the next request asks again.
    m_client.forgetDismissedPrompt();
    // Clears the previous request's memory-only state, so this request tries the Secret Service
    // again.
    m_memoryOnlyInRequest = false;
}

// The public entry points hand over to coroutines that keep copies of their arguments: the
// caller's may be gone when one resumes.
QCoro::Task<> SecretServiceBackend::load(const QString &service, const QStringList &keys)
{
    return loadItems(service, keys);
}

QCoro::Task<> SecretServiceBackend::loadItems(QString service, QStringList keys)
{
    // Taken before waiting for the queue, so a stopWaiting() during that wait already ends this
    // load.
    const quint64 loadsDropped = m_loadsDropped;
    co_await m_queue.wait();
    const SecretServiceQueue::Turn turn(m_queue);
    for (const QString &key : keys) {
        // Checked before each key: once one key found the service unreachable, or the load was
        // dropped, the remaining keys are not tried.
        if (m_memoryOnlyInRequest || loadsDropped != m_loadsDropped)
            co_return;
        co_await loadOne(service, key, loadsDropped);
    }
}

QCoro::Task<> SecretServiceBackend::loadOne(QString service, QString key, quint64 loadsDropped)
{
    const QString name = cacheKey(service, key);
    // The item's change count at the start of the read; 0 when it was never changed in this run.
    const quint64 changes = m_changes.value(name);
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            std::optional<QByteArray> data = co_await m_client.find(service, key);
            // A value written since the read began is newer than its answer, and a load given up
            // keeps nothing: the user went on without the stored session.
            if (loadsDropped != m_loadsDropped)
                co_return;
            // An absent item is cached as an empty optional, which records a known absence.
            if (m_changes.value(name) == changes)
                m_cache.insert(name, std::move(data));
            becomeReachable();
            co_return;
        } catch (const SecretServiceError &error) {
            if (loadsDropped != m_loadsDropped)
                co_return;
            if (error.kind() == SecretServiceError::Kind::SessionClosed && attempt == 0)
                continue;
            // Marks the rest of this request memory-only; becomeMemoryOnly() logs only on the
            // first switch.
            if (error.kind() == SecretServiceError::Kind::Unreachable) {
                m_memoryOnlyInRequest = true;
                becomeMemoryOnly();
            } else {
                // A locked keychain that stays locked: the item reads as missing for this run.
                logWarning(lcSecretService, "Reading a keychain item failed (%d)", statusOf(error));
            }
            co_return;
        }
    }
}

std::optional<QByteArray> SecretServiceBackend::read(const QString &service, const QString &key)
{
    // Unread, failed and absent items all answer none.
    return m_cache.value(cacheKey(service, key), std::nullopt);
}

QCoro::Task<int> SecretServiceBackend::persist(Change change, QString service, QString key, QByteArray data)
{
    co_await m_queue.wait();
    const SecretServiceQueue::Turn turn(m_queue);
    // An earlier exchange in this request found no service, so the exchange is skipped and
    // answered as if it were unreachable.
    if (m_memoryOnlyInRequest)
        co_return statusOfUnreachable(change);
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            co_await exchange(change, service, key, data);
            becomeReachable();
            co_return Done;
        } catch (const SecretServiceError &error) {
            if (error.kind() == SecretServiceError::Kind::SessionClosed && attempt == 0)
                continue;
            co_return statusOfFailure(change, error);
        }
    }
    co_return Refused;
}

int SecretServiceBackend::statusOfFailure(Change change, const SecretServiceError &error)
{
    switch (error.kind()) {
    case SecretServiceError::Kind::Unreachable:
        return statusOfUnreachable(change);
    case SecretServiceError::Kind::NotCreated:
        m_keyringNotCreated = true;
        // Also leaves this request memory-only; keyringNotCreated() then reports true until an
        // exchange succeeds.
        return statusOfUnreachable(change,
                                   "The default keyring was not created: the session is kept in memory for this run only");
    case SecretServiceError::Kind::TooLarge:
        // Refused here rather than lost at the next start, when the read would refuse it.
        logCritical(lcSecretService, "A keychain item is too large to be read back (%s): it is not stored",
                   qPrintable(error.detail()));
        return statusOfUnreachable(change, "The session is kept in memory for this run only");
    default:
        logWarning(lcSecretService, "The Secret Service refused a change: %s", qPrintable(error.detail()));
        // Other failures leave the persistence mode unchanged.
        return statusOf(error);
    }
}

QCoro::Task<> SecretServiceBackend::exchange(Change change, const QString &service, const QString &key,
                                             const QByteArray &data)
{
    if (change == Change::Store)
        return m_client.store(service, key, data);
    return m_client.erase(service, key);
}

int SecretServiceBackend::statusOfUnreachable(Change change, const char *memoryOnlyLine)
{
    m_memoryOnlyInRequest = true;
    becomeMemoryOnly(memoryOnlyLine);
    // What was stored while it answered may still be there.
    if (change == Change::Erase && m_reached)
        return Unavailable;
    // A store kept in memory counts as done, and so does an erase when the service never answered
    // and so cannot hold the item.
    return Done;
}

QCoro::Task<int> SecretServiceBackend::write(const QString &service, const QString &key, const QByteArray &data)
{
    return writeItem(service, key, data);
}

QCoro::Task<int> SecretServiceBackend::writeItem(QString service, QString key, QByteArray data)
{
    const QString name = cacheKey(service, key);
    // Saved before noteChange() replaces it, so a failed store can put back what the keychain
    // still holds.
    const std::optional<QByteArray> previous = m_cache.value(name, std::nullopt);
    noteChange(name, data);
    const quint64 changes = m_changes.value(name);
    const int status = co_await persist(Change::Store, service, key, data);
    // Memory goes back to what the keychain still holds, unless a later change replaced it.
    if (status != 0 && m_changes.value(name) == changes)
        m_cache.insert(name, previous);
    co_return status;
}

QCoro::Task<int> SecretServiceBackend::remove(const QString &service, const QString &key)
{
    // Unlike write(), a failed removal keeps the item absent from memory.
    noteChange(cacheKey(service, key), std::nullopt);
    return persist(Change::Erase, service, key, {});
}

void SecretServiceBackend::noteChange(const QString &name, std::optional<QByteArray> data)
{
    m_cache.insert(name, std::move(data));
    // operator[] starts an unseen name at zero, so its first change makes the count 1.
    ++m_changes[name];
}

void SecretServiceBackend::stopWaiting()
{
    // Every load in flight compares its snapshot with this counter after each await, and keeps
    // nothing once the two differ.
    ++m_loadsDropped;
    m_client.dismissOpenPrompt();
}

void SecretServiceBackend::hold()
{
    m_queue.hold();
}

void SecretServiceBackend::release()
{
    m_queue.release();
}

void SecretServiceBackend::becomeMemoryOnly(const char *line)
{
    // Logs only on the switch away from persistent, so one outage gives one warning.
    if (!m_persistent)
        return;
    m_persistent = false;
    logWarning(lcSecretService, "%s", line);
}

void SecretServiceBackend::becomeReachable()
{
    m_reached = true;
    m_persistent = true;
    // Any successful exchange restores persistence and clears the not-created state.
    m_keyringNotCreated = false;
}
