#pragma once

#include "ItemListLayout.h"
#include "LayoutAlgorithm.h"

#include <memory>

// A QLayout that sizes and places its widgets with a LayoutAlgorithm: children are measured by
// their height for a width (or their size hint), and each gets the frame the algorithm gives.
// Owned by the widget it lays out.
class AlgorithmLayout : public ItemListLayout
{
    Q_OBJECT

public:
    explicit AlgorithmLayout(std::unique_ptr<LayoutAlgorithm> algorithm, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;

    // The pixel rectangle a child gets for a frame in points.
    static QRect pixelFrame(const QRectF &frame);

private:
    LayoutAlgorithm::MeasureHeight measure() const;

    std::unique_ptr<LayoutAlgorithm> m_algorithm;
    int m_lastWidth = 0;
};
