#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

// A soft drop shadow under a rounded card, painted along the card's rounded outline on a
// widget behind it (the ground). The card owns it. A graphics effect would clip the shadow to
// the card's parent and render the whole card, children included, through an offscreen pixmap.
class CardShadow : public QObject
{
    Q_OBJECT

public:
    struct Style
    {
        QColor color = QColor(0, 0, 0, 46);
        qreal radius = 30; // distance over which the shadow fades out
        QPointF offset = QPointF(0, 12);
    };

    // Paints under `card`, whose corners have `cornerRadius`, on `ground` (an ancestor of the
    // card; its parent when none is given). The ground must leave the area transparent or
    // paint nothing over it in its own paint event.
    CardShadow(QWidget *card, qreal cornerRadius, Style style, QWidget *ground = nullptr);

    QWidget *ground() const { return m_ground; }
    // The area the shadow covers, in the ground's coordinates; empty while the card is hidden.
    QRect groundRect() const;

    // The shadow of a rounded rectangle of `size` (device-independent points) as an image that
    // extends `style.radius` beyond it on every side, at `devicePixelRatio`.
    static QImage image(const QSizeF &size, qreal cornerRadius, const Style &style, qreal devicePixelRatio);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paint();
    void watchPath();

    QPointer<QWidget> m_card;
    QPointer<QWidget> m_ground;
    qreal m_cornerRadius;
    Style m_style;
    QRect m_paintedRect;
    QImage m_cache;
    QSize m_cacheSize;
    qreal m_cacheRatio = 0;
};
