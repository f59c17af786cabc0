#include "QtKeychainBackend.h"

#include "Core/AwaitSignal.h"

#include <QLoggingCategory>

#include <qt6keychain/keychain.h>

#include <memory>
#include <utility>

Q_LOGGING_CATEGORY(lcSecretService, "Keychain")

namespace {

// No Secret Service answers: none is installed, or the session bus cannot be reached.
bool isUnreachable(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::OtherError;
}

QString cacheKey(const QString &service, const QString &key)
{
    return service + QLatin1Char('/') + key;
}

// A job that deletes itself later, however the awaiting coroutine ends.
template<typename Job>
std::unique_ptr<Job, void (*)(Job *)> makeJob(const QString &service, const QString &key)
{
    std::unique_ptr<Job, void (*)(Job *)> job(new Job(service), [](Job *j) { j->deleteLater(); });
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// Starts the job and resumes when it has finished. The job reports over D-Bus from the event
// loop, so the calling thread never waits.
QCoro::Task<> run(QKeychain::Job &job)
{
    auto finished = awaitSignal(&job, &QKeychain::Job::finished);
    job.start();
    co_await std::move(finished);
}

} // namespace

QCoro::Task<> QtKeychainBackend::load(const QString &service, const QStringList &keys)
{
    co_await whenReleased();
    for (const QString &key : keys) {
        if (!m_persistent)
            co_return;
        auto job = makeJob<QKeychain::ReadPasswordJob>(service, key);
        co_await run(*job);
        const QKeychain::Error error = job->error();
        if (error == QKeychain::NoError)
            m_cache.insert(cacheKey(service, key), job->binaryData());
        else if (error == QKeychain::EntryNotFound)
            m_cache.insert(cacheKey(service, key), std::nullopt);
        else if (isUnreachable(error))
            becomeMemoryOnly();
        else
            // A locked keychain that stays locked: the item reads as missing for this run.
            qCWarning(lcSecretService, "Reading a keychain item failed (%d)", int(error));
    }
}

std::optional<QByteArray> QtKeychainBackend::read(const QString &service, const QString &key)
{
    return m_cache.value(cacheKey(service, key), std::nullopt);
}

template<typename Job, typename Configure>
QCoro::Task<int> QtKeychainBackend::persist(QString service, QString key, Configure configure)
{
    if (!m_persistent)
        co_return 0;
    co_await whenReleased();
    if (!m_persistent)
        co_return 0;
    auto job = makeJob<Job>(service, key);
    configure(*job);
    co_await run(*job);
    const QKeychain::Error error = job->error();
    if (isUnreachable(error)) {
        becomeMemoryOnly();
        co_return 0;
    }
    co_return static_cast<int>(error);
}

QCoro::Task<int> QtKeychainBackend::write(const QString &service, const QString &key, const QByteArray &data)
{
    const QString name = cacheKey(service, key);
    const std::optional<QByteArray> previous = m_cache.value(name, std::nullopt);
    m_cache.insert(name, data);
    const int error = co_await persist<QKeychain::WritePasswordJob>(
        service, key, [data](QKeychain::WritePasswordJob &job) { job.setBinaryData(data); });
    // Memory goes back to what the keychain still holds, unless a later write replaced it.
    if (error != QKeychain::NoError && m_cache.value(name) == data)
        m_cache.insert(name, previous);
    co_return error;
}

QCoro::Task<int> QtKeychainBackend::remove(const QString &service, const QString &key)
{
    m_cache.insert(cacheKey(service, key), std::nullopt);
    const int error = co_await persist<QKeychain::DeletePasswordJob>(service, key, [](QKeychain::DeletePasswordJob &) {});
    co_return error == QKeychain::EntryNotFound ? 0 : error;
}

void QtKeychainBackend::hold()
{
    m_held = true;
}

void QtKeychainBackend::release()
{
    if (!std::exchange(m_held, false))
        return;
    m_release.setSingleShot(true);
    m_release.start(0);
}

QCoro::Task<> QtKeychainBackend::whenReleased()
{
    if (m_held)
        co_await awaitSignal(&m_release, &QTimer::timeout);
}

void QtKeychainBackend::becomeMemoryOnly()
{
    if (!m_persistent)
        return;
    m_persistent = false;
    qCWarning(lcSecretService, "No Secret Service is reachable: the session is kept in memory for this run only");
}
