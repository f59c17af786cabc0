/*
 * Paints the set-up hero: a 64-point tile with the terminal symbol, plus a 24-point badge circle
 * that overhangs its bottom-right corner by 4, hence 68 × 68. setState stores the badge and the
 * finished flag and starts one of two animations running from 0 to 1: m_replace for a new badge,
 * m_bounce for a change of the flag. Each animation frame repaints. paintEvent turns the current
 * values into blended colours and symbol scales, and paintBadge draws either a circle or a symbol.
 */
#include "SetupHeroIcon.h"

#include "SetupAnimations.h"

#include "UI/Palette.h"
#include "UI/SymbolPainter.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr qreal logoSide = 64;
constexpr qreal badgeSide = 24;
// The badge overhangs the logo's corner by this much, right and down.
constexpr qreal overhang = 4;

// The return after the switch covers values outside the four enumerators.
AdaptiveColor circleColor(SetupHeroIcon::Badge badge)
{
    switch (badge) {
    case SetupHeroIcon::Badge::attention:
        return Palette::warning;
    case SetupHeroIcon::Badge::working:
        return Palette::accentBlue;
    case SetupHeroIcon::Badge::success:
        return Palette::success;
    case SetupHeroIcon::Badge::failure:
        return Palette::danger;
    }
    return Palette::accentBlue;
}

QColor mixed(const QColor &from, const QColor &to, qreal t)
{
    // Blends each channel, alpha included: t = 0 gives from, 1 gives to, 0.5 the midpoint.
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t, from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t, from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

} // namespace

SetupHeroIcon::SetupHeroIcon(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("setupHeroBadge"));
    setFixedSize(sizeHint());
    setProperty("badge", badgeName(m_badge));
    m_replace.setStartValue(0.0);
    m_replace.setEndValue(1.0);
    m_replace.setDuration(SetupAnimations::springMilliseconds);
    m_replace.setEasingCurve(SetupAnimations::springEasing());
    m_bounce.setStartValue(0.0);
    m_bounce.setEndValue(1.0);
    m_bounce.setDuration(500);
    for (QVariantAnimation *animation : {&m_replace, &m_bounce})
        connect(animation, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

QString SetupHeroIcon::badgeName(Badge badge)
{
    // Indexed by the enum's underlying value, so the order must follow the enumerators' values, as
    // in symbolOf.
    static const char *names[] = {"attention", "working", "success", "failure"};
    return QLatin1String(names[int(badge)]);
}

QString SetupHeroIcon::symbolOf(Badge badge)
{
    static const char *symbols[] = {"exclamationmark", "arrow.down", "checkmark", "xmark"};
    return QLatin1String(symbols[int(badge)]);
}

void SetupHeroIcon::setState(Badge badge, bool didFinish)
{
    // Only a view on screen moves; a hidden one shows the end state when it appears.
    const bool animates = isVisible();
    if (badge != m_badge) {
        m_previous = m_badge;
        m_badge = badge;
        setProperty("badge", badgeName(badge));
        // Stopped even while hidden, so a running cross-fade does not resume from a stale badge;
        // once stopped, paintEvent draws the end state.
        m_replace.stop();
        if (animates)
            m_replace.start();
    }
    if (didFinish != m_didFinish) {
        m_didFinish = didFinish;
        m_bounce.stop();
        if (animates)
            m_bounce.start();
    }
    update();
}

void SetupHeroIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &palette = this->palette();
    const QRectF logo(0, 0, logoSide, logoSide);
    // The application's mark: the terminal symbol on a rounded tile of the accent colour.
    QColor tile = Palette::color(Palette::accentBlue, palette);
    tile.setAlphaF(0.16f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(logo.adjusted(2, 2, -2, -2), 14, 14);
    SymbolPainter::paint(painter, logo.adjusted(14, 14, -14, -14), QStringLiteral("terminal"),
                         Palette::color(Palette::accentBlue, palette));

    // 64 + 4 - 24 = 44 on both axes, so the circle ends at the widget's 68-point edge.
    const QRectF circle(logoSide + overhang - badgeSide, logoSide + overhang - badgeSide, badgeSide, badgeSide);
    // sin(π·v) rises to 1 at v = 0.5 and falls back, so the symbol swells to 1.3 times its size
    // and returns to 1.
    const qreal bounce = m_bounce.state() == QAbstractAnimation::Running
                             ? 1 + 0.3 * std::sin(M_PI * m_bounce.currentValue().toReal())
                             : 1;
    if (m_replace.state() == QAbstractAnimation::Running) {
        const qreal t = m_replace.currentValue().toReal();
        // The circle turns to the new colour while the old symbol shrinks away and the new grows in.
        const QColor from = Palette::color(circleColor(m_previous), palette);
        const QColor to = Palette::color(circleColor(m_badge), palette);
        // The new circle provides the ring. The blended fill, inset by 3, covers only the inside
        // that the ring's 3-point pen leaves, so the ring holds steady.
        paintBadge(painter, circle, m_badge, 1, 0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(mixed(from, to, t));
        painter.drawEllipse(circle.adjusted(3, 3, -3, -3));
        // At t = 0.5 both symbols have half opacity and 0.75 scale; by the end the old one has
        // scale 0.5 and opacity 0, and the new one has full size.
        paintBadge(painter, circle, m_previous, 1 - t, 1 - 0.5 * t);
        paintBadge(painter, circle, m_badge, t, (0.5 + 0.5 * t) * bounce);
        return;
    }
    paintBadge(painter, circle, m_badge, 1, 0);
    paintBadge(painter, circle, m_badge, 1, bounce);
}

// Draws the badge's circle with its ring when symbolScale is 0, else only its symbol.
void SetupHeroIcon::paintBadge(QPainter &painter, const QRectF &circle, Badge badge, qreal opacity, qreal symbolScale)
{
    const QPalette &palette = this->palette();
    painter.save();
    painter.setOpacity(opacity);
    // A scale of 0 selects the circle; for t between 0 and 1 the symbol scales passed never fall
    // below 0.5.
    if (symbolScale == 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Palette::color(circleColor(badge), palette));
        painter.drawEllipse(circle);
        // A ring of the card's surface sets the badge off from the mark beneath.
        painter.setPen(QPen(Palette::color(Palette::cardBackground, palette), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle.adjusted(1.5, 1.5, -1.5, -1.5));
    } else {
        const qreal side = 11 * symbolScale;
        const QRectF box(circle.center().x() - side / 2, circle.center().y() - side / 2, side, side);
        SymbolPainter::paint(painter, box, symbolOf(badge), Qt::white);
    }
    painter.restore();
}

#include "moc_SetupHeroIcon.cpp"
