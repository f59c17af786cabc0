#include "HairlineGround.h"

#include "Palette.h"

#include <QPainter>
#include <QPainterPath>

HairlineGround::HairlineGround(qreal cornerRadius, QWidget *parent)
    : QWidget(parent)
    , m_cornerRadius(cornerRadius)
{
}

void HairlineGround::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    update();
}

void HairlineGround::setCardShape(qreal radius)
{
    m_outlined = true;
    setCornerRadius(radius);
}

void HairlineGround::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
    painter.setClipPath(shape);
    const QColor hairline = Palette::cardBorder.resolved(palette());
    const QColor cell = Palette::cardBackground.resolved(palette());
    // The card colour first: the border colour is translucent and reads as a hairline only
    // over it, also in the empty slots of a short last row.
    painter.fillRect(rect(), cell);
    painter.fillRect(rect(), hairline);
    for (const QObject *object : children()) {
        const auto *child = qobject_cast<const QWidget *>(object);
        if (child && !child->isHidden() && !child->isWindow())
            painter.fillRect(child->geometry(), cell);
    }
    if (m_outlined) {
        // Inside the edge, over the cells' corners; the cells draw no background over it.
        painter.setClipping(false);
        painter.setPen(QPen(hairline, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_cornerRadius - 0.5, m_cornerRadius - 0.5);
    }
}

HairlineDivider::HairlineDivider(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setObjectName(QStringLiteral("divider"));
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void HairlineDivider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Palette::cardBorder.resolved(palette()));
}

#include "moc_HairlineGround.cpp"
