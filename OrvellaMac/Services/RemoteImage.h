#pragma once

#include "FileDownload.h"

#include <QCoroTask>
#include <QImage>
#include <QPointer>
#include <QSize>
#include <QUrl>

#include <stop_token>

class QNetworkAccessManager;

// Pictures from the service (avatars in rankings, teams, profiles and the share card), loaded
// within bounds: the body is capped and the whole request has a deadline, the picture is
// decoded away from the GUI thread and only at the size it is shown, and a picture whose
// dimensions no avatar needs is refused before it is decoded.
namespace RemoteImage {

struct Limits
{
    // 4 MiB, 15 s of silence, 20 s in all.
    FileDownload::Limits download{std::chrono::seconds(15), std::chrono::seconds(20), 4 * 1024 * 1024};
    // A side longer than this is refused undecoded.
    int maxSide = 8192;
};

// The decoded picture at `shown` (device pixels), keeping its aspect ratio and filling that
// size; never larger than the picture itself. Null when the bytes are no picture, a side is
// beyond maxSide, or decoding fails. Safe on any thread.
QImage decode(const QByteArray &bytes, QSize shown, int maxSide);

// Fetches the picture through `manager` (its cache first) and decodes it on a worker thread.
// Null on any failure or a stop request; never throws.
QCoro::Task<QImage> load(QPointer<QNetworkAccessManager> manager, QUrl url, QSize shown, Limits limits,
                         std::stop_token stop);

} // namespace RemoteImage
