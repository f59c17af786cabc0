/*
 * Maps a download row, and the moment it is drawn, to the texts and tints the downloads table
 * shows: range names, a status badge with optional help, a size, and status-line counts. Strings
 * are translated in the Downloads context through a struct that carries only
 * Q_DECLARE_TR_FUNCTIONS.
 */
#include "DownloadsPresentation.h"

#include "Core/ByteCountFormat.h"
#include "Core/Narrowing.h"
#include "UI/SharedVocabulary.h"

#include <QCoreApplication>

namespace {

struct DownloadsPresentationText
{
    Q_DECLARE_TR_FUNCTIONS(Downloads)
};

} // namespace

namespace DownloadsPresentation {

QString rangeText(DownloadListItem::TimeRange range)
{
    using TimeRange = DownloadListItem::TimeRange;
    switch (range) {
    case TimeRange::last7Days: return DownloadsPresentationText::tr("Last 7 Days");
    case TimeRange::lastMonth: return DownloadsPresentationText::tr("Last Month");
    case TimeRange::lastYear: return DownloadsPresentationText::tr("Last Year");
    case TimeRange::full: return DownloadsPresentationText::tr("Full History");
    case TimeRange::unknown: return SharedVocabulary::unknown();
    }
    // Reached only for a value outside the listed cases, such as an integer cast to the enum.
    return SharedVocabulary::unknown();
}

Badge statusBadge(const DownloadListItem &row, const QDateTime &now)
{
    using Status = DownloadListItem::Status;
    switch (row.status) {
    case Status::requested:
        return {DownloadsPresentationText::tr("Requested", "a download's state"), VisualColors::accent(), std::nullopt};
    case Status::pending:
        return {DownloadsPresentationText::tr("Processing"), VisualColors::warning(), std::nullopt};
    case Status::success:
        // A succeeded export whose link has expired at now shows as Expired instead of Ready.
        if (row.isExpired(now))
            return {DownloadsPresentationText::tr("Expired"), VisualColors::secondary(), std::nullopt};
        return {DownloadsPresentationText::tr("Ready"), VisualColors::success(), std::nullopt};
    case Status::failed:
        // The help text falls back to a generic message when the row has no error reason.
        return {SharedVocabulary::failed(), VisualColors::danger(),
                row.errorReason.isEmpty() ? DownloadsPresentationText::tr("The export failed.") : row.errorReason};
    case Status::unknown:
        break;
    }
    return {SharedVocabulary::unknown(), VisualColors::secondary(), std::nullopt};
}

std::optional<QString> sizeText(const DownloadListItem &row)
{
    // Only successful rows have a size, so a pending row's 0 bytes never shows as "0 KB".
    if (row.status != DownloadListItem::Status::success)
        return std::nullopt;
    return formatFileByteCount(row.sizeBytes);
}

QString statusSummary(qsizetype loaded, std::optional<qint64> total)
{
    // The partial form needs a known total larger than the loaded count: loaded 50 and total 120
    // give "50 of 120 exports loaded", while 120 of 120 or no total fall through to
    // countText(loaded).
    if (total && loaded < *total)
        return DownloadsPresentationText::tr("%1 of %n exports loaded", nullptr,
            countShown(*total)).arg(loaded);
    return countText(loaded);
}

QString countText(qint64 total)
{
    // A total of 1 takes the singular string directly; any other total goes through countShown for
    // the %n plural.
    return total == 1 ? DownloadsPresentationText::tr("%n export", nullptr, 1)
                      : DownloadsPresentationText::tr("%n exports", nullptr,
                            countShown(total));
}

} // namespace DownloadsPresentation
