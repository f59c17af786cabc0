#pragma once

#include "UI/VisualColors.h"

#include <QWidget>

// A small mark filled with a colour of the current appearance: a circle, or a square with
// rounded corners, as the legends and metric labels put before their text. Owned by its parent.
class ColorDot : public QWidget
{
public:
    // A circle `size` points across; with a `cornerRadius`, a square with corners of that radius.
    ColorDot(DualColor color, int size, QWidget *parent = nullptr);
    ColorDot(DualColor color, int size, qreal cornerRadius, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DualColor m_color;
    qreal m_cornerRadius = -1;
};
