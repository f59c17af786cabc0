#include "Services/AvatarImageSession.h"

#include <QAbstractNetworkCache>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QNetworkCacheMetaData>
#include <QTemporaryDir>
#include <QTest>

namespace {

void store(QAbstractNetworkCache &cache, const QUrl &url, const QByteArray &body)
{
    QNetworkCacheMetaData meta;
    meta.setUrl(url);
    meta.setSaveToDisk(true);
    meta.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(1));
    meta.setRawHeaders({{"Content-Type", "image/png"}});
    QIODevice *device = cache.prepare(meta);
    QVERIFY(device);
    device->write(body);
    cache.insert(device);
}

QByteArray read(QAbstractNetworkCache &cache, const QUrl &url)
{
    std::unique_ptr<QIODevice> device(cache.data(url));
    return device ? device->readAll() : QByteArray();
}

} // namespace

class tst_AvatarImageSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Building the session touches no folder; the cache makes its folder when first used, and
    // then keeps what it stored across a new session over the same folder.
    void folderMadeOnFirstUse()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Caches/Avatars"));
        const QUrl url(QStringLiteral("https://avatars.example.test/u/2.png"));
        {
            AvatarImageSession session(folder);
            QVERIFY(!QFileInfo::exists(folder));
            QCOMPARE(session.cache()->cacheSize(), 0);
            QVERIFY(QFileInfo(folder).isDir());
            store(*session.cache(), url, "kept");
        }
        AvatarImageSession again(folder);
        QCOMPARE(read(*again.cache(), url), QByteArray("kept"));
        QVERIFY(again.cache()->metaData(url).isValid());

        AvatarImageSession cleared(folder);
        cleared.clearCache();
        AvatarImageSession after(folder);
        QCOMPARE(read(*after.cache(), url), QByteArray());
    }

    // An image served once stays in memory even when its file is gone; a newer answer or a
    // removal replaces or drops the copy in memory too.
    void memoryTierOverTheDisk()
    {
        QTemporaryDir dir;
        AvatarImageSession session(dir.filePath(QStringLiteral("Avatars")));
        QAbstractNetworkCache &cache = *session.cache();
        const QUrl url(QStringLiteral("https://avatars.example.test/u/1.png"));

        store(cache, url, "first");
        QCOMPARE(read(cache, url), QByteArray("first"));

        int removed = 0;
        for (QDirIterator it(session.cacheDirectory(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            removed += QFile::remove(it.next()) ? 1 : 0;
        QVERIFY(removed > 0);
        QCOMPARE(read(cache, url), QByteArray("first"));

        store(cache, url, "second");
        QCOMPARE(read(cache, url), QByteArray("second"));

        QVERIFY(cache.remove(url));
        QCOMPARE(read(cache, url), QByteArray());

        store(cache, url, "third");
        session.clearCache();
        QCOMPARE(read(cache, url), QByteArray());
    }
};

QTEST_GUILESS_MAIN(tst_AvatarImageSession)
#include "tst_AvatarImageSession.moc"
