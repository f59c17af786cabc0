/*
 * Renders a session's share card into a bitmap plus its PNG encoding, and fetches the avatar that
 * card draws. renderShareableSessionImage builds a ShareableSessionCard, paints it at the chosen
 * scale and encodes the result, giving none if any step fails. ShareAvatarLoader races a
 * RemoteImage load against a single-shot timer. Both the download's completion and the timer's
 * expiry go through finish, which lets only the first report emit finished and then cancels the
 * other.
 */
#include "ShareableSessionImage.h"

#include "ShareableSessionCard.h"

#include "Services/RemoteImage.h"
#include "UI/Formatters.h"
#include "UI/UserAvatarView.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QtMath>
#include <QPainter>
#include <QScreen>

#include <cmath>

// Without a primary screen the scale falls back to 2 pixels per point.
qreal shareImageScale()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->devicePixelRatio();
    return 2;
}

std::optional<ShareableSessionImage> renderShareableSessionImage(const SessionDetailData &session,
                                                                 const QImage &avatar, const QString &login,
                                                                 const QTimeZone &zone, std::optional<qreal> scale)
{
    const ShareableSessionCard card(session, avatar, login, zone, 540);
    const qreal ratio = scale.value_or(shareImageScale());
    const QSizeF points = card.size();
    // Each side is rounded up to whole pixels: at ratio 2 the 540-point width becomes 1080 pixels,
    // and at 1.5 a height of 301.3 points becomes ceil(451.95) = 452.
    QImage image(QSize(int(std::ceil(points.width() * ratio)), int(std::ceil(points.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    // With the ratio set, the card paints in points while the bitmap holds device pixels.
    image.setDevicePixelRatio(ratio);
    // Whatever the card leaves unpainted stays transparent in the PNG.
    image.fill(Qt::transparent);
    {
        // The painter lives in its own scope, so it has ended before the image is encoded.
        QPainter painter(&image);
        if (!painter.isActive())
            return std::nullopt;
        card.paint(painter);
    }
    const auto png = encodePNGData(image);
    if (!png)
        return std::nullopt;
    return ShareableSessionImage{*png, image};
}

ShareAvatarLoader::ShareAvatarLoader(QObject *parent)
    : QObject(parent)
{
    m_timeout.setSingleShot(true);
    // Expiry reports a null image. Because finish reports only once, a picture arriving later is
    // dropped.
    connect(&m_timeout, &QTimer::timeout, this, [this] { finish({}); });
}

ShareAvatarLoader::~ShareAvatarLoader()
{
    // Cancels a download still running when the loader is deleted.
    m_stop.request_stop();
}

void ShareAvatarLoader::load(QNetworkAccessManager *images, const std::optional<QUrl> &url, int timeoutMilliseconds)
{
    if (!images || !url || !UserAvatarView::isLoadableUrl(*url)) {
        // Reported on the event loop, like a loaded picture, so callers see one order.
        QMetaObject::invokeMethod(this, [this] { finish({}); }, Qt::QueuedConnection);
        return;
    }
    RemoteImage::Limits limits;
    limits.download.deadline = std::chrono::milliseconds(timeoutMilliseconds);
    // The card draws the avatar at most this many device pixels across.
    const int side = qCeil(ShareableSessionCard::avatarSide * shareImageScale());
    QCoro::connect(RemoteImage::load(images, *url, QSize(side, side), limits, m_stop.get_token()), this,
                   [this](const QImage &picture) {
                       // A load can end before it ever waits; it is still reported on the event loop.
                       QMetaObject::invokeMethod(this, [this, picture] { finish(picture); }, Qt::QueuedConnection);
                   });
    // The decoding counts as well.
    m_timeout.start(timeoutMilliseconds);
}

void ShareAvatarLoader::finish(const QImage &picture)
{
    // Only the first of the picture, the time-out or the early null report gets through. The timer
    // and the download are then stopped, so neither reports again.
    if (m_done)
        return;
    m_done = true;
    m_timeout.stop();
    m_stop.request_stop();
    Q_EMIT finished(picture);
}

#include "moc_ShareableSessionImage.cpp"
