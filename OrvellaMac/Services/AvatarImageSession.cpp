#include "AvatarImageSession.h"

#include <QBuffer>
#include <QCache>
#include <QNetworkDiskCache>
#include <QStandardPaths>

namespace {

// The disk cache with the bodies it has served kept in memory too, so an image shown again
// (the same avatar in many rows) is not read from disk each time. Its folder is set, and so
// created, on first use rather than when the session is built at start-up.
class TieredImageCache : public QNetworkDiskCache
{
public:
    TieredImageCache(QString directory, QObject *parent)
        : QNetworkDiskCache(parent), m_directory(std::move(directory))
    {
        m_memory.setMaxCost(AvatarImageSession::memoryCapacity);
        setMaximumCacheSize(AvatarImageSession::diskCapacity); // above the default: nothing expires yet
    }

    QNetworkCacheMetaData metaData(const QUrl &url) override
    {
        prepareFolder();
        return QNetworkDiskCache::metaData(url);
    }

    void updateMetaData(const QNetworkCacheMetaData &metaData) override
    {
        prepareFolder();
        QNetworkDiskCache::updateMetaData(metaData);
    }

    QIODevice *data(const QUrl &url) override
    {
        prepareFolder();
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
        prepareFolder();
        m_memory.remove(metaData.url()); // a newer answer replaces the body held in memory
        return QNetworkDiskCache::prepare(metaData);
    }

    void insert(QIODevice *device) override
    {
        prepareFolder();
        QNetworkDiskCache::insert(device);
    }

    bool remove(const QUrl &url) override
    {
        prepareFolder();
        m_memory.remove(url);
        return QNetworkDiskCache::remove(url);
    }

    qint64 cacheSize() const override
    {
        const_cast<TieredImageCache *>(this)->prepareFolder();
        return QNetworkDiskCache::cacheSize();
    }

    void clear() override
    {
        prepareFolder();
        m_memory.clear();
        QNetworkDiskCache::clear();
    }

private:
    void prepareFolder()
    {
        if (m_folderSet)
            return;
        m_folderSet = true;
        setCacheDirectory(m_directory);
    }

    QString m_directory;
    bool m_folderSet = false;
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
    setCache(new TieredImageCache(m_cacheDirectory, this));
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
