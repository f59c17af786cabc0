#pragma once

#include "Stores/Downloads/DownloadListItem.h"

#include "UI/VisualColors.h"

#include <QString>

#include <optional>

// The texts and tints of the downloads table's cells and status line, worked out from a row
// and the moment it is drawn. Pure; tested on its own.
namespace DownloadsPresentation {

struct Badge
{
    QString title;
    DualColor tint;
    std::optional<QString> help;
};

QString rangeText(DownloadListItem::TimeRange range);
Badge statusBadge(const DownloadListItem &row, const QDateTime &now);
// The size of a ready export ("0 KB" for 0 bytes); none for any other status.
std::optional<QString> sizeText(const DownloadListItem &row);
// "50 of 120 exports loaded" while more exist, else "1 export" / "120 exports".
QString statusSummary(qsizetype loaded, std::optional<qint64> total);
// "3 exports" from the service's total.
QString countText(qint64 total);

} // namespace DownloadsPresentation
