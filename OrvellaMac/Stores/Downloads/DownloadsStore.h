#pragma once

#include "DownloadListItem.h"
#include "DownloadsFolder.h"

#include "Services/FileDownload.h"
#include "Stores/FetchPolicy.h"
#include "Stores/Page.h"
#include "Stores/PagedResource.h"
#include "Stores/StoreError.h"

#include <QDateTime>
#include <QObject>
#include <QSet>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

class GraphQLClient;
class QNetworkAccessManager;

// The signed-in user's data exports for the downloads screen: the jobs page by page, the ids
// whose archive is being saved and the last failed download. The store registry owns it under
// "downloads".
class DownloadsStore : public QObject
{
    Q_OBJECT

public:
    static constexpr auto registryKey = "downloads";
    // The first page asks for the newest exports: every id lies below this one.
    static constexpr qint32 firstPageLastId = 1073741824;
    static constexpr qint32 pageSize = 50;

    using Downloads = PagedResource<DownloadListItem, qint32>;
    using DownloadsPage = Page<DownloadListItem, qint32>;
    using Clock = std::function<QDateTime()>;

    // `userId` is the signed-in user's id as the keychain held it when the store was made;
    // without one every page fails with "No user information available.". Archives are fetched
    // through `archives`, which must outlive the store. `clock` gives the time the link
    // lifetime is checked against (the current time when none).
    DownloadsStore(GraphQLClient &client, QNetworkAccessManager &archives, std::optional<qint64> userId,
                   std::unique_ptr<DownloadsFolder> folder, Clock clock = {}, QObject *parent = nullptr);
    ~DownloadsStore() override;

    Downloads &downloads() { return *m_downloads; }
    const std::vector<DownloadListItem> *loaded() const { return m_downloads->state().value(); }
    const QSet<qint64> &downloadingIds() const { return m_downloadingIds; }
    const std::optional<StoreError> &downloadError() const { return m_downloadError; }
    // Views clear the error once they have shown it.
    void setDownloadError(const std::optional<StoreError> &error);
    QDateTime now() const;

    // Saves the item's archive into `folder` (the Downloads folder when none) and returns the
    // saved file's path. Returns nothing at once for an item that is not downloadable now or
    // whose download runs; nothing after a failure (kept in downloadError) or a cancellation.
    // Never throws.
    QCoro::Task<std::optional<QString>> download(DownloadListItem item, std::optional<QString> folder = std::nullopt);
    // Stops the item's running download, which then ends as cancelled: no file, no error.
    void cancelDownload(qint64 id);
    // The bounds of every archive's download (ExportArchive::defaultLimits unless a test sets others).
    void setArchiveLimits(FileDownload::Limits limits) { m_archiveLimits = limits; }

    // One page of exports: the first for no cursor (asking below firstPageLastId). The next
    // cursor is the smallest id of a full page, none after a shorter one. Throws what the
    // client throws, and a StoreError for a cursor outside 32 bits.
    static QCoro::Task<DownloadsPage> fetchPage(GraphQLClient &client, qint64 userId, std::optional<qint32> cursor,
                                                qint32 limit, FetchPolicy policy, std::stop_token stop = {});
    static std::optional<qint32> nextCursor(const std::vector<DownloadListItem> &items, qint32 limit);

Q_SIGNALS:
    void downloadingIdsChanged();
    void downloadErrorChanged();

private:
    void setDownloading(qint64 id, bool downloading);

    QNetworkAccessManager &m_archives;
    std::unique_ptr<DownloadsFolder> m_folder;
    Clock m_clock;
    std::unique_ptr<Downloads> m_downloads;
    QSet<qint64> m_downloadingIds;
    std::optional<StoreError> m_downloadError;
    // One per running download, each also stopped with the store's.
    std::map<qint64, std::stop_source> m_downloadStops;
    FileDownload::Limits m_archiveLimits;
    std::stop_source m_stop;
};
