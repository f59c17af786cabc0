#pragma once

#include <QNetworkAccessManager>
#include <QNetworkRequest>

// The one network session through which remote images (user avatars above all) load: a cache
// of 50 MiB in memory over 200 MiB on disk in "<caches>/Avatars", and requests that take any
// cached copy, however old, before asking the network. The folder is made when the cache is
// first used, not as the session is built. Owned by main(), alive for the whole run.
class AvatarImageSession : public QNetworkAccessManager
{
    Q_OBJECT

public:
    static constexpr qint64 memoryCapacity = 52428800;
    static constexpr qint64 diskCapacity = 209715200;

    // The cache lives in `cacheDirectory`, or the user's cache folder + "/Avatars" when empty.
    explicit AvatarImageSession(QString cacheDirectory = {}, QObject *parent = nullptr);

    QString cacheDirectory() const { return m_cacheDirectory; }
    // A request for an image: cached copy first, 60-second transfer timeout.
    static QNetworkRequest imageRequest(const QUrl &url);
    // Removes every cached response (the General pane's cache clearing).
    void clearCache();

private:
    QString m_cacheDirectory;
};
