#pragma once

#include <QPointF>
#include <QWidget>

#include <vector>

// The dotted surface behind the badge preview: 2-point dots every 14 points, from 7 points in.
class DotGrid : public QWidget
{
    Q_OBJECT

public:
    explicit DotGrid(QWidget *parent = nullptr);

    // The dot centres for a canvas of this size; none when it is 7 points wide or less.
    static std::vector<QPointF> dotCenters(double width, double height);

protected:
    void paintEvent(QPaintEvent *event) override;
};
