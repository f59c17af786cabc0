/*
 * Tries the writable Downloads location first, then Documents, returning the first one given as a
 * non-empty path.
 */
#include "DownloadsFolder.h"

#include <QStandardPaths>

std::optional<QString> StandardDownloadsFolder::path() const
{
    for (const auto location : {QStandardPaths::DownloadLocation, QStandardPaths::DocumentsLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty())
            return folder;
    }
    return std::nullopt;
}
