#include "UI/UserAvatarView.h"

#include "Services/RemoteImage.h"
#include "UI/SymbolPainter.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QPainterPath>

#include <utility>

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
    m_stop.request_stop();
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
    m_isLoading = true;
    // A fresh request: no header of the signed-in session is ever copied onto it.
    const int side = std::max(1, qRound(width() * devicePixelRatioF()));
    // A load can end before it ever waits (a data: or cached answer decoded at once); the picture
    // still arrives through the event loop, so nothing is announced from inside the constructor.
    QCoro::connect(RemoteImage::load(images, url, QSize(side, side), {}, m_stop.get_token()), this,
                   [this](const QImage &image) {
                       QMetaObject::invokeMethod(this, [this, image] { showPicture(image); }, Qt::QueuedConnection);
                   });
}

void UserAvatarView::showPicture(const QImage &image)
{
    m_isLoading = false;
    if (image.isNull())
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
