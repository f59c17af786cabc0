#include "CardShadow.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One pass of a box blur along a line of `count` alpha values `stride` bytes apart; outside the
// line counts as transparent, so the shadow fades out at the image's edges.
void boxBlurLine(uchar *line, int count, int stride, int halfWidth, std::vector<uchar> &scratch)
{
    scratch.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        scratch[size_t(i)] = line[i * stride];
    const int window = 2 * halfWidth + 1;
    int sum = 0;
    for (int k = 0; k <= halfWidth && k < count; ++k)
        sum += scratch[size_t(k)];
    for (int i = 0; i < count; ++i) {
        line[i * stride] = uchar((sum + window / 2) / window);
        if (const int entering = i + halfWidth + 1; entering < count)
            sum += scratch[size_t(entering)];
        if (const int leaving = i - halfWidth; leaving >= 0)
            sum -= scratch[size_t(leaving)];
    }
}

// Three box passes in each direction come close to a Gaussian blur whose reach is
// 3 × halfWidth.
void blur(QImage &alpha, int halfWidth)
{
    if (halfWidth < 1)
        return;
    std::vector<uchar> scratch;
    const int stride = int(alpha.bytesPerLine());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < alpha.height(); ++y)
            boxBlurLine(alpha.scanLine(y), alpha.width(), 1, halfWidth, scratch);
        for (int x = 0; x < alpha.width(); ++x)
            boxBlurLine(alpha.bits() + x, alpha.height(), stride, halfWidth, scratch);
    }
}

} // namespace

CardShadow::CardShadow(QWidget *card, qreal cornerRadius, Style style, QWidget *ground)
    : QObject(card)
    , m_card(card)
    , m_ground(ground ? ground : card->parentWidget())
    , m_cornerRadius(cornerRadius)
    , m_style(std::move(style))
{
    Q_ASSERT(m_ground && m_ground->isAncestorOf(card));
    m_ground->installEventFilter(this);
    watchPath();
}

void CardShadow::watchPath()
{
    // The shadow moves when the card or any widget between it and the ground moves.
    for (QWidget *widget = m_card; widget && widget != m_ground; widget = widget->parentWidget())
        widget->installEventFilter(this);
}

QRect CardShadow::groundRect() const
{
    if (!m_card || !m_ground || !m_card->isVisibleTo(m_ground))
        return {};
    const QRectF card(m_card->mapTo(m_ground, QPoint(0, 0)), QSizeF(m_card->size()));
    const qreal reach = m_style.radius;
    return card.translated(m_style.offset).adjusted(-reach, -reach, reach, reach).toAlignedRect();
}

QImage CardShadow::image(const QSizeF &size, qreal cornerRadius, const Style &style, qreal devicePixelRatio)
{
    const qreal reach = std::max<qreal>(0, style.radius);
    const QSize pixels = (QSizeF(size.width() + 2 * reach, size.height() + 2 * reach) * devicePixelRatio).toSize();
    if (pixels.isEmpty())
        return {};
    const int halfWidth = int(std::lround(reach * devicePixelRatio / 3));
    // Along the straight part of each edge every column (row) of the shadow is the same, so only
    // a card just large enough for its corners is drawn and blurred, and its middle column and row
    // repeated: blurring the whole card, a full window wide, cost more than the rest of the
    // welcome screen's first frame. `keep` pixels from each side hold the corner, its shading and
    // the blur's reach.
    const int keep = int(std::ceil((reach + cornerRadius) * devicePixelRatio)) + 3 * halfWidth + 2;
    const int spareX = std::max(0, pixels.width() - 2 * keep - 1);
    const int spareY = std::max(0, pixels.height() - 2 * keep - 1);
    const QSize drawn(pixels.width() - spareX, pixels.height() - spareY);
    const QSizeF drawnCard(size.width() - spareX / devicePixelRatio, size.height() - spareY / devicePixelRatio);

    QImage alpha(drawn, QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter painter(&alpha);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(devicePixelRatio, devicePixelRatio);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(QPointF(reach, reach), drawnCard), cornerRadius, cornerRadius);
    }
    blur(alpha, halfWidth);

    // The shadow's colour for each alpha value, premultiplied.
    const QColor color = style.color;
    QRgb tinted[256];
    for (int value = 0; value < 256; ++value) {
        const int a = value * color.alpha() / 255;
        tinted[value] = qRgba(color.red() * a / 255, color.green() * a / 255, color.blue() * a / 255, a);
    }
    const auto source = [keep](int target, int spare) {
        return target < keep ? target : std::max(keep, target - spare);
    };
    QImage shadow(pixels, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        const uchar *line = alpha.constScanLine(source(y, spareY));
        auto *target = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            target[x] = tinted[line[source(x, spareX)]];
    }
    shadow.setDevicePixelRatio(devicePixelRatio);
    return shadow;
}

void CardShadow::paint()
{
    const QRect area = groundRect();
    m_paintedRect = area;
    if (area.isEmpty())
        return;
    const qreal ratio = m_ground->devicePixelRatioF();
    if (m_cache.isNull() || m_cacheSize != m_card->size() || m_cacheRatio != ratio) {
        m_cache = image(QSizeF(m_card->size()), m_cornerRadius, m_style, ratio);
        m_cacheSize = m_card->size();
        m_cacheRatio = ratio;
    }
    const QPointF origin = QPointF(m_card->mapTo(m_ground, QPoint(0, 0))) + m_style.offset
        - QPointF(m_style.radius, m_style.radius);
    QPainter painter(m_ground);
    painter.drawImage(origin, m_cache);
}

bool CardShadow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ground) {
        // Painted before the ground's own paint event, so whatever the ground paints lies on top.
        if (event->type() == QEvent::Paint)
            paint();
        return false;
    }
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (m_ground) {
            m_ground->update(m_paintedRect);
            m_ground->update(groundRect());
        }
        break;
    case QEvent::ParentChange:
        watchPath();
        break;
    default:
        break;
    }
    return false;
}

#include "moc_CardShadow.cpp"
