/*
 * Paints a two-part badge: the label on a fixed background and the message on a background picked
 * by the preview's tone, both in white text and clipped together to one rounded rectangle. Every
 * size comes from partWidth and the scaled height, so sizeHint and paintEvent agree as long as
 * both measure the same label and message texts.
 */
#include "ShieldsBadgePreview.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

ShieldsBadgePreview::ShieldsBadgePreview(EmbedBadgePreview preview, double scale, QWidget *parent)
    : QWidget(parent), m_preview(std::move(preview)), m_scale(scale)
{
    setObjectName(QStringLiteral("shieldsBadgePreview"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The accessible name joins label and message with a space, so a badge without a value is read
    // with its three bullets.
    setAccessibleName(m_preview.label + QLatin1Char(' ') + messageText());
}

QString ShieldsBadgePreview::messageText() const
{
    return m_preview.message.value_or(QStringLiteral("\u2022\u2022\u2022"));
}

QColor ShieldsBadgePreview::messageBackground() const
{
    return QColor::fromRgb(m_preview.tone == EmbedBadgePreview::Tone::empty ? emptyBackground : valueBackground);
}

QFont ShieldsBadgePreview::badgeFont() const
{
    QFont f = font();
    // The 11-point base is scaled and rounded, e.g. scale 1.5 gives 16.5, rounded to 17 pixels;
    // the max keeps the size at least 1 when the scale is zero or very small.
    f.setPixelSize(std::max(1, int(std::lround(11 * m_scale))));
    f.setWeight(QFont::Normal);
    return f;
}

int ShieldsBadgePreview::partWidth(const QString &text) const
{
    // Each part is its text's advance plus 12 × scale of padding, rounded up so the text is never
    // clipped, e.g. advance 40.2 at scale 1 gives 52.2, then 53.
    return int(std::ceil(QFontMetricsF(badgeFont()).horizontalAdvance(text) + 12 * m_scale));
}

QSize ShieldsBadgePreview::sizeHint() const
{
    return QSize(partWidth(m_preview.label) + partWidth(messageText()), int(std::lround(20 * m_scale)));
}

void ShieldsBadgePreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int height = int(std::lround(20 * m_scale));
    const int labelWidth = partWidth(m_preview.label);
    QPainterPath clip;
    // The clip rounds only the outer corners of the whole badge, radius 3 × scale; the seam
    // between label and message stays straight.
    clip.addRoundedRect(QRectF(0, 0, labelWidth + partWidth(messageText()), height), 3 * m_scale, 3 * m_scale);
    painter.setClipPath(clip);
    const QRect labelRect(0, 0, labelWidth, height);
    const QRect messageRect(labelWidth, 0, partWidth(messageText()), height);
    painter.fillRect(labelRect, QColor::fromRgb(labelBackground));
    painter.fillRect(messageRect, messageBackground());
    painter.setFont(badgeFont());
    painter.setPen(Qt::white);
    painter.drawText(labelRect, Qt::AlignCenter, m_preview.label);
    painter.drawText(messageRect, Qt::AlignCenter, messageText());
}

#include "moc_ShieldsBadgePreview.cpp"
