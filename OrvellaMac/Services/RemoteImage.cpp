#include "RemoteImage.h"

#include "AvatarImageSession.h"

#include "Core/LogCategory.h"
#include "Core/Logging.h"

#include <QBuffer>
#include <QCoroFuture>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QtConcurrent/QtConcurrentRun>

Q_LOGGING_CATEGORY(lcRemoteImage, "RemoteImage")

namespace RemoteImage {

QImage decode(const QByteArray &bytes, QSize shown, int maxSide)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty() || full.width() > maxSide || full.height() > maxSide) {
        logWarning(lcRemoteImage, "Refusing a picture of %dx%d", full.width(), full.height());
        return {};
    }
    if (shown.isValid() && !shown.isEmpty()) {
        const QSize scaled = full.scaled(shown, Qt::KeepAspectRatioByExpanding);
        if (scaled.width() < full.width())
            reader.setScaledSize(scaled.expandedTo(QSize(1, 1)));
    }
    return reader.read();
}

QCoro::Task<QImage> load(QPointer<QNetworkAccessManager> manager, QUrl url, QSize shown, Limits limits,
                         std::stop_token stop)
{
    QByteArray body;
    try {
        if (!manager)
            co_return QImage();
        QBuffer sink(&body);
        sink.open(QIODevice::WriteOnly);
        co_await FileDownload::toDevice(*manager, AvatarImageSession::imageRequest(url), sink, limits.download,
                                        FileDownload::Framing::LengthOrChunks, stop);
    } catch (...) {
        // A missing picture shows its placeholder; the reason is logged, the address is not.
        logInfo(lcRemoteImage, "A picture didn't load: %s", qUtf8Printable(Log::priv(url.host())));
        co_return QImage();
    }
    if (stop.stop_requested())
        co_return QImage();
    const int maxSide = limits.maxSide;
    // The future is made in a statement of its own: with the lambda made inside the co_await
    // expression, GCC's coroutine frame kept owning the bytes the lambda had taken, and freed them
    // again after the worker had (AddressSanitizer).
    QFuture<QImage> decoded = QtConcurrent::run([body = std::move(body), shown, maxSide] { return decode(body, shown, maxSide); });
    co_return co_await decoded;
}

} // namespace RemoteImage
