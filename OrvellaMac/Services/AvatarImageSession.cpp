#include "AvatarImageSession.h"

#include <QBuffer>
#include <QCache>
#include <QNetworkDiskCache>
#include <QStandardPaths>

namespace {

// The disk cache with the bodies it has served kept in memory too, so an image shown again
// (the same avatar in many rows) is not read from disk each time.
class TieredImageCache : public QNetworkDiskCache
{
public:
    explicit TieredImageCache(QObject *parent)
        : QNetworkDiskCache(parent)
    {
        m_memory.setMaxCost(AvatarImageSession::memoryCapacity);
    }

    QIODevice *data(const QUrl &url) override
    {
        QByteArray body;
        if (const QByteArray *held = m_memory.object(url)) {
            body = *held;
        } else {
            std::unique_ptr<QIODevice> stored(QNetworkDiskCache::data(url));
            if (!stored)
                return nullptr;
            body = stored->readAll();
            m_memory.insert(url, new QByteArray(body), qMax<qsizetype>(1, body.size()));
        }
        auto *buffer = new QBuffer;
        buffer->setData(body);
        buffer->open(QIODevice::ReadOnly);
        return buffer;
    }

    QIODevice *prepare(const QNetworkCacheMetaData &metaData) override
    {
        m_memory.remove(metaData.url()); // a newer answer replaces the body held in memory
        return QNetworkDiskCache::prepare(metaData);
    }

    bool remove(const QUrl &url) override
    {
        m_memory.remove(url);
        return QNetworkDiskCache::remove(url);
    }

    void clear() override
    {
        m_memory.clear();
        QNetworkDiskCache::clear();
    }

private:
    QCache<QUrl, QByteArray> m_memory;
};

} // namespace

AvatarImageSession::AvatarImageSession(QString cacheDirectory, QObject *parent)
    : QNetworkAccessManager(parent), m_cacheDirectory(std::move(cacheDirectory))
{
    if (m_cacheDirectory.isEmpty()) {
        const QString caches = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        // Without a cache folder the images are still cached, in a temporary one.
        m_cacheDirectory = (caches.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::TempLocation) : caches)
                           + QStringLiteral("/Avatars");
    }
    auto *cache = new TieredImageCache(this);
    cache->setCacheDirectory(m_cacheDirectory);
    cache->setMaximumCacheSize(diskCapacity);
    setCache(cache);
}

QNetworkRequest AvatarImageSession::imageRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setTransferTimeout(60000);
    return request;
}

void AvatarImageSession::clearCache()
{
    if (QAbstractNetworkCache *c = cache())
        c->clear();
}

#include "moc_AvatarImageSession.cpp"
