#include "BusyIndicator.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace {

// One turn a second.
constexpr int stepMilliseconds = 1000 / BusyIndicator::spokeCount;

} // namespace

BusyIndicator::BusyIndicator(int diameter, QWidget *parent)
    : QWidget(parent)
    , m_diameter(diameter)
{
    setObjectName(QStringLiteral("busyIndicator"));
    setFixedSize(diameter, diameter);
    m_ownAccessibleName = defaultAccessibleName();
    setAccessibleName(m_ownAccessibleName);
    m_timer.setInterval(stepMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &BusyIndicator::advance);
}

QString BusyIndicator::defaultAccessibleName()
{
    return tr("In progress");
}

void BusyIndicator::changeEvent(QEvent *event)
{
    // Only the built-in name follows the language: a holder that named the indicator itself
    // names it again (a parent hears of the change before its children).
    if (event->type() == QEvent::LanguageChange && accessibleName() == m_ownAccessibleName) {
        m_ownAccessibleName = defaultAccessibleName();
        setAccessibleName(m_ownAccessibleName);
    }
    QWidget::changeEvent(event);
}

void BusyIndicator::advance()
{
    m_phase = (m_phase + 1) % spokeCount;
    update();
}

QSize BusyIndicator::sizeHint() const
{
    return {m_diameter, m_diameter};
}

void BusyIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = m_diameter / 2.0;
    painter.translate(width() / 2.0, height() / 2.0);
    const qreal spokeWidth = std::max(1.5, m_diameter / 9.0);
    QColor color = palette().color(QPalette::WindowText);
    for (int i = 0; i < spokeCount; ++i) {
        // The brightest spoke is the phase's; the ones behind it fade out.
        const int behind = (m_phase - i + spokeCount) % spokeCount;
        color.setAlphaF(float(1.0 - 0.75 * behind / (spokeCount - 1)));
        painter.setPen(QPen(color, spokeWidth, Qt::SolidLine, Qt::RoundCap));
        painter.save();
        painter.rotate(360.0 * i / spokeCount);
        painter.drawLine(QPointF(0, -radius * 0.5), QPointF(0, -radius + spokeWidth / 2));
        painter.restore();
    }
}

void BusyIndicator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_timer.start();
}

void BusyIndicator::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

#include "moc_BusyIndicator.cpp"
