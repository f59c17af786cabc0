#pragma once

#include "API/Operations/FetchUserDownloads.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

// One data-export job of the downloads table, made from one record of the service's answer.
// A plain value; its id is the table's row identity.
struct DownloadListItem
{
    using Record = OrvellaAPI::FetchUserDownloadsQuery::Data::FetchUser::Downloads::Record;

    enum class Status { requested, pending, success, failed, unknown };
    enum class TimeRange { last7Days, lastMonth, lastYear, full, unknown };

    // A ready archive's link works this long after the export was requested.
    static constexpr qint64 linkLifetimeSeconds = 604800;

    qint64 id = 0;
    Status status = Status::unknown;
    TimeRange range = TimeRange::unknown;
    std::optional<QUrl> url;  // only an https link (http to a loopback host)
    QString errorReason;
    QString jobId;            // names the saved file
    QDateTime requestedAt;
    QDateTime executedAt;
    qint64 sizeBytes = 0;
    QString version;

    // Throws a StoreError when the record's size is not a whole number of bytes that fits
    // 64 bits once truncated.
    static DownloadListItem fromRecord(const Record &record);
    static Status statusFromService(const QString &raw);
    static TimeRange rangeFromService(const QString &raw);
    // The link of a record: none for an empty or unparsable text and for any link that is not
    // https (or http to a loopback host).
    static std::optional<QUrl> linkFromService(const QString &raw);

    QDateTime expiresAt() const { return requestedAt.addSecs(linkLifetimeSeconds); }
    // Expired from the expiry instant on.
    bool isExpired(const QDateTime &now) const { return now >= expiresAt(); }
    // A ready export with a link whose lifetime has not ended at `now`.
    bool isDownloadable(const QDateTime &now) const;

    friend bool operator==(const DownloadListItem &, const DownloadListItem &) = default;
};
