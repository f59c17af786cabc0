/*
 * Draws the disclosure chevron itself into a pixmap icon and turns it with a QVariantAnimation.
 * setExpanded retargets the animation from the current angle, each animation value redraws the
 * icon, and chevronAngle reports either the running value or the resting angle. Palette changes
 * also redraw, because the chevron's colour comes from the palette.
 */
#include "DisclosureButton.h"

#include "SetupAnimations.h"

#include "UI/Palette.h"
#include "UI/SymbolPainter.h"

#include <QEvent>
#include <QPainter>

namespace {
constexpr int chevronSide = 10;
}

DisclosureButton::DisclosureButton(QWidget *parent) : QPushButton(parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setIconSize(QSize(chevronSide, chevronSide));
    m_turn.setDuration(SetupAnimations::springMilliseconds);
    m_turn.setEasingCurve(SetupAnimations::springEasing());
    // Start and end are both 0 until the first setExpanded, so nothing turns before then.
    m_turn.setStartValue(0.0);
    m_turn.setEndValue(0.0);
    connect(&m_turn, &QVariantAnimation::valueChanged, this, &DisclosureButton::updateIcon);
    setProperty("expanded", false);
    updateIcon();
}

void DisclosureButton::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    setProperty("expanded", expanded);
    // Read before stop(), so reversing mid-turn starts from the chevron's current angle instead of
    // jumping.
    const qreal from = chevronAngle();
    m_turn.stop();
    m_turn.setStartValue(from);
    m_turn.setEndValue(expanded ? 90.0 : 0.0);
    // A hidden button isn't animated; chevronAngle then reports the resting angle at once.
    if (isVisible())
        m_turn.start();
    updateIcon();
}

qreal DisclosureButton::chevronAngle() const
{
    if (m_turn.state() == QAbstractAnimation::Running)
        return m_turn.currentValue().toReal();
    return m_expanded ? 90 : 0;
}

void DisclosureButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        updateIcon();
}

void DisclosureButton::updateIcon()
{
    const qreal ratio = devicePixelRatioF();
    // Sized in device pixels: at ratio 2 the 10×10 logical icon is a 20×20 pixmap. The painter
    // turns about the centre point (5, 5).
    QPixmap pixmap(QSize(chevronSide, chevronSide) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(chevronSide / 2.0, chevronSide / 2.0);
    painter.rotate(chevronAngle());
    painter.translate(-chevronSide / 2.0, -chevronSide / 2.0);
    SymbolPainter::paint(painter, QRectF(0, 0, chevronSide, chevronSide), QStringLiteral("chevron.right"),
                         Palette::color(Palette::mutedText, palette()));
    painter.end();
    setIcon(QIcon(pixmap));
}

#include "moc_DisclosureButton.cpp"
