#include "QtKeychainBackend.h"

#include <QEventLoop>
#include <QLoggingCategory>

#include <qt6keychain/keychain.h>

Q_LOGGING_CATEGORY(lcSecretService, "Keychain")

namespace {

// No Secret Service answers: none is installed, or the session bus cannot be reached.
bool isUnreachable(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::OtherError;
}

// Runs a job to its end. The job's answer arrives over D-Bus, so a local event loop spins.
void runJob(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QString cacheKey(const QString &service, const QString &key)
{
    return service + QLatin1Char('/') + key;
}

} // namespace

std::optional<QByteArray> QtKeychainBackend::read(const QString &service, const QString &key)
{
    const QString name = cacheKey(service, key);
    if (const auto it = m_cache.constFind(name); it != m_cache.cend())
        return *it;
    if (!m_persistent)
        return std::nullopt;
    QKeychain::ReadPasswordJob job(service);
    job.setKey(key);
    runJob(job);
    std::optional<QByteArray> value;
    if (job.error() == QKeychain::NoError)
        value = job.binaryData();
    // Only a definite answer is cached; a locked or missing keychain is asked again next time.
    if (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound)
        m_cache.insert(name, value);
    return value;
}

int QtKeychainBackend::write(const QString &service, const QString &key, const QByteArray &data)
{
    m_cache.remove(cacheKey(service, key));
    if (m_persistent) {
        QKeychain::WritePasswordJob job(service);
        job.setKey(key);
        job.setBinaryData(data);
        runJob(job);
        if (isUnreachable(job.error()))
            becomeMemoryOnly();
        else if (job.error() != QKeychain::NoError)
            return static_cast<int>(job.error());
    }
    m_cache.insert(cacheKey(service, key), data);
    return 0;
}

int QtKeychainBackend::remove(const QString &service, const QString &key)
{
    m_cache.remove(cacheKey(service, key));
    if (m_persistent) {
        QKeychain::DeletePasswordJob job(service);
        job.setKey(key);
        runJob(job);
        if (isUnreachable(job.error()))
            becomeMemoryOnly();
        else if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
            return static_cast<int>(job.error());
    }
    m_cache.insert(cacheKey(service, key), std::nullopt);
    return 0;
}

void QtKeychainBackend::becomeMemoryOnly()
{
    m_persistent = false;
    qCWarning(lcSecretService, "No Secret Service is reachable: the session is kept in memory for this run only");
}
