#include "DownloadsPresentation.h"

#include "Core/ByteCountFormat.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Downloads", text);
}

} // namespace

namespace DownloadsPresentation {

QString rangeText(DownloadListItem::TimeRange range)
{
    using TimeRange = DownloadListItem::TimeRange;
    switch (range) {
    case TimeRange::last7Days: return tr("Last 7 Days");
    case TimeRange::lastMonth: return tr("Last Month");
    case TimeRange::lastYear: return tr("Last Year");
    case TimeRange::full: return tr("Full History");
    case TimeRange::unknown: return tr("Unknown");
    }
    return tr("Unknown");
}

Badge statusBadge(const DownloadListItem &row, const QDateTime &now)
{
    using Status = DownloadListItem::Status;
    switch (row.status) {
    case Status::requested:
        return {tr("Requested"), VisualColors::accent(), std::nullopt};
    case Status::pending:
        return {tr("Processing"), VisualColors::warning(), std::nullopt};
    case Status::success:
        if (row.isExpired(now))
            return {tr("Expired"), VisualColors::secondary(), std::nullopt};
        return {tr("Ready"), VisualColors::success(), std::nullopt};
    case Status::failed:
        return {tr("Failed"), VisualColors::danger(),
                row.errorReason.isEmpty() ? tr("The export failed.") : row.errorReason};
    case Status::unknown:
        break;
    }
    return {tr("Unknown"), VisualColors::secondary(), std::nullopt};
}

std::optional<QString> sizeText(const DownloadListItem &row)
{
    if (row.status != DownloadListItem::Status::success)
        return std::nullopt;
    return formatFileByteCount(row.sizeBytes);
}

QString statusSummary(qsizetype loaded, std::optional<qint64> total)
{
    if (total && loaded < *total)
        return tr("%1 of %2 exports loaded").arg(loaded).arg(*total);
    return countText(loaded);
}

QString countText(qint64 total)
{
    return (total == 1 ? tr("%1 export") : tr("%1 exports")).arg(total);
}

} // namespace DownloadsPresentation
