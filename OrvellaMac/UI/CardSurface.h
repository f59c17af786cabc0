#pragma once

#include "Palette.h"

#include <QFrame>

class QPainter;

// The shared card surface: a rounded rectangle filled with cardBackground and stroked inside its
// edge with a 1-point cardBorder. Cards, tiles and table platters derive from it or paint it.
class CardSurface : public QFrame
{
    Q_OBJECT

public:
    explicit CardSurface(qreal radius = 14, QWidget *parent = nullptr);
    // A card holding `content` inside its border, which stays visible around it.
    static CardSurface *framing(QWidget *content, qreal radius = 14);

    qreal radius() const { return m_radius; }
    const AdaptiveColor &fill() const { return m_fill; }
    void setFill(const AdaptiveColor &fill);
    void setBorder(std::optional<AdaptiveColor> border);

    // Paints a surface into `rect` of a widget with `palette`.
    static void paint(QPainter &painter, const QRectF &rect, qreal radius, const QPalette &palette,
                      const AdaptiveColor &fill = Palette::cardBackground,
                      const std::optional<AdaptiveColor> &border = Palette::cardBorder);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_radius;
    AdaptiveColor m_fill = Palette::cardBackground;
    std::optional<AdaptiveColor> m_border = Palette::cardBorder;
};
