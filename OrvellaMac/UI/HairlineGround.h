#pragma once

#include <QFrame>

// The ground of a grid of figures whose cells lie one point apart: it fills itself with the card
// border colour and each shown child's frame with the card colour, so the gaps read as hairlines
// between the cells, all clipped to a rounded rectangle. The cells draw no background of their
// own, so nothing square reaches past the rounded corners. Colours are resolved when painted.
class HairlineGround : public QWidget
{
    Q_OBJECT

public:
    explicit HairlineGround(qreal cornerRadius = 0, QWidget *parent = nullptr);

    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    // Clipped to a card of that radius and outlined by the card's one-point border inside it.
    void setCardShape(qreal radius);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_cornerRadius;
    bool m_outlined = false;
};

// A one-point horizontal rule in the card border colour of the current appearance, as between
// an inspector's header and its body.
class HairlineDivider : public QFrame
{
    Q_OBJECT

public:
    explicit HairlineDivider(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
