#pragma once

#include <QColor>
#include <QGraphicsEffect>
#include <QImage>

// Draws the set-up assistant as a floating card: its content clipped to a rounded rectangle
// with smooth corners, a soft shadow below it and a hairline outline over everything (so that
// no child covers it, and it takes no clicks). The shadow's picture is made once per size.
class SetupCardEffect : public QGraphicsEffect
{
    Q_OBJECT

public:
    static constexpr qreal radius = 24;
    static constexpr qreal shadowRadius = 32;
    static constexpr qreal shadowOffset = 14;
    static constexpr qreal shadowOpacity = 0.2;

    explicit SetupCardEffect(QObject *parent = nullptr);

    void setOutline(const QColor &color);
    QRectF boundingRectFor(const QRectF &rect) const override;
    // The shadow for a card of this size, `shadowRadius` larger on every side.
    static QImage shadowImage(const QSize &size);

protected:
    void draw(QPainter *painter) override;

private:
    QColor m_outline;
    QImage m_shadow;
};
