/*
 * A network manager for avatar images with a size-capped disk cache; the requests it builds prefer
 * cached copies.
 */
#include "AvatarImageSession.h"

#include <QNetworkDiskCache>
#include <QStandardPaths>

AvatarImageSession::AvatarImageSession(QString cacheDirectory, QObject *parent)
    : QNetworkAccessManager(parent), m_cacheDirectory(std::move(cacheDirectory))
{
    // An empty directory argument selects an Avatars folder inside the platform cache location, or
    // inside the temporary location when there is no cache location.
    if (m_cacheDirectory.isEmpty()) {
        const QString caches = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        // Without a cache folder the images are still cached, in a temporary one.
        m_cacheDirectory = (caches.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::TempLocation) : caches)
                           + QStringLiteral("/Avatars");
    }
    auto *cache = new QNetworkDiskCache(this);
    cache->setCacheDirectory(m_cacheDirectory);
    cache->setMaximumCacheSize(diskCapacity);
    setCache(cache);
}

QNetworkRequest AvatarImageSession::imageRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    // A cached copy is used when one exists; the transfer aborts after 60 seconds without data.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setTransferTimeout(60000);
    return request;
}

void AvatarImageSession::clearCache()
{
    if (QAbstractNetworkCache *c = cache())
        c->clear();
}
