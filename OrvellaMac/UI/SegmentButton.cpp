/*
 * Paints a checkable tool button as one segment of a track. The whole rect is filled with the
 * track colour. A checked segment adds an inset, bordered rounded fill. The title is drawn
 * centred, demibold and opaque when checked.
 */
#include "SegmentButton.h"

#include "Palette.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kTrackRadius = 6;
constexpr int kInset = 2;

} // namespace

SegmentButton::SegmentButton(const QString &title, QWidget *parent) : QToolButton(parent)
{
    setText(title);
    setCheckable(true);
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setCursor(Qt::PointingHandCursor);
}

QSize SegmentButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // Title width plus 24 px and line height plus 10 px: 12 px of room on each side, 5 above and
    // below.
    return {metrics.horizontalAdvance(text()) + 24, metrics.height() + 10};
}

void SegmentButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &colors = palette();
    // The track under every segment, so the row reads as one control.
    painter.fillRect(rect(), Palette::color(Palette::trackFill, colors));
    if (isChecked()) {
        const QRectF raised = QRectF(rect()).adjusted(kInset, kInset, -kInset, -kInset);
        QPainterPath path;
        // The raised fill sits 2 px inside each edge, with corners of radius 6 - 2 = 4.
        path.addRoundedRect(raised, kTrackRadius - kInset, kTrackRadius - kInset);
        painter.fillPath(path, Palette::color(Palette::selectedSegment, colors));
        painter.setPen(QPen(Palette::color(Palette::controlBorder, colors), 1));
        painter.drawPath(path);
    } else if (underMouse() && isEnabled()) {
        painter.fillRect(rect(), Palette::color(Palette::trackFill, colors));
    }
    // Text alpha is 0.4 when disabled, 0.75 when enabled but unchecked, and fully opaque when
    // checked.
    QColor text = colors.color(QPalette::Active, QPalette::WindowText);
    if (!isEnabled())
        text.setAlphaF(0.4f);
    else if (!isChecked())
        text.setAlphaF(0.75f);
    painter.setPen(text);
    QFont font = painter.font();
    font.setWeight(isChecked() ? QFont::DemiBold : QFont::Normal);
    painter.setFont(font);
    painter.drawText(rect(), Qt::AlignCenter, this->text());
}

#include "moc_SegmentButton.cpp"
