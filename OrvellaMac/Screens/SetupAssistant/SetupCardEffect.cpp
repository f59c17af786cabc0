/*
 * Paints a widget as a rounded card with a blurred shadow beneath it and a hairline outline on
 * top, as a QGraphicsEffect. boundingRectFor enlarges the painted area so the shadow is not
 * clipped. draw keeps the shadow in m_shadow and rebuilds it only when the card's size changes;
 * shadowImage renders it at quarter size and softens it with boxBlur. The content is masked to the
 * rounded shape, and the outline is drawn last, over any children.
 */
#include "SetupCardEffect.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// The shadow is blurred at a quarter of its size, then drawn scaled up.
constexpr int shadowScale = 4;

// One horizontal and one vertical pass of a box blur over the alpha channel.
void boxBlur(QImage &image, int radius)
{
    const int width = image.width();
    const int height = image.height();
    std::vector<int> line;
    // Averages a sliding window along `count` lines of `length` pixels. `pixel(i, j)` maps a line
    // and a position to a pixel, so the same code serves rows and columns. Alphas are copied into
    // `line` first because the pixels are overwritten while the window moves.
    const auto pass = [&](int count, int length, auto pixel) {
        line.resize(size_t(length));
        for (int i = 0; i < count; ++i) {
            for (int j = 0; j < length; ++j)
                line[size_t(j)] = qAlpha(*pixel(i, j));
            // Positions past either end count as that end's pixel, so edges do not fade toward
            // zero. With radius 4 the window holds 9 samples.
            int sum = 0;
            for (int j = -radius; j <= radius; ++j)
                sum += line[size_t(std::clamp(j, 0, length - 1))];
            for (int j = 0; j < length; ++j) {
                *pixel(i, j) = qRgba(0, 0, 0, sum / (2 * radius + 1));
                // Slides the window one step: it adds the sample entering at j + radius + 1 and
                // drops the one leaving at j - radius, both clamped to the line.
                sum += line[size_t(std::min(j + radius + 1, length - 1))] - line[size_t(std::max(j - radius, 0))];
            }
        }
    };
    pass(height, width, [&](int y, int x) { return reinterpret_cast<QRgb *>(image.scanLine(y)) + x; });
    pass(width, height, [&](int x, int y) { return reinterpret_cast<QRgb *>(image.scanLine(y)) + x; });
}

} // namespace

SetupCardEffect::SetupCardEffect(QObject *parent) : QGraphicsEffect(parent), m_outline(0, 0, 0, 20)
{
}

void SetupCardEffect::setOutline(const QColor &color)
{
    if (color == m_outline)
        return;
    m_outline = color;
    update();
}

QRectF SetupCardEffect::boundingRectFor(const QRectF &rect) const
{
    // Top grows by 32 - 14 = 18 and bottom by 32 + 14 = 46, matching where draw places the shadow.
    return rect.united(rect.adjusted(-shadowRadius, -shadowRadius + shadowOffset, shadowRadius, shadowRadius + shadowOffset));
}

QImage SetupCardEffect::shadowImage(const QSize &size)
{
    const int pad = int(shadowRadius);
    const QSize full(size.width() + 2 * pad, size.height() + 2 * pad);
    // Rounded up so the scaled-up image still covers `full`: an 820 × 560 card gives 884 × 624,
    // blurred at 221 × 156.
    QImage small((full.width() + shadowScale - 1) / shadowScale, (full.height() + shadowScale - 1) / shadowScale,
                 QImage::Format_ARGB32);
    small.fill(Qt::transparent);
    {
        QPainter painter(&small);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(1.0 / shadowScale, 1.0 / shadowScale);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgbF(0, 0, 0, float(shadowOpacity)));
        painter.drawRoundedRect(QRectF(pad, pad, size.width(), size.height()), radius, radius);
    }
    // Three box passes come close to a Gaussian whose spread is half the shadow's radius.
    const int boxRadius = int(std::lround(shadowRadius / 2 / shadowScale));
    for (int i = 0; i < 3; ++i)
        boxBlur(small, boxRadius);
    return small.scaled(full, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void SetupCardEffect::draw(QPainter *painter)
{
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull())
        return;
    const QRectF card = sourceBoundingRect(Qt::LogicalCoordinates);
    // Only a size change rebuilds it, since the blur is the costly step; a new outline colour
    // reuses it.
    if (m_shadow.isNull() || m_shadow.size() != card.size().toSize() + QSize(2 * int(shadowRadius), 2 * int(shadowRadius)))
        m_shadow = shadowImage(card.size().toSize());
    painter->save();
    painter->drawImage(card.topLeft() + QPointF(-shadowRadius, -shadowRadius + shadowOffset), m_shadow);

    // Clipping with a path would leave the corners jagged: the content is masked with an
    // antialiased shape instead.
    QImage content(source.size(), QImage::Format_ARGB32_Premultiplied);
    content.setDevicePixelRatio(source.devicePixelRatio());
    content.fill(Qt::transparent);
    {
        QPainter masked(&content);
        masked.drawPixmap(0, 0, source);
        masked.setRenderHint(QPainter::Antialiasing);
        // DestinationIn keeps the content only where the black rounded rectangle covers it, with
        // its antialiased edge becoming partial alpha.
        masked.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        masked.setPen(Qt::NoPen);
        masked.setBrush(Qt::black);
        masked.drawRoundedRect(card.translated(-QPointF(offset)), radius, radius);
    }
    painter->drawImage(offset, content);

    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_outline, 1));
    painter->setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the 1-pixel pen inside the card on whole pixels; shrinking the
    // radius by as much keeps the curve concentric with the mask.
    painter->drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    painter->restore();
}

#include "moc_SetupCardEffect.cpp"
