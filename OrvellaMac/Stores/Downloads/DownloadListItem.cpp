/*
 * Turns one record of the downloads answer into a DownloadListItem, mapping the service's status
 * and range texts onto enums, keeping only acceptable links and converting epoch seconds to dates.
 * fromRecord calls the mapping functions and truncatedSize, whose StoreError abandons the whole
 * item; isDownloadable ties the status, the link and the link lifetime together.
 */
#include "DownloadListItem.h"

#include "Stores/ServiceDates.h"

#include "Core/JsonNumber.h"

#include "Core/ServiceConfiguration.h"
#include "Stores/StoreError.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Relies on integerChecked for the conversion; when it gives none, the record is rejected rather
// than shown with a made-up size.
qint64 truncatedSize(double size)
{
    const std::optional<qint64> whole = integerChecked<qint64>(size);
    if (!whole)
        throw StoreError(QCoreApplication::translate("Downloads", "The service sent an export size that can't be read."));
    return *whole;
}

} // namespace

DownloadListItem DownloadListItem::fromRecord(const Record &record)
{
    DownloadListItem item;
    item.id = record.id();
    item.status = statusFromService(record.status().rawValue());
    item.range = rangeFromService(record.range().rawValue());
    item.url = linkFromService(record.url());
    item.errorReason = record.errReason();
    item.jobId = record.jobId();
    item.requestedAt = dateFromEpochSeconds(record.createdAt());
    item.executedAt = dateFromEpochSeconds(record.executeAt());
    item.sizeBytes = truncatedSize(record.size());
    item.version = record.triggerVersion();
    return item;
}

// Any text other than the four known ones, including a differently cased one, maps to unknown; the
// service's "error" becomes failed.
DownloadListItem::Status DownloadListItem::statusFromService(const QString &raw)
{
    if (raw == QLatin1String("requested"))
        return Status::requested;
    if (raw == QLatin1String("pending"))
        return Status::pending;
    if (raw == QLatin1String("success"))
        return Status::success;
    if (raw == QLatin1String("error"))
        return Status::failed;
    return Status::unknown;
}

// Unknown range texts map to unknown rather than failing the record.
DownloadListItem::TimeRange DownloadListItem::rangeFromService(const QString &raw)
{
    if (raw == QLatin1String("last7days"))
        return TimeRange::last7Days;
    if (raw == QLatin1String("last1month"))
        return TimeRange::lastMonth;
    if (raw == QLatin1String("last1year"))
        return TimeRange::lastYear;
    if (raw == QLatin1String("full"))
        return TimeRange::full;
    return TimeRange::unknown;
}

// The scheme is compared lowercased, so an upper-case HTTPS link is accepted; a relative URL or
// one without a host is refused before the scheme is looked at.
std::optional<QUrl> DownloadListItem::linkFromService(const QString &raw)
{
    if (raw.isEmpty())
        return std::nullopt;
    const QUrl url(raw, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return url;
    if (scheme == QLatin1String("http") && ServiceConfiguration::isLoopbackHost(url.host()))
        return url;
    return std::nullopt;
}

// For example, a success requested at 10:00 on day 1 stays downloadable until just before 10:00 on
// day 8, 604800 seconds later; the time test is the exact opposite of isExpired.
bool DownloadListItem::isDownloadable(const QDateTime &now) const
{
    return status == Status::success && url.has_value() && now < expiresAt();
}
