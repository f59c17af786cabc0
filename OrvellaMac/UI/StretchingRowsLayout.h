#pragma once

#include "LayoutAlgorithm.h"

// Rows of at most maxColumns children, the children balanced between the rows, each child of a
// row stretched to an equal share of the row's width. The engine of the hairline stat grid.
class StretchingRowsLayout : public LayoutAlgorithm
{
public:
    struct Row
    {
        int first = 0; // half-open range [first, end)
        int end = 0;
        double height = 0;
        int count() const { return end - first; }
        bool operator==(const Row &) const = default;
    };

    StretchingRowsLayout(int maxColumns, double minimumWidth, double spacing);

    int columnCount(int count, double width) const;
    std::vector<Row> rows(int count, double width, const MeasureHeight &measure) const;

    QSizeF sizeThatFits(std::optional<double> proposedWidth, int count, const MeasureHeight &measure) const override;
    std::vector<QRectF> place(const QRectF &bounds, int count, const MeasureHeight &measure) const override;

private:
    double cellWidth(double width, int columns) const;

    int m_maxColumns;
    double m_minimumWidth;
    double m_spacing;
};
