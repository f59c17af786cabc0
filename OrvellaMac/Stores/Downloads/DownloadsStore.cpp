/*
 * Runs the downloads screen's data: a PagedResource whose loader fetches export jobs page by page,
 * and per-item archive downloads saved through ExportArchive. Pages walk downward by id, each full
 * page handing its smallest id on as the next cursor. Each running download is tracked in
 * m_downloadingIds for views and in m_downloadStops for cancellation, both cleared when it ends;
 * the store's own stop source, requested in the destructor, also stops every running download.
 */
#include "DownloadsStore.h"

#include "ExportArchive.h"

#include "API/Operations/FetchUserDownloads.h"
#include "Core/Cancellation.h"
#include "Core/LogCategory.h"
#include "Core/Narrowing.h"
#include "Core/PropertyChange.h"
#include "Services/GraphQLClient.h"
#include "Stores/UserQuery.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcDownloadsStore, "DownloadsStore")

namespace {

QCoro::Task<DownloadsStore::DownloadsPage> fetchUserPage(GraphQLClient *client, std::optional<qint64> userId,
                                                         std::optional<qint32> cursor, FetchPolicy policy,
                                                         std::stop_token stop)
{
    // Checked before any query is built, so a store made without a user never sends a page
    // request.
    if (!userId)
        throw noUserError();
    auto page = DownloadsStore::fetchPage(*client, *userId, cursor, DownloadsStore::pageSize, policy, std::move(stop));
    co_return co_await std::move(page);
}

} // namespace

DownloadsStore::DownloadsStore(GraphQLClient &client, QNetworkAccessManager &archives, std::optional<qint64> userId,
                               std::unique_ptr<DownloadsFolder> folder, Clock clock, QObject *parent)
    : QObject(parent)
    , m_archives(archives)
    , m_folder(folder ? std::move(folder) : std::make_unique<StandardDownloadsFolder>())
    , m_clock(std::move(clock))
    , m_archiveLimits(ExportArchive::defaultLimits())
{
    m_downloads = std::make_unique<Downloads>(
        QStringLiteral("DownloadListItem"),
        [client = &client, userId](std::optional<qint32> cursor, FetchPolicy policy, std::stop_token stop) {
            return fetchUserPage(client, userId, cursor, policy, std::move(stop));
        });
}

DownloadsStore::~DownloadsStore()
{
    m_stop.request_stop();
}

QDateTime DownloadsStore::now() const
{
    // Tests can fix the clock so link expiry is checked against a known instant.
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}

void DownloadsStore::setDownloadError(const std::optional<StoreError> &error)
{
    assignProperty(this, m_downloadError, error, &DownloadsStore::downloadErrorChanged);
}

void DownloadsStore::setDownloading(qint64 id, bool downloading)
{
    // Signals only on a real change: marking an id already running, or clearing one not running,
    // does nothing.
    if (m_downloadingIds.contains(id) == downloading)
        return;
    if (downloading)
        m_downloadingIds.insert(id);
    else
        m_downloadingIds.remove(id);
    Q_EMIT downloadingIdsChanged();
}

std::optional<qint32> DownloadsStore::nextCursor(const std::vector<DownloadListItem> &items, qint32 limit)
{
    // A page shorter than the limit is the last. For example, with limit 50, fifty items with ids
    // 900 down to 851 give cursor 851, while forty-nine items give none.
    if (items.empty() || qsizetype(items.size()) < qsizetype(limit))
        return std::nullopt;
    const auto smallest = std::min_element(items.begin(), items.end(), [](const auto &a, const auto &b) {
        return a.id < b.id;
    });
    const std::optional<qint32> cursor = narrowChecked<qint32>(smallest->id);
    // A cursor that cannot be sent would ask for the wrong page once wrapped.
    if (!cursor)
        throw StoreError(QCoreApplication::translate("Downloads", "The service sent an export id that can't be used to load more."));
    return cursor;
}

QCoro::Task<DownloadsStore::DownloadsPage> DownloadsStore::fetchPage(GraphQLClient &client, qint64 userId,
                                                                     std::optional<qint32> cursor, qint32 limit,
                                                                     FetchPolicy policy, std::stop_token stop)
{
    auto query = userQuery<OrvellaAPI::FetchUserDownloadsQuery>(userId);
    query.pagination = OrvellaAPI::InputPagination{cursor.value_or(firstPageLastId), limit};
    auto fetch = client.fetch(query, cachePolicy(policy), std::move(stop));
    const auto data = co_await std::move(fetch);
    const auto downloads = data.fetchUser().downloads();
    DownloadsPage page;
    for (const auto &record : downloads.records())
        page.items.push_back(DownloadListItem::fromRecord(record));
    page.totalCount = downloads.count();
    page.nextCursor = nextCursor(page.items, limit);
    co_return page;
}

QCoro::Task<std::optional<QString>> DownloadsStore::download(DownloadListItem item, std::optional<QString> folder)
{
    // Refused without touching any state: no link, expired, not a success, or already running for
    // this id.
    if (!item.url || !item.isDownloadable(now()) || m_downloadingIds.contains(item.id))
        co_return std::nullopt;
    const qint64 id = item.id;
    setDownloading(id, true);

    // The coroutine can outlive the store across the await; this guard is checked before any
    // member is touched afterwards.
    QPointer<DownloadsStore> self(this);
    // Its own stop, which the store's stop (at its end) also requests.
    const std::stop_token stop = m_downloadStops[id].get_token();
    // Lives for the whole coroutine, so a stop requested on the store while this download runs is
    // forwarded to its own source.
    const std::stop_callback<ForwardStop> stopWithStore(m_stop.get_token(), ForwardStop{m_downloadStops[id]});
    std::optional<QString> saved;
    std::exception_ptr failure;
    // Failures are caught here rather than propagated; they become downloadError and an empty
    // result.
    try {
        const std::optional<QString> target = folder ? folder : m_folder->path();
        if (!target)
            throw StoreError(QCoreApplication::translate("Downloads", "There is no Downloads folder to save the export in."));
        auto transfer = ExportArchive::download(m_archives, *item.url, item.jobId, *target, stop, m_archiveLimits);
        saved = co_await std::move(transfer);
    } catch (...) {
        failure = std::current_exception();
    }
    // When the store is gone, nothing is logged or reset, since its members no longer exist.
    if (!self)
        co_return std::nullopt;
    if (saved) {
        logInfo(lcDownloadsStore, "Downloaded export %lld", static_cast<long long>(id));
    } else if (failure && !isCancellationError(failure)) {
        const StoreError error = StoreError::fromError(failure);
        logCritical(lcDownloadsStore, "Failed to download export %lld: %s", static_cast<long long>(id),
                   qUtf8Printable(error.message()));
        setDownloadError(error);
    }
    // Erased before the flag is cleared, so a later download of the same id starts with a fresh
    // stop source.
    m_downloadStops.erase(id);
    setDownloading(id, false);
    co_return saved;
}

void DownloadsStore::cancelDownload(qint64 id)
{
    const auto running = m_downloadStops.find(id);
    if (running == m_downloadStops.end())
        return;
    logInfo(lcDownloadsStore, "Cancelling the download of export %lld", static_cast<long long>(id));
    // Only requests the stop; the running download clears its own state once its transfer ends.
    running->second.request_stop();
}

#include "moc_DownloadsStore.cpp"
