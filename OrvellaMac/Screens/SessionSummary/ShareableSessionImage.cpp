#include "ShareableSessionImage.h"

#include "ShareableSessionCard.h"

#include "Services/AvatarImageSession.h"
#include "UI/Formatters.h"
#include "UI/UserAvatarView.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QScreen>

#include <cmath>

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
    QImage image(QSize(int(std::ceil(points.width() * ratio)), int(std::ceil(points.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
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
    connect(&m_timeout, &QTimer::timeout, this, [this] { finish({}); });
}

ShareAvatarLoader::~ShareAvatarLoader()
{
    if (m_reply) {
        // Aborting emits the reply's finished signal, which must not reach a loader being destroyed.
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void ShareAvatarLoader::load(QNetworkAccessManager *images, const std::optional<QUrl> &url, int timeoutMilliseconds)
{
    if (!images || !url || !UserAvatarView::isLoadableUrl(*url)) {
        // Reported on the event loop, like a loaded picture, so callers see one order.
        QMetaObject::invokeMethod(this, [this] { finish({}); }, Qt::QueuedConnection);
        return;
    }
    m_reply = images->get(AvatarImageSession::imageRequest(*url));
    connect(m_reply, &QNetworkReply::finished, this, [this, reply = m_reply] {
        if (!reply)
            return;
        QImage picture;
        if (reply->error() == QNetworkReply::NoError)
            picture.loadFromData(reply->readAll());
        reply->deleteLater();
        finish(picture);
    });
    m_timeout.start(timeoutMilliseconds);
}

void ShareAvatarLoader::finish(const QImage &picture)
{
    if (m_done)
        return;
    m_done = true;
    m_timeout.stop();
    if (m_reply && !m_reply->isFinished()) {
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        m_reply->deleteLater();
    }
    m_reply.clear();
    Q_EMIT finished(picture);
}

#include "moc_ShareableSessionImage.cpp"
