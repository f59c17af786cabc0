#include "UI/UserAvatarView.h"

#include "UI/SymbolPainter.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace {

constexpr int transferTimeoutMilliseconds = 60'000;

} // namespace

UserAvatarView::UserAvatarView(QNetworkAccessManager *images, std::optional<QUrl> url, double size,
                               std::optional<QString> name, QWidget *parent)
    : QWidget(parent)
    , m_name(std::move(name))
{
    setObjectName(QStringLiteral("userAvatar"));
    setFixedSize(qRound(size), qRound(size));
    if (images && url && isLoadableUrl(*url))
        load(images, *url);
}

UserAvatarView::~UserAvatarView()
{
    // Aborting the reply emits its finished signal, which must not reach a widget being destroyed.
    if (QNetworkReply *reply = m_reply.data()) {
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

bool UserAvatarView::isLoading() const
{
    return !m_reply.isNull();
}

bool UserAvatarView::isLoadableUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString UserAvatarView::initial() const
{
    if (!m_name || m_name->isEmpty())
        return {};
    // The first user-perceived character, so a surrogate pair or accent stays whole.
    const qsizetype length = m_name->at(0).isHighSurrogate() && m_name->size() > 1 ? 2 : 1;
    return m_name->left(length).toUpper();
}

void UserAvatarView::load(QNetworkAccessManager *images, const QUrl &url)
{
    // A fresh request: no header of the signed-in session is ever copied onto it.
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setTransferTimeout(transferTimeoutMilliseconds);
    m_reply = images->get(request);
    connect(m_reply.data(), &QNetworkReply::finished, this, &UserAvatarView::handleFinished);
}

void UserAvatarView::handleFinished()
{
    QNetworkReply *reply = std::exchange(m_reply, nullptr).data();
    if (!reply)
        return;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError)
        return;
    QImage image;
    if (!image.loadFromData(reply->readAll()))
        return;
    m_picture = QPixmap::fromImage(image);
    update();
    Q_EMIT pictureLoaded();
}

void UserAvatarView::setKestrove(bool isKestrove)
{
    if (m_isKestrove == isKestrove)
        return;
    m_isKestrove = isKestrove;
    update();
}

void UserAvatarView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_isKestrove) {
        const double ring = std::max(width() * 0.06, 1.5);
        QConicalGradient gradient(QRectF(rect()).center(), 90);
        gradient.setColorAt(0, QColor(0xF5, 0x9E, 0x0B));
        gradient.setColorAt(0.5, QColor(0xEC, 0x48, 0x99));
        gradient.setColorAt(1, QColor(0xF5, 0x9E, 0x0B));
        painter.setPen(QPen(QBrush(gradient), ring));
        painter.drawEllipse(QRectF(rect()).adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
        // The picture (or placeholder) below is drawn into the circle inside the ring.
        const double inset = ring + 1;
        const double scale = std::max(0.0, (width() - 2 * inset) / std::max(1, width()));
        painter.translate(inset, inset);
        painter.scale(scale, scale);
    }
    QPainterPath circle;
    circle.addEllipse(QRectF(rect()));
    painter.setClipPath(circle);
    if (!m_picture.isNull()) {
        // Fill the circle keeping the aspect ratio; the overflow is clipped.
        const QSizeF scaled = QSizeF(m_picture.size()).scaled(QSizeF(size()), Qt::KeepAspectRatioByExpanding);
        const QRectF target(QPointF((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
        painter.drawPixmap(target, m_picture, QRectF(m_picture.rect()));
        return;
    }
    QColor fill = palette().color(QPalette::WindowText);
    fill.setAlphaF(0.1f);
    painter.fillPath(circle, fill);
    QColor foreground = palette().color(QPalette::WindowText);
    foreground.setAlphaF(0.55f);
    const QString letter = initial();
    if (!letter.isEmpty()) {
        QFont font = this->font();
        font.setPixelSize(std::max(1, qRound(width() * 0.42)));
        font.setWeight(QFont::DemiBold);
        painter.setFont(font);
        painter.setPen(foreground);
        painter.drawText(rect(), Qt::AlignCenter, letter);
        return;
    }
    const double symbol = width() * 0.45;
    SymbolPainter::paint(painter, QRectF((width() - symbol) / 2, (height() - symbol) / 2, symbol, symbol),
                         QStringLiteral("person.fill"), foreground);
}

#include "moc_UserAvatarView.cpp"
